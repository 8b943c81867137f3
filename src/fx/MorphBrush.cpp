/*
 * Computes the morphing brush: the weight at each point of the brush square, the tool functions,
 * and the mesh of 16.16 fixed-point displacements one brush application adds. buildMorphMesh
 * places each cell of the n x n square in -1..1 and takes its weight from morphBrushWeight. Warp
 * stores that weight alone. Other tools move the cell's polar form through applyMorphTool with the
 * q from morphToolQ, and store the weighted pixel offset to where the cell went.
 */
#include "fx/MorphBrush.h"

#include <algorithm>
#include <cmath>

namespace fx {

float morphBrushWeight(float x, float y, float pressure, float pinch, float feather)
{
    const float d = std::sqrt(x * x + y * y);
    // Points outside the unit disc get no weight, so the corners of the square never move.
    if (d >= 1.0f)
        return 0.0f;
    float shape;
    if (pinch >= 1.0f) {
        shape = 1.0f;
    } else if (pinch <= -1.0f) {
        // Only a distance that rounds to 0 in 1/65536 steps, that is the centre, gets weight.
        shape = std::lround(d * 65536.0f) == 0 ? 1.0f : 0.0f;
    } else {
        // For example, pinch 0.5 gives k = 2, the dome sqrt(1 - d^2); pinch -0.5 gives k = 0.5,
        // the narrow (1 - sqrt d)^2.
        const float k = pinch > 0.0f ? 1.0f / (1.0f - pinch) : pinch + 1.0f;
        shape = std::pow(std::fabs(1.0f - std::fabs(std::pow(d, k))), 1.0f / k);
    }
    // For example, feather 0.12 at d = 0.94 gives 0.06 / 0.12 = 0.5, so the rim fades to zero.
    const float featherFactor = feather > 0.0f ? std::clamp((1.0f - d) / feather, 0.0f, 1.0f) : 1.0f;
    return std::clamp(shape * featherFactor * pressure, 0.0f, 1.0f);
}

float morphToolQ(MorphTool tool, int parameter)
{
    const float p = float(parameter) / 100.0f;
    switch (tool) {
    case MorphTool::Zoom: return 1.0f - p;
    case MorphTool::Twirl: return p;
    // For example, parameter 20 gives 0.2 * 16 + 1 = 4.2, which rounds to 4 petals.
    case MorphTool::Petal: return float(std::lround(p * 16.0f + 1.0f));
    case MorphTool::Warp: break;
    }
    return 0.0f;
}

void applyMorphTool(MorphTool tool, MorphButton button, float q, float& r, float& a)
{
    const bool left = button == MorphButton::Left;
    switch (tool) {
    case MorphTool::Zoom: {
        // For example, r = 0.5 and q = 0.8 give a step of 0.1 * (1 - 0.4) = 0.06.
        const float step = 0.1f * (1.0f - (1.0f - r) * q);
        r = left ? r - step : r + step;
        break;
    }
    case MorphTool::Twirl:
        a = left ? a + q : a - q;
        break;
    case MorphTool::Petal: {
        const float lobe = std::sin(a * q);
        // With the right button, negative lobes are pulled to the centre instead of being
        // mirrored.
        r = (left ? lobe : std::max(0.0f, lobe)) * r;
        break;
    }
    case MorphTool::Warp:
        break;
    }
}

MorphMesh buildMorphMesh(const MorphBrushParameters& brush, MorphButton button)
{
    // Clamping to 5..500 keeps n - 1 from being zero in the divisions below.
    const int n = std::clamp(brush.size, MorphBrushParameters::kMinSize, MorphBrushParameters::kMaxSize);
    const float pressure = float(brush.pressure) / 100.0f;
    const float pinch = float(brush.pinch) / 100.0f;
    const float feather = float(brush.feather) / 100.0f;
    const float q = morphToolQ(brush.tool, brush.parameter);
    // `half` scales -1..1 to the pixel range 0..n-1.
    const float half = float(n - 1) / 2.0f;

    MorphMesh mesh;
    mesh.size = n;
    mesh.cells.resize(std::size_t(n) * n);
    for (int j = 0; j < n; ++j) {
        const float y = 2.0f * float(j) / float(n - 1) - 1.0f;
        for (int i = 0; i < n; ++i) {
            const float x = 2.0f * float(i) / float(n - 1) - 1.0f;
            const float w = morphBrushWeight(x, y, pressure, pinch, feather);
            FixedVector& cell = mesh.cells[std::size_t(j) * n + i];
            // Zero-weight cells stay (0, 0), as resize left them.
            if (w == 0.0f)
                continue;
            if (brush.tool == MorphTool::Warp) {
                cell = {toFixed(w), toFixed(w)};
                continue;
            }
            float r = std::sqrt(x * x + y * y);
            float a = std::atan2(y, x);
            applyMorphTool(brush.tool, button, q, r, a);
            const float mappedX = r * std::cos(a);
            const float mappedY = r * std::sin(a);
            // For example, with n = 101 (half = 50), cell i = 75 (x = 0.5) mapped to x = 0.44
            // gives (1.44 * 50 - 75) = -3 pixels, times w.
            cell = {toFixed(w * ((mappedX + 1.0f) * half - float(i))),
                    toFixed(w * ((mappedY + 1.0f) * half - float(j)))};
        }
    }
    return mesh;
}

} // namespace fx
