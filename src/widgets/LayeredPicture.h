#pragma once
// What the layered view shows and edits: the picture as background, pasted objects as layers
// above it, an 8-bit selection mask over the background, and an undo list of whole states.
//
// A layer keeps its pixels at the size they were copied at (32 bits, the mask as alpha) and is
// drawn into the rectangle `frame` (picture coordinates), turned by `rotation` degrees clockwise
// about the frame's centre, with `transparency` 1..255 (255 opaque). Layers are numbered from 1
// in stacking order, the last one in front; 0 is the background.

#include "fx/SelectionMask.h"
#include "imaging/Picture.h"

#include <QImage>
#include <QRectF>

#include <deque>
#include <vector>

namespace widgets {

inline constexpr int kLayerTransparencyMinimum = 1;
inline constexpr int kLayerTransparencyMaximum = 255;
inline constexpr int kLayeredUndoLimit = 20;
// A pasted object is put this far right and down of the place it was copied from.
inline constexpr int kPasteOffset = 100;

struct PictureLayer {
    QImage pixels; // ARGB32
    QRectF frame;
    double rotation = 0;
    int transparency = kLayerTransparencyMaximum;
    // Where the frame's corners lie in picture coordinates once turned.
    QPolygonF outline() const;
    bool contains(QPointF point) const { return outline().containsPoint(point, Qt::OddEvenFill); }
};

class LayeredPicture {
public:
    // A new background; the mask is cleared, the layers and the undo list are kept.
    void setBackground(const imaging::Picture& picture);
    const imaging::Picture& background() const { return background_; }
    imaging::Picture& background() { return background_; }
    bool isEmpty() const { return background_.isNull(); }
    // Empties everything.
    void clear();

    fx::SelectionMask& mask() { return mask_; }
    const fx::SelectionMask& mask() const { return mask_; }

    int layerCount() const { return int(layers_.size()); }
    // 1-based, as the object box numbers them.
    PictureLayer& layer(int number) { return layers_.at(number - 1); }
    const PictureLayer& layer(int number) const { return layers_.at(number - 1); }
    // The frontmost layer under the point; 0 for the background.
    int layerAt(QPointF point) const;

    // The selected pixels of the background become a new front layer, kPasteOffset right and
    // down of their place; the selection is removed. Returns the layer's number, 0 without a
    // selection.
    int copySelectionToLayer();
    // Puts a layer in front of the others; returns its number.
    int addLayer(const PictureLayer& layer);
    void removeLayer(int number);
    // One place toward the front (+1) or the back (-1); returns the layer's new number.
    int moveLayer(int number, int direction);

    // The layers drawn over the background (bilinear), the background itself first laid on
    // `backdrop` where layers reach beyond it. 24 bits.
    imaging::Picture merged(QRgb backdrop = qRgb(0xF0, 0xF0, 0xF0)) const;
    // merged() becomes the background and the layers go.
    void mergeLayers(QRgb backdrop = qRgb(0xF0, 0xF0, 0xF0));

    // ---- undo --------------------------------------------------------------------------
    void setUndoLimit(int limit);
    // Keeps the present state as one step (the oldest goes beyond the limit).
    void saveUndoStep();
    bool canUndo() const { return !undo_.empty(); }
    bool undo();
    void clearUndo() { undo_.clear(); }

private:
    struct State {
        imaging::Picture background;
        fx::SelectionMask mask;
        std::vector<PictureLayer> layers;
    };

    imaging::Picture background_;
    fx::SelectionMask mask_;
    std::vector<PictureLayer> layers_;
    std::deque<State> undo_;
    int undoLimit_ = kLayeredUndoLimit;
};

} // namespace widgets
