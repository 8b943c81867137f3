#pragma once
// The picture view's crop tool: draws the frame with its grips, the optional rule-of-thirds
// guide lines and the shaded outside (or the four-corner quad in perspective mode), and routes
// the left mouse button to the frame geometry (CropGeometry.h). Other buttons pan the view.
//
// Grip size is in screen pixels at any zoom. Outside the frame the cursor shows a turning arrow
// while rotation is allowed; a drag there turns the frame, otherwise it draws a new frame.

#include "widgets/CropGeometry.h"
#include "widgets/ui/PictureView.h"

#include <QObject>

namespace widgets {

class CropMouseTool : public QObject, public PictureTool {
    Q_OBJECT
public:
    explicit CropMouseTool(QObject* parent = nullptr);

    // The picture's size; resets the frame and the quad.
    void setPictureSize(QSize size);

    CropFrame& frame() { return frame_; }
    const CropFrame& frame() const { return frame_; }
    PerspectiveQuad& quad() { return quad_; }
    const PerspectiveQuad& quad() const { return quad_; }

    // Resets the frame (none) and puts the quad on the picture's corners.
    void resetFrame();
    void setAspectRatio(double ratio) { frame_.setAspectRatio(ratio); }
    void setPerspectiveMode(bool on) { perspective_ = on; }
    bool perspectiveMode() const { return perspective_; }
    void setGuidesShown(bool on) { guides_ = on; }
    bool guidesShown() const { return guides_; }
    void setGripSize(int pixels) { gripSize_ = pixels < 2 ? 2 : pixels; }
    int gripSize() const { return gripSize_; }
    void setRotationAllowed(bool on) { rotationAllowed_ = on; }
    bool rotationAllowed() const { return rotationAllowed_; }

    // Cuts the picture to the frame or the quad. ImagingError when there is nothing to cut.
    imaging::Picture cut(const imaging::Picture& picture) const;
    // True when a cut would do something (a frame is drawn, or perspective mode is on).
    bool canCut() const { return perspective_ ? !quad_.isEmpty() : !frame_.isEmpty(); }

    bool mousePress(PictureView& view, QMouseEvent* event) override;
    bool mouseMove(PictureView& view, QMouseEvent* event) override;
    bool mouseRelease(PictureView& view, QMouseEvent* event) override;
    void paint(PictureView& view, QPainter& painter) override;
    QCursor cursorAt(PictureView& view, QPoint pos) override;

signals:
    // A mouse button went down over the view (the window hides its balloon hint).
    void pressed();
    // The frame or the quad changed.
    void frameChanged();

private:
    double tolerance(const PictureView& view) const;
    void paintFrame(PictureView& view, QPainter& painter);
    void paintQuad(PictureView& view, QPainter& painter);

    CropFrame frame_;
    PerspectiveQuad quad_;
    bool perspective_ = false;
    bool guides_ = true;
    int gripSize_ = 8;
    bool rotationAllowed_ = true;
    int draggedCorner_ = -1;
    bool dragging_ = false;
};

} // namespace widgets
