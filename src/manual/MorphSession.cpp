/*
 * Holds the morph state: the source picture, a displacement map of fixed-point vectors, and the
 * destination rendered from both at the current strength. Strokes run press, then moves or
 * repeats, then release; each application pushes the button's mesh into the map at the square's
 * top-left and re-renders only the touched area. Before cells change, their 64-pixel tiles are
 * copied into the stroke's undo step, and undo() copies them back and re-renders their union.
 */
#include "manual/MorphSession.h"

#include <cmath>
#include <cstring>

namespace manual {

MorphSession::MorphSession(const imaging::Picture& picture)
    : source_(fx::morphSource(picture))
    , destination_(source_)
    , map_(source_.width(), source_.height())
{
    // Builds both meshes from the default brush.
    setBrush(brush_);
}

void MorphSession::setBrush(const fx::MorphBrushParameters& brush)
{
    brush_ = brush;
    meshes_[0] = fx::buildMorphMesh(brush_, fx::MorphButton::Left);
    meshes_[1] = fx::buildMorphMesh(brush_, fx::MorphButton::Right);
}

const fx::MorphMesh& MorphSession::mesh(fx::MorphButton button) const
{
    return meshes_[button == fx::MorphButton::Left ? 0 : 1];
}

void MorphSession::setScalePercent(int percent)
{
    scalePercent_ = std::clamp(percent, kMinScale, kMaxScale);
    // The strength scales every displacement, so the whole destination is re-rendered; -150
    // renders at -1.5.
    fx::renderMorph(source_, map_, scalePercent_ / 100.0, destination_, destination_.rect());
}

QPoint MorphSession::squareAt(QPoint pointer) const
{
    // Integer halving: size 31 and pointer (100,100) give (85,85).
    return pointer - QPoint(brush_.size / 2, brush_.size / 2);
}

void MorphSession::press(fx::MorphButton button, QPoint pointer)
{
    held_ = true;
    button_ = button;
    last_ = squareAt(pointer);
    drag_ = {};
    // The oldest step goes when 20 are kept, so the new one never makes more than 20. The step
    // starts empty; tiles join it on the first change.
    if (undo_.size() == std::size_t(kUndoLimit))
        undo_.pop_front();
    undo_.emplace_back();
}

QRect MorphSession::move(QPoint pointer)
{
    if (!held_)
        return {};
    return applyAt(squareAt(pointer));
}

QRect MorphSession::repeat()
{
    if (!held_ || brush_.tool == fx::MorphTool::Warp)
        return {};
    return applyAt(last_);
}

void MorphSession::release()
{
    held_ = false;
    // A step that kept no tiles, because no square overlapped the map, is dropped.
    if (!undo_.empty() && undo_.back().tiles.empty())
        undo_.pop_back();
}

QRect MorphSession::applyAt(QPoint topLeft)
{
    fx::FixedVector factor{fx::kFixedOne, fx::kFixedOne};
    if (brush_.tool == fx::MorphTool::Warp) {
        const auto average = [](qint32 motion, qint32 previous) {
            // The motion is last minus new, in fixed point, averaged with the previous drag: 4
            // pixels left from a zero drag gives 2 * kFixedOne.
            return qint32(std::lround((double(motion) * fx::kFixedOne + previous) / 2.0));
        };
        drag_ = {average(last_.x() - topLeft.x(), drag_.x), average(last_.y() - topLeft.y(), drag_.y)};
        factor = drag_;
        // A zero average applies nothing, but last_ still moves so the next motion is measured
        // from here.
        if (factor == fx::FixedVector{}) {
            last_ = topLeft;
            return {};
        }
    }
    const QRect square = QRect(topLeft, QSize(brush_.size, brush_.size)).intersected(map_.rect());
    // Tiles are kept before the mesh changes the map, so undo restores the cells as they were
    // before the stroke.
    if (!square.isEmpty())
        keepTiles(square);
    const QRect area = fx::applyMorphMesh(map_, mesh(button_), topLeft, factor);
    fx::renderMorph(source_, map_, scalePercent_ / 100.0, destination_, area);
    last_ = topLeft;
    // Only reset() clears changed_; undo leaves it true.
    if (!area.isEmpty())
        changed_ = true;
    return area;
}

QRect MorphSession::tileRect(int tile) const
{
    // Columns round up: width 130 gives 3, and tile 4 is row 1, column 1 at (64,64); edge tiles
    // are clipped to the map.
    const int columns = (map_.width() + kTile - 1) / kTile;
    return QRect((tile % columns) * kTile, (tile / columns) * kTile, kTile, kTile).intersected(map_.rect());
}

void MorphSession::keepTiles(const QRect& area)
{
    if (undo_.empty())
        return;
    Step& step = undo_.back();
    const int columns = (map_.width() + kTile - 1) / kTile;
    for (int ty = area.top() / kTile; ty <= area.bottom() / kTile; ++ty)
        for (int tx = area.left() / kTile; tx <= area.right() / kTile; ++tx) {
            const int tile = ty * columns + tx;
            // A tile already kept in this step holds its pre-stroke cells and must not be
            // overwritten by later ones.
            if (step.tiles.count(tile))
                continue;
            const QRect r = tileRect(tile);
            std::vector<fx::FixedVector> cells(std::size_t(r.width()) * r.height());
            // Copies a tile row in one block, which needs one map row's cells to be consecutive
            // from at(left, y).
            for (int y = r.top(); y <= r.bottom(); ++y)
                std::memcpy(cells.data() + std::size_t(y - r.top()) * r.width(), &map_.at(r.left(), y),
                            sizeof(fx::FixedVector) * r.width());
            step.tiles.emplace(tile, std::move(cells));
        }
}

QRect MorphSession::undo()
{
    if (undo_.empty())
        return {};
    QRect area;
    // Undoes the last stroke by copying each kept tile back the same row-wise way, and collects
    // the union of tiles for re-rendering.
    for (const auto& [tile, cells] : undo_.back().tiles) {
        const QRect r = tileRect(tile);
        for (int y = r.top(); y <= r.bottom(); ++y)
            std::memcpy(&map_.at(r.left(), y), cells.data() + std::size_t(y - r.top()) * r.width(),
                        sizeof(fx::FixedVector) * r.width());
        area |= r;
    }
    undo_.pop_back();
    fx::renderMorph(source_, map_, scalePercent_ / 100.0, destination_, area);
    return area;
}

void MorphSession::reset()
{
    // The brush and its meshes stay as they are.
    map_.clear();
    undo_.clear();
    held_ = false;
    destination_ = source_;
    scalePercent_ = 100;
    changed_ = false;
}

} // namespace manual
