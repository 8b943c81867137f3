/*
 * Keeps a 16.16 displacement per pixel, builds it up from brush meshes and draws a picture through
 * it. morphSource gives a 32-bit copy whose outermost ring has its fourth byte zeroed.
 * applyMorphMesh folds a mesh into the map, reading the map's old values through the bilinear
 * sample. renderMorph then takes for each pixel the nearest source pixel along its scaled
 * displacement, and morphResult drops the fourth byte. morphPicture runs these steps in that order
 * for one command.
 */
#include "fx/MorphMap.h"

#include <algorithm>
#include <cstring>

namespace fx {

// Negative sizes become 0, and every cell starts as a zero vector.
DisplacementMap::DisplacementMap(int width, int height)
    : width_(std::max(0, width))
    , height_(std::max(0, height))
    , cells_(std::size_t(width_) * height_)
{
}

void DisplacementMap::clear()
{
    std::fill(cells_.begin(), cells_.end(), FixedVector{});
}

namespace {

// The whole cell and the 16-bit fraction of a 16.16 position, held on the map's edge.
inline void split(qint32 position, int limit, int& cell, qint32& fraction)
{
    // For example, position 0x28000 gives cell 2 and fraction 0x8000, which is halfway to cell 3.
    cell = position >> 16;
    fraction = position & 0xFFFF;
    if (cell < 0) {
        cell = 0;
        fraction = 0;
    } else if (cell >= limit - 1) {
        cell = limit - 1;
        fraction = 0;
    }
}

inline qint32 mix(qint32 a, qint32 b, qint32 fraction)
{
    // The 64-bit product keeps large differences from overflowing. For example, a = 0, b = 0x10000
    // and fraction 0x8000 give 0x8000.
    return a + qint32((qint64(b - a) * fraction) >> 16);
}

} // namespace

FixedVector DisplacementMap::sample(qint32 x, qint32 y) const
{
    int cx, cy;
    qint32 fx_, fy_;
    split(x, width_, cx, fx_);
    split(y, height_, cy, fy_);
    // With a zero fraction the neighbour is the cell itself, so a clamped edge cell reads only
    // itself.
    const int nx = fx_ ? cx + 1 : cx;
    const int ny = fy_ ? cy + 1 : cy;
    const FixedVector& a = at(cx, cy);
    const FixedVector& b = at(nx, cy);
    const FixedVector& c = at(cx, ny);
    const FixedVector& d = at(nx, ny);
    return {mix(mix(a.x, b.x, fx_), mix(c.x, d.x, fx_), fy_), mix(mix(a.y, b.y, fx_), mix(c.y, d.y, fx_), fy_)};
}

QRect applyMorphMesh(DisplacementMap& map, const MorphMesh& mesh, QPoint topLeft, FixedVector factor)
{
    const QRect changed = QRect(topLeft, QSize(mesh.size, mesh.size)).intersected(map.rect());
    if (changed.isEmpty())
        return {};
    // At factor (1, 1) the per-component multiply is skipped.
    const bool unit = factor == FixedVector{kFixedOne, kFixedOne};
    // New values go to a separate buffer so that every cell samples the map as it was before this
    // application; writing in place would let later cells read updated neighbours.
    std::vector<FixedVector> fresh(std::size_t(changed.width()) * changed.height());
    for (int y = changed.top(); y <= changed.bottom(); ++y) {
        const int j = y - topLeft.y();
        FixedVector* out = fresh.data() + std::size_t(y - changed.top()) * changed.width();
        for (int x = changed.left(); x <= changed.right(); ++x, ++out) {
            FixedVector m = mesh.at(x - topLeft.x(), j);
            if (!unit)
                m = {fixedMultiply(m.x, factor.x), fixedMultiply(m.y, factor.y)};
            // A zero vector would sample the cell at its own integer position and add nothing, so
            // the old value is copied as it is.
            if (m.x == 0 && m.y == 0) {
                *out = map.at(x, y);
                continue;
            }
            // The old displacement at the moved position plus the move itself gives the combined
            // displacement.
            const FixedVector v = map.sample((x << 16) + m.x, (y << 16) + m.y);
            *out = {v.x + m.x, v.y + m.y};
        }
    }
    // The buffer is packed to the clipped width, so it is copied back one row at a time.
    for (int y = changed.top(); y <= changed.bottom(); ++y)
        std::memcpy(&map.at(changed.left(), y), fresh.data() + std::size_t(y - changed.top()) * changed.width(),
                    sizeof(FixedVector) * changed.width());
    return changed;
}

imaging::Picture morphSource(const imaging::Picture& picture)
{
    imaging::Picture source = picture;
    source.convertTo(32);
    source.detach();
    const int w = source.width();
    const int h = source.height();
    const auto clearAlpha = [&](int x, int y) { source.scanLine(y)[x * 4 + 3] = 0; };
    for (int x = 0; x < w; ++x) {
        clearAlpha(x, 0);
        clearAlpha(x, h - 1);
    }
    for (int y = 0; y < h; ++y) {
        clearAlpha(0, y);
        clearAlpha(w - 1, y);
    }
    return source;
}

void renderMorph(const imaging::Picture& source, const DisplacementMap& map, double scale,
                 imaging::Picture& destination, const QRect& area)
{
    const QRect work = area.intersected(source.rect()).intersected(map.rect()).intersected(destination.rect());
    if (work.isEmpty())
        return;
    const qint32 s = toFixed(scale);
    const int w = source.width();
    const int h = source.height();
    for (int y = work.top(); y <= work.bottom(); ++y) {
        auto* out = reinterpret_cast<quint32*>(destination.scanLine(y));
        for (int x = work.left(); x <= work.right(); ++x) {
            const FixedVector& v = map.at(x, y);
            // Adding 0x8000 rounds to the nearest pixel. For example, x = 10, v.x = 0x18000 and s
            // = 0x10000 give 0xC0000 >> 16 = 12.
            const int sx = int(((qint64(x) << 16) + ((qint64(v.x) * s) >> 16) + 0x8000) >> 16);
            const int sy = int(((qint64(y) << 16) + ((qint64(v.y) * s) >> 16) + 0x8000) >> 16);
            // Positions outside the source give 0.
            out[x] = sx >= 0 && sx < w && sy >= 0 && sy < h
                         ? reinterpret_cast<const quint32*>(source.scanLine(sy))[sx]
                         : 0u;
        }
    }
}

imaging::Picture morphResult(const imaging::Picture& destination)
{
    imaging::Picture result(destination.width(), destination.height(), 24);
    for (int y = 0; y < destination.height(); ++y) {
        const uchar* in = destination.scanLine(y);
        uchar* out = result.scanLine(y);
        // Keeps the first three bytes of each 4-byte pixel.
        for (int x = 0; x < destination.width(); ++x, in += 4, out += 3)
            std::memcpy(out, in, 3);
    }
    return result;
}

imaging::Picture morphPicture(const imaging::Picture& picture, const MorphBrushParameters& brush, MorphButton button,
                              QPoint centre, int times, double scale)
{
    const imaging::Picture source = morphSource(picture);
    DisplacementMap map(source.width(), source.height());
    // For Warp the map stays zero, so each pixel renders from itself.
    if (brush.tool != MorphTool::Warp) {
        const MorphMesh mesh = buildMorphMesh(brush, button);
        // Centres the mesh: size 9 at (20, 20) puts its top-left cell at (16, 16).
        const QPoint topLeft = centre - QPoint(brush.size / 2, brush.size / 2);
        for (int i = 0; i < times; ++i)
            applyMorphMesh(map, mesh, topLeft);
    }
    imaging::Picture destination(source.width(), source.height(), 32, 0);
    renderMorph(source, map, scale, destination, destination.rect());
    return morphResult(destination);
}

} // namespace fx
