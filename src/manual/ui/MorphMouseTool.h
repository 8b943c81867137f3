#pragma once
// The morphing window's mouse on the picture view: the left or right button applies the brush
// where it is pressed and wherever it moves, the brush outline follows the pointer, and the
// morphed picture is drawn over the view's checkerboard.

#include "widgets/ui/PictureView.h"

#include <QObject>
#include <optional>

namespace manual {

class MorphSession;

class MorphMouseTool : public QObject, public widgets::PictureTool {
    Q_OBJECT
public:
    MorphMouseTool(widgets::PictureView& view, MorphSession& session, QObject* parent = nullptr);

    // Shows the outline at the view's centre (while the size slider moves) until the pointer
    // moves again.
    void showOutlineAtCentre();
    // Repaints the part of the picture the session re-rendered (picture coordinates).
    void repaintPicture(const QRect& area);

    bool mousePress(widgets::PictureView& view, QMouseEvent* event) override;
    bool mouseMove(widgets::PictureView& view, QMouseEvent* event) override;
    bool mouseRelease(widgets::PictureView& view, QMouseEvent* event) override;
    void paint(widgets::PictureView& view, QPainter& painter) override;
    QCursor cursorAt(widgets::PictureView& view, QPoint pos) override;

signals:
    // After a brush application changed the picture.
    void pictureChanged();

private:
    QPoint pixelAt(QMouseEvent* event) const;
    void moveOutline(QPointF to);
    QRect outlineRect() const;

    widgets::PictureView& view_;
    MorphSession& session_;
    std::optional<QPointF> outline_; // viewport position of the outline's centre
};

} // namespace manual
