#pragma once
// The morphing brush: its weight over the brush square, the four tool functions and the meshes
// they give.
//
// A mesh is the displacement one brush application adds to the picture's displacement map
// (MorphMap.h), one 16.16 fixed-point vector per cell of the size x size brush square. Cell
// (i, j) sits at x = 2i / (n - 1) - 1, y = 2j / (n - 1) - 1 with weight w = weight(x, y). "Warp"
// holds (w, w), to be scaled by the mouse motion when applied; the other tools move the cell's
// polar form (r, a) by their function and hold w times the way from the cell to where it went,
// in pixels.

#include <QtGlobal>

#include <vector>

namespace fx {

enum class MorphTool { Warp, Zoom, Twirl, Petal };
// The left button gives the first function of a tool, the right one its counterpart.
enum class MorphButton { Left, Right };

struct MorphBrushParameters {
    static constexpr int kMinParameter = 0;
    static constexpr int kMaxParameter = 100;
    static constexpr int kMinFeather = 0;
    static constexpr int kMaxFeather = 100;
    static constexpr int kMinPressure = 0;
    static constexpr int kMaxPressure = 100;
    static constexpr int kMinPinch = -100;
    static constexpr int kMaxPinch = 100;
    static constexpr int kMinSize = 5;
    static constexpr int kMaxSize = 500;

    MorphTool tool = MorphTool::Warp;
    int parameter = 20; // the tool's parameter, 0..100
    int feather = 12;   // percent
    int pressure = 50;  // percent
    int pinch = 0;      // percent, -100..100
    int size = 100;     // the brush square's side in pixels
};

// The brush weight at (x, y) of the square -1..1 for pressure 0..1, pinch -1..1 and feather
// 0..1. d = sqrt(x^2 + y^2); shape 0 for d >= 1; pinch 1 gives 1, pinch -1 gives 1 only at the
// centre, others |1 - |d^k||^(1/k) with k = 1 / (1 - p) for p > 0 and p + 1 otherwise (0 gives the
// cone 1 - d). Feather f > 0 multiplies by clamp((1 - d) / f, 0, 1). The product with the
// pressure is held in 0..1.
float morphBrushWeight(float x, float y, float pressure, float pinch, float feather);

// The tool's q from its parameter: Zoom 1 - p / 100, Twirl p / 100, Petal Round(p / 100 * 16 + 1)
// petals; 0 for Warp.
float morphToolQ(MorphTool tool, int parameter);

// Moves a point given by radius r and angle a (radians) as the tool does:
//   Zoom  left r - 0.1 * (1 - (1 - r) * q), right r + 0.1 * (1 - (1 - r) * q)
//   Twirl left a + q, right a - q
//   Petal left sin(a * q) * r, right max(0, sin(a * q)) * r
// Warp leaves it.
void applyMorphTool(MorphTool tool, MorphButton button, float q, float& r, float& a);

// A 16.16 fixed-point displacement.
struct FixedVector {
    qint32 x = 0;
    qint32 y = 0;
    bool operator==(const FixedVector&) const = default;
};

inline constexpr qint32 kFixedOne = 65536;
inline qint32 toFixed(double value) { return qint32(value * kFixedOne + (value < 0 ? -0.5 : 0.5)); }
inline qint32 fixedMultiply(qint32 a, qint32 b) { return qint32((qint64(a) * b) >> 16); }

// A square of displacements, row by row.
struct MorphMesh {
    int size = 0;
    std::vector<FixedVector> cells;
    const FixedVector& at(int i, int j) const { return cells[std::size_t(j) * size + i]; }
};

MorphMesh buildMorphMesh(const MorphBrushParameters& brush, MorphButton button);

} // namespace fx
