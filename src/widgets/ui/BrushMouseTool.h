#pragma once
// The picture view's brush and clone tool: the picture the user paints on, its strokes and
// their undo.
//
// Brush: the left button paints one stroke (fx::StrokeMask) from press to release; the stroke
// is shown over the picture while painting and merged into the picture on release
// (fx::applyBrushStroke). Every stroke is one undo step (up to undoLimit()).
// Clone: the first press takes the source point; the next press elsewhere fixes the offset
// (source - press point) and paints the first copying stroke; later strokes copy with the same
// offset until resetClone(), an undo or a new picture.
// Colour picking: while on, the pointer reports the picture's colour under it and a press takes
// it (colourPicked) instead of painting.
// Other buttons pan the view.

#include "fx/BrushStroke.h"
#include "widgets/PictureUndoStack.h"
#include "widgets/ui/PictureView.h"

#include <QObject>
#include <QImage>
#include <optional>

namespace widgets {

class BrushMouseTool : public QObject, public PictureTool {
    Q_OBJECT
public:
    enum class Mode { Brush, Clone };

    explicit BrushMouseTool(PictureView& view, QObject* parent = nullptr);

    // A new picture: shown in the view; the undo steps and the clone source are dropped.
    void setPicture(const imaging::Picture& picture);
    const imaging::Picture& picture() const { return picture_; }

    Mode mode() const { return mode_; }
    void setMode(Mode mode);
    const fx::BrushParameters& brush() const { return brush_; }
    void setBrush(const fx::BrushParameters& brush) { brush_ = brush; }

    void setUndoLimit(int limit) { undo_.setLimit(limit); }
    int undoLimit() const { return undo_.limit(); }
    bool canUndo() const { return undo_.canUndo(); }
    // Takes back the last stroke; false when there is none.
    bool undo();

    // Clone: true once the offset is fixed.
    bool copying() const { return offset_.has_value(); }
    bool hasCloneSource() const { return source_.has_value(); }
    // The next press takes a new source point.
    void resetClone();

    void setPicking(bool on);
    bool picking() const { return picking_; }

    bool mousePress(PictureView& view, QMouseEvent* event) override;
    bool mouseMove(PictureView& view, QMouseEvent* event) override;
    bool mouseRelease(PictureView& view, QMouseEvent* event) override;
    void paint(PictureView& view, QPainter& painter) override;
    QCursor cursorAt(PictureView& view, QPoint pos) override;

signals:
    // After a stroke was merged or taken back.
    void pictureChanged();
    // After the undo steps or the clone state changed.
    void stateChanged();
    // Picking: the colour under the pointer, and the colour taken by a press.
    void colourUnderPointer(QRgb colour);
    void colourPicked(QRgb colour);

private:
    QPoint pixelAt(PictureView& view, QMouseEvent* event) const;
    std::optional<QRgb> colourAt(QPoint pixel) const;
    void startStroke(QPoint at);
    void extendStroke(QPoint to);
    void renewOverlay(const QRect& area);

    PictureView& view_;
    imaging::Picture picture_;
    PictureUndoStack undo_{20};
    Mode mode_ = Mode::Brush;
    fx::BrushParameters brush_;
    bool picking_ = false;

    std::optional<QPoint> source_;
    std::optional<QPoint> offset_;

    bool painting_ = false;
    QPoint last_;
    fx::StrokeMask stroke_;
    QImage overlay_; // the stroke as shown while painting, picture-sized
};

} // namespace widgets
