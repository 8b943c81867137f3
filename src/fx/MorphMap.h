#pragma once
// The morphing's displacement map and the picture seen through it.
//
// The map holds one 16.16 fixed-point displacement per picture pixel; the tools change only the
// map, never the picture. Rendering takes for destination pixel (X, Y) the source pixel nearest
// to (X, Y) + s * V(X, Y); positions outside the source give transparent black. The source is
// prepared with a transparent outermost ring, so edges pulled inwards show as transparent.

#include "fx/MorphBrush.h"
#include "imaging/Picture.h"

#include <QPoint>
#include <QRect>

namespace fx {

class DisplacementMap {
public:
    DisplacementMap() = default;
    DisplacementMap(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    QRect rect() const { return QRect(0, 0, width_, height_); }
    FixedVector& at(int x, int y) { return cells_[std::size_t(y) * width_ + x]; }
    const FixedVector& at(int x, int y) const { return cells_[std::size_t(y) * width_ + x]; }
    // Bilinear between the four cells around a 16.16 position; positions beyond the map take its
    // edge.
    FixedVector sample(qint32 x, qint32 y) const;
    void clear();

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<FixedVector> cells_;
};

// Adds one brush application with the mesh's top-left cell at `topLeft`: every cell inside the
// map gets V sampled at (cell + m) plus m, m = mesh vector times `factor` per component (16.16;
// (1, 1) for all tools but Warp). The new values do not read each other. Returns the changed
// rectangle (the square clipped to the map).
QRect applyMorphMesh(DisplacementMap& map, const MorphMesh& mesh, QPoint topLeft,
                     FixedVector factor = {kFixedOne, kFixedOne});

// The 32-bit source the rendering reads: the picture with its outermost ring fully transparent
// (colours kept).
imaging::Picture morphSource(const imaging::Picture& picture);

// Renders `area` of `destination` (32 bits, the size of `source`) from `source` through the map
// at strength `scale` (the displacement is multiplied by it; 0 shows the source, negative
// reverses).
void renderMorph(const imaging::Picture& source, const DisplacementMap& map, double scale,
                 imaging::Picture& destination, const QRect& area);

// The rendered picture as the program's 24-bit picture: the colour channels as they are,
// transparent parts black.
imaging::Picture morphResult(const imaging::Picture& destination);

// One brush application of the command line: `times` applications of the tool centred on
// `centre` of the picture, rendered at strength `scale`. Warp needs mouse motion, so it leaves
// the picture as it is.
imaging::Picture morphPicture(const imaging::Picture& picture, const MorphBrushParameters& brush, MorphButton button,
                              QPoint centre, int times, double scale);

} // namespace fx
