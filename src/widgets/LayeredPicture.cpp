/*
 * Keeps a 24-bit background, a selection mask of the same size and a vector of layers, with the
 * front layer last. copySelectionToLayer turns masked background pixels into a new layer. merged
 * paints the background and then every layer, each turned about its frame's centre. Undo keeps
 * background, mask and layers together as one State in a deque bounded by undoLimit_, dropping the
 * oldest first.
 */
#include "widgets/LayeredPicture.h"

#include <QPainter>
#include <QTransform>

#include <algorithm>

namespace widgets {

namespace {

// Turns about the frame's centre: the last translate applies first, so a point is shifted by minus
// the centre, rotated, then shifted back.
QTransform layerTransform(const PictureLayer& layer)
{
    const QPointF centre = layer.frame.center();
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.rotate(layer.rotation);
    t.translate(-centre.x(), -centre.y());
    return t;
}

} // namespace

QPolygonF PictureLayer::outline() const
{
    return layerTransform(*this).map(QPolygonF(frame));
}

void LayeredPicture::setBackground(const imaging::Picture& picture)
{
    background_ = picture;
    // copySelectionToLayer reads 3 bytes per pixel, so the background is kept at 24 bits.
    if (!background_.isNull() && background_.bitsPerPixel() != 24)
        background_.convertTo(24);
    background_.freeRegion();
    // The mask takes the background's size; a null background leaves an empty mask.
    mask_ = background_.isNull() ? fx::SelectionMask() : fx::SelectionMask(background_.size());
}

void LayeredPicture::clear()
{
    background_ = {};
    mask_ = {};
    layers_.clear();
    undo_.clear();
}

int LayeredPicture::layerAt(QPointF point) const
{
    // Searches from the front (highest number) backward, so the topmost layer containing the point
    // wins; 0 when none does.
    for (int n = layerCount(); n >= 1; --n) {
        if (layer(n).contains(point))
            return n;
    }
    return 0;
}

int LayeredPicture::copySelectionToLayer()
{
    if (background_.isNull() || !mask_.hasSelection())
        return 0;
    const QRect box = mask_.bounds();
    QImage pixels(box.size(), QImage::Format_ARGB32);
    for (int y = 0; y < box.height(); ++y) {
        // Each background pixel is 3 bytes, read with byte 2 as red and byte 0 as blue; the mask
        // gives one byte per pixel that becomes the alpha. Example: a box left edge of 10 starts
        // 30 bytes into the row.
        const uchar* source = background_.scanLine(box.top() + y) + 3 * box.left();
        const uchar* weights = mask_.values().scanLine(box.top() + y) + box.left();
        auto* out = reinterpret_cast<QRgb*>(pixels.scanLine(y));
        for (int x = 0; x < box.width(); ++x)
            out[x] = qRgba(source[3 * x + 2], source[3 * x + 1], source[3 * x], weights[x]);
    }
    PictureLayer layer;
    layer.pixels = pixels;
    // Example: a selection box at (40, 30), 50x20, gives a frame at (140, 130), still 50x20.
    layer.frame = QRectF(box.translated(kPasteOffset, kPasteOffset));
    layers_.push_back(layer);
    mask_.clear();
    // The new layer was appended last, so its number equals the count.
    return layerCount();
}

int LayeredPicture::addLayer(const PictureLayer& layer)
{
    layers_.push_back(layer);
    return int(layers_.size());
}

void LayeredPicture::removeLayer(int number)
{
    if (number >= 1 && number <= layerCount())
        layers_.erase(layers_.begin() + (number - 1));
}

int LayeredPicture::moveLayer(int number, int direction)
{
    // Any positive direction steps toward the front, anything else toward the back; a bad number
    // or a step past either end returns the number unchanged.
    const int target = number + (direction > 0 ? 1 : -1);
    if (number < 1 || number > layerCount() || target < 1 || target > layerCount())
        return number;
    std::swap(layers_[number - 1], layers_[target - 1]);
    return target;
}

imaging::Picture LayeredPicture::merged(QRgb backdrop) const
{
    if (background_.isNull())
        return {};
    // The canvas has the background's size, so layer parts beyond it are cut off.
    QImage canvas(background_.size(), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(backdrop);
    QPainter painter(&canvas);
    painter.drawImage(0, 0, background_.toDisplayImage());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const PictureLayer& layer : layers_) {
        painter.save();
        painter.setTransform(layerTransform(layer));
        // Transparency 1..255 becomes opacity; 128 gives about 0.5.
        painter.setOpacity(layer.transparency / 255.0);
        // Drawing into the frame scales the pixels from their copied size to the frame's size.
        painter.drawImage(layer.frame, layer.pixels);
        painter.restore();
    }
    painter.end();
    return imaging::Picture::fromImage(canvas, 24);
}

void LayeredPicture::mergeLayers(QRgb backdrop)
{
    if (layers_.empty())
        return;
    background_ = merged(backdrop);
    layers_.clear();
}

void LayeredPicture::setUndoLimit(int limit)
{
    // Negative limits become 0; lowering the limit drops the oldest steps first.
    undoLimit_ = std::max(0, limit);
    while (int(undo_.size()) > undoLimit_)
        undo_.pop_front();
}

void LayeredPicture::saveUndoStep()
{
    if (undoLimit_ == 0 || background_.isNull())
        return;
    // A limit of 0 or a null background saves nothing; otherwise the whole state is copied, and
    // the oldest steps are dropped past the limit.
    undo_.push_back({background_, mask_, layers_});
    while (int(undo_.size()) > undoLimit_)
        undo_.pop_front();
}

bool LayeredPicture::undo()
{
    if (undo_.empty())
        return false;
    // Restores the newest saved state and then discards it; nothing is kept for redo.
    State& last = undo_.back();
    background_ = last.background;
    mask_ = last.mask;
    layers_ = last.layers;
    undo_.pop_back();
    return true;
}

} // namespace widgets
