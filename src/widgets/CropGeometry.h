#pragma once
// The crop frame as the crop tool edits it, in continuous picture coordinates (the picture spans
// 0..width x 0..height). No drawing here: the view asks where the frame and its grips are and
// hands the pointer's picture position to the drag functions.
//
// A frame is a rectangle turned clockwise by angle() about its centre. Under an aspect lock
// (width / height > 0) every drag keeps that ratio. Dragging a corner grip keeps the opposite
// corner in place; dragging a side grip keeps the opposite side in place, and under a lock the
// frame grows equally to both sides of the line through the two side grips. Frames never grow
// past the picture and, where the picture allows, never shrink below the minimum side.
// Dragging the pointer across the fixed corner or side flips the frame over to that side.
// Dragging inside moves the frame; dragging outside turns it about its centre (when rotation
// is allowed), by the angle the pointer sweeps about the centre; a turned frame shrinks about
// its centre as far as needed to stay inside the picture.
//
// The perspective quad has four corners that move freely inside the picture as long as the
// quad stays convex.

#include "imaging/CropCut.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <array>

namespace widgets {

enum class CropGrip {
    None,
    TopLeft, Top, TopRight, Right, BottomRight, Bottom, BottomLeft, Left,
    Inside, // moves the frame
    Outside, // turns the frame, or starts a new one
};

class CropFrame {
public:
    static constexpr double kDefaultMinimumSide = 4.0;

    void setBounds(QSizeF pictureSize);
    QSizeF bounds() const { return bounds_; }

    // Width / height, or a value <= 0 for a free frame. A frame that exists is made to follow
    // the new ratio about its centre.
    void setAspectRatio(double ratio);
    double aspectRatio() const { return ratio_; }
    bool aspectLocked() const { return ratio_ > 0; }

    void setMinimumSide(double side) { minimumSide_ = side; }
    double minimumSide() const { return minimumSide_; }

    // No frame.
    void reset();
    bool isEmpty() const { return size_.width() < 1.0 || size_.height() < 1.0; }

    // Sets the upright frame (ratio applied about its centre, kept inside the picture).
    void setRect(const QRectF& rect);
    // The frame before turning; its centre is the turning centre.
    QRectF rect() const;
    QPointF centre() const { return centre_; }
    QSizeF size() const { return size_; }
    // Clockwise, in degrees.
    double angle() const { return angle_; }
    void setAngle(double degrees);

    // The turned frame's corners: top-left, top-right, bottom-right, bottom-left.
    imaging::Quad corners() const;
    // Where a grip sits (corners and side middles, turned with the frame).
    QPointF gripPosition(CropGrip grip) const;
    // What lies under a picture point: a grip within `tolerance`, the inside, or the outside.
    CropGrip hitTest(QPointF point, double tolerance) const;

    // ---- dragging ---------------------------------------------------------------------------
    // Starts a drag of `grip` at picture point `pointer`. Outside starts a turn when
    // `rotationAllowed` and a frame exists, else a new frame anchored at the pointer.
    void beginDrag(CropGrip grip, QPointF pointer, bool rotationAllowed);
    void dragTo(QPointF pointer);
    void endDrag() { drag_ = Drag::None; }
    bool dragging() const { return drag_ != Drag::None; }
    bool turning() const { return drag_ == Drag::Turn; }

private:
    enum class Drag { None, Corner, Side, Move, Turn };
    QPointF toLocal(QPointF p) const;      // picture -> frame axes about the centre
    QPointF fromLocal(QPointF p) const;    // frame axes about the centre -> picture
    QPointF axisX() const;
    QPointF axisY() const;
    // Places a frame of the given size with one corner (cornerSigns) or side at `anchor`.
    void placeFromAnchor(QPointF anchor, QSizeF size, double signX, double signY);
    bool fitsInside(QPointF centre, QSizeF size) const;
    void fitTurnedFrame();
    void dragCorner(QPointF pointer);
    void dragSide(QPointF pointer);

    QSizeF bounds_;
    double ratio_ = -1.0;
    double minimumSide_ = kDefaultMinimumSide;
    QPointF centre_;
    QSizeF size_;
    double angle_ = 0.0;

    Drag drag_ = Drag::None;
    QPointF anchor_;        // the fixed corner, or the middle of the fixed side
    bool horizontalSide_ = false; // side drags: Left/Right (true) or Top/Bottom
    double sideSign_ = 1.0; // side drags: the moving side lies on this side of the anchor
    double crossLength_ = 0.0; // side drags: the frame's length along the fixed side
    QPointF lastPointer_;
    double startAngle_ = 0.0;
    double startPointerAngle_ = 0.0;
    QSizeF startSize_;
};

// The four movable corners of the perspective mode.
class PerspectiveQuad {
public:
    // Corners on the picture's corners.
    void reset(QSizeF pictureSize);
    const imaging::Quad& corners() const { return corners_; }
    // Moves a corner (0..3) to a point held inside the picture; refused (false) when the quad
    // would stop being convex.
    bool moveCorner(int index, QPointF point);
    // The corner within `tolerance` of the point, nearest first; -1 for none.
    int cornerAt(QPointF point, double tolerance) const;
    bool isEmpty() const { return bounds_.isEmpty(); }

private:
    QSizeF bounds_;
    imaging::Quad corners_{};
};

} // namespace widgets

namespace widgets {

// The picture inside the frame: an upright frame is cut pixel for pixel (edges rounded to
// whole pixels), a turned one is resampled. ImagingError for an empty frame.
imaging::Picture cutToFrame(const imaging::Picture& picture, const CropFrame& frame);

} // namespace widgets
