#pragma once
// A scrolling view of one picture: natural size, fitted into the view, or zoomed in percent.
//
// The picture is drawn centred on a grey (#ABABAB) background when it is smaller than the view.
// Dragging with any mouse button held moves the picture (while panning is allowed); Ctrl + wheel
// zooms about the pointer. The horizontal and vertical scroll steps are picture width / 5 + 1
// and picture height / 5 + 1.
//
// Cursor reports: while the whole displayed picture fits inside the view and the pointer is over
// it, cursorMoved() gives the pointer's offset in screen pixels from the picture's top-left
// corner and the picture pixel under it; otherwise cursorLeft() is emitted.
//
// Mouse tools: a PictureTool set with setTool() gets the mouse first (press, move, release),
// paints over the picture and chooses the cursor; what it does not take is handled as above.
// With setWheelZooms(true) the wheel zooms about the pointer without Ctrl.

#include "imaging/Picture.h"

#include <QAbstractScrollArea>
#include <QCursor>
#include <QPixmap>

class QMouseEvent;
class QPainter;

namespace widgets {

class PictureView;

// A mouse tool of the picture view. The view does not own it. Positions are viewport
// coordinates; PictureView::viewportToPictureF() gives picture coordinates.
class PictureTool {
public:
    virtual ~PictureTool() = default;
    // True when the tool takes the event (the view then does not pan).
    virtual bool mousePress(PictureView& view, QMouseEvent* event) = 0;
    virtual bool mouseMove(PictureView& view, QMouseEvent* event) = 0;
    virtual bool mouseRelease(PictureView& view, QMouseEvent* event) = 0;
    // Draws over the picture, in viewport coordinates.
    virtual void paint(PictureView& view, QPainter& painter) = 0;
    // The cursor for a pointer that is not dragging.
    virtual QCursor cursorAt(PictureView& view, QPoint pos) = 0;
};

class PictureView : public QAbstractScrollArea {
    Q_OBJECT
public:
    enum class Mode { Normal, Fit, Zoom };
    static constexpr int kMinZoom = 2;
    static constexpr int kMaxZoom = 1000;
    static constexpr QRgb kBackground = 0xFFABABAB;

    explicit PictureView(QWidget* parent = nullptr);

    // Shows a copy of the picture; keeps the display mode. A null picture empties the view.
    // With the picture's ICC profile its colours are shown in sRGB (the picture is not changed).
    void setPicture(const imaging::Picture& picture, const QByteArray& iccProfile);
    // A picture made from the one being edited: shown with the edited picture's profile
    // (`EditedPictureProfile`).
    void setPicture(const imaging::Picture& picture);
    void clear();
    bool hasPicture() const { return !pixmap_.isNull(); }
    QSize pictureSize() const { return pixmap_.size(); }
    // The pixels as shown (RGB32, in sRGB), for tests and tools.
    QImage displayedImage() const;

    Mode mode() const { return mode_; }
    // Natural size (100 %).
    void setNaturalSize();
    // The whole picture inside the view, enlarged or reduced.
    void fitToView();
    // Zoom mode with the given percentage (held inside kMinZoom..kMaxZoom).
    void setZoomPercent(int percent);
    // The scale the picture is shown at now, in percent (fractional in fit mode).
    double zoomFactor() const;
    // The percentage at which the picture would just fit the viewport (100 without picture).
    double fitZoomFactor() const;
    // The zoom keys: `steps` wheel steps in (positive) or out about the centre of the view; the
    // whole picture in the view; 100 %. Each tells zoomChangedByUser.
    void zoomAboutCentre(int steps);
    void fitByUser();
    void naturalSizeByUser();
    // True when the picture is larger than the viewport in either direction at 100 %.
    bool pictureLargerThanView() const;

    // Where the picture is drawn, in viewport coordinates.
    QRect pictureRect() const;
    // Viewport position -> picture pixel (may lie outside the picture).
    QPoint viewportToPicture(QPoint pos) const;

    void setPanningEnabled(bool on) { panningEnabled_ = on; }
    bool panningEnabled() const { return panningEnabled_; }

    // Continuous picture coordinates (the picture spans 0..width) and back.
    QPointF viewportToPictureF(QPointF pos) const;
    QPointF pictureToViewport(QPointF point) const;

    // The mouse tool, or nullptr for none (the view only pans and zooms).
    void setTool(PictureTool* tool);
    PictureTool* tool() const { return tool_; }
    // Repaints the tool's drawing and asks it for the cursor again.
    void toolChanged();

    // Plain wheel zooms about the pointer (otherwise only Ctrl + wheel does).
    void setWheelZooms(bool on) { wheelZooms_ = on; }

signals:
    void cursorMoved(QPoint screenOffset, QPoint picturePixel);
    void cursorLeft();
    // The pointer moved over the view (global position).
    void mouseMovedOver(QPoint globalPos);
    void doubleClicked();
    // Ctrl + wheel or a zoom key changed the zoom; the picture is shown at this percentage.
    void zoomChangedByUser(int percent);
    // The viewport changed its size (the window was resized, scroll bars came or went).
    void viewportResized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QSize scaledSize() const;
    void updateScrollBars();
    void reportCursor(QPoint pos);
    // Zooms by `steps` wheel steps keeping the picture point under `pos` (viewport) in place.
    void zoomAbout(QPoint pos, int steps);

    // Draws the exposed part of the picture as it is.
    void paintPicture(QPainter& painter, QRect target, QRect visible) const;
    // With a profile: the part of the picture inside the viewport, painted and turned into sRGB,
    // so only what is shown is converted. Kept while picture, zoom and position stay, so a
    // tool's repaints do not convert again.
    const QImage& convertedPart(QRect target, QRect shown);

    // The picture's own pixel values; `profile_` (empty when the colours are shown as they are)
    // turns them into sRGB as they are painted.
    QPixmap pixmap_;
    QByteArray profile_;
    struct ConvertedPart {
        QImage image;
        qint64 key = 0;
        QRect target, shown;
    } converted_;
    Mode mode_ = Mode::Normal;
    int zoomPercent_ = 100;
    bool panningEnabled_ = true;
    bool panning_ = false;
    QPoint lastPanPos_;
    PictureTool* tool_ = nullptr;
    bool toolDragging_ = false;
    bool wheelZooms_ = false;
};

} // namespace widgets
