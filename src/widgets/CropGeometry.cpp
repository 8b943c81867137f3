/*
 * Implements the crop tool's frame geometry. CropFrame keeps a centre, a size and a clockwise
 * angle inside the picture bounds, and converts between picture coordinates and the frame's own
 * turned axes through axisX and axisY. An edit starts with beginDrag, which records an anchor and
 * a drag kind; repeated dragTo calls then dispatch to corner, side, move or turn handling, and
 * endDrag clears the kind. After a size or angle change, fitTurnedFrame shrinks the frame about
 * its centre until its turned bounding box lies within the picture, while turned corner and side
 * drags bisect a scale against fitsInside. PerspectiveQuad only accepts corner moves that keep it
 * convex, and cutToFrame passes an upright or turned frame to the imaging cut routines.
 */
#include "widgets/CropGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace widgets {

namespace {

// An angle smaller than this in magnitude counts as upright: drags use exact edge limits and the
// cut is pixel for pixel, with no bisection or resampling.
constexpr double kEpsilon = 1e-9;

double dot(QPointF a, QPointF b) { return a.x() * b.x() + a.y() * b.y(); }

// Returns degrees in (-180, 180]. With y growing downward, a rising angle means a clockwise sweep
// on screen, which matches the frame's clockwise angle.
double pointerAngle(QPointF centre, QPointF p)
{
    return std::atan2(p.y() - centre.y(), p.x() - centre.x()) * 180.0 / std::numbers::pi;
}

// std::fmod keeps the sign of its input, so the result lies in (-360, 360) and is then folded into
// (-180, 180]. For example, 540 gives 180 and stays 180, while -190 becomes 170.
double normalisedDegrees(double degrees)
{
    double d = std::fmod(degrees, 360.0);
    if (d > 180.0)
        d -= 360.0;
    else if (d <= -180.0)
        d += 360.0;
    return d;
}

QPointF clampToBounds(QPointF p, QSizeF bounds)
{
    return {std::clamp(p.x(), 0.0, bounds.width()), std::clamp(p.y(), 0.0, bounds.height())};
}

} // namespace

// ---- CropFrame ---------------------------------------------------------------------------------

void CropFrame::setBounds(QSizeF pictureSize)
{
    bounds_ = pictureSize;
    // Setting new bounds drops any frame left from the previous picture.
    reset();
}

void CropFrame::reset()
{
    centre_ = {};
    size_ = {};
    angle_ = 0.0;
    drag_ = Drag::None;
}

void CropFrame::setAspectRatio(double ratio)
{
    // Ratios that are zero, negative, NaN or infinite all become -1, the free state that
    // aspectLocked reports as unlocked.
    ratio_ = ratio > 0 && std::isfinite(ratio) ? ratio : -1.0;
    if (isEmpty() || !aspectLocked())
        return;
    // The width is kept and the height derived from it. For example, width 300 at ratio 1.5 gives
    // height 200, and fitTurnedFrame then shrinks the frame if the new height runs past the
    // picture.
    size_.setHeight(size_.width() / ratio_);
    fitTurnedFrame();
}

void CropFrame::setRect(const QRectF& rect)
{
    // The rect is normalised and clipped to the picture before the ratio is applied. A rect lying
    // wholly outside the picture leaves a zero size, so the frame is empty.
    const QRectF r = rect.normalized().intersected(QRectF(QPointF(0, 0), bounds_));
    angle_ = 0.0;
    centre_ = r.center();
    QSizeF s = r.size();
    if (aspectLocked() && s.height() > 0) {
        // The ratio trims the side that is too long and keeps the centre. For example, 400x100 at
        // ratio 2 has a proportion of 4, which is above 2, so the width becomes 200.
        if (s.width() / s.height() > ratio_)
            s.setWidth(s.height() * ratio_);
        else
            s.setHeight(s.width() / ratio_);
    }
    size_ = s;
    fitTurnedFrame();
}

QRectF CropFrame::rect() const
{
    return {centre_ - QPointF(size_.width() / 2, size_.height() / 2), size_};
}

void CropFrame::setAngle(double degrees)
{
    angle_ = normalisedDegrees(degrees);
    fitTurnedFrame();
}

QPointF CropFrame::axisX() const
{
    // These are unit vectors of the frame's axes in picture coordinates. axisY is axisX turned a
    // quarter turn, so toLocal and fromLocal are exact inverses.
    const double r = angle_ * std::numbers::pi / 180.0;
    return {std::cos(r), std::sin(r)};
}

QPointF CropFrame::axisY() const
{
    const double r = angle_ * std::numbers::pi / 180.0;
    return {-std::sin(r), std::cos(r)};
}

QPointF CropFrame::toLocal(QPointF p) const
{
    const QPointF d = p - centre_;
    return {dot(d, axisX()), dot(d, axisY())};
}

QPointF CropFrame::fromLocal(QPointF p) const { return centre_ + axisX() * p.x() + axisY() * p.y(); }

imaging::Quad CropFrame::corners() const
{
    const double hw = size_.width() / 2, hh = size_.height() / 2;
    return {fromLocal({-hw, -hh}), fromLocal({hw, -hh}), fromLocal({hw, hh}), fromLocal({-hw, hh})};
}

QPointF CropFrame::gripPosition(CropGrip grip) const
{
    const double hw = size_.width() / 2, hh = size_.height() / 2;
    switch (grip) {
    case CropGrip::TopLeft: return fromLocal({-hw, -hh});
    case CropGrip::Top: return fromLocal({0, -hh});
    case CropGrip::TopRight: return fromLocal({hw, -hh});
    case CropGrip::Right: return fromLocal({hw, 0});
    case CropGrip::BottomRight: return fromLocal({hw, hh});
    case CropGrip::Bottom: return fromLocal({0, hh});
    case CropGrip::BottomLeft: return fromLocal({-hw, hh});
    case CropGrip::Left: return fromLocal({-hw, 0});
    default: return centre_;
    }
}

// Grip squares are measured along the frame's own axes, so they turn with the frame and reach past
// its edges by `tolerance`. Corners are tested before sides, so a corner wins when a small frame
// makes the squares overlap.
CropGrip CropFrame::hitTest(QPointF point, double tolerance) const
{
    if (isEmpty())
        return CropGrip::Outside;
    const QPointF l = toLocal(point);
    const double hw = size_.width() / 2, hh = size_.height() / 2;
    static constexpr CropGrip grips[] = {CropGrip::TopLeft, CropGrip::TopRight, CropGrip::BottomRight,
                                         CropGrip::BottomLeft, CropGrip::Top, CropGrip::Right,
                                         CropGrip::Bottom, CropGrip::Left};
    for (CropGrip g : grips) {
        const QPointF at = toLocal(gripPosition(g));
        if (std::fabs(l.x() - at.x()) <= tolerance && std::fabs(l.y() - at.y()) <= tolerance)
            return g;
    }
    if (std::fabs(l.x()) <= hw && std::fabs(l.y()) <= hh)
        return CropGrip::Inside;
    return CropGrip::Outside;
}

bool CropFrame::fitsInside(QPointF centre, QSizeF size) const
{
    const double r = angle_ * std::numbers::pi / 180.0;
    const double c = std::fabs(std::cos(r)), s = std::fabs(std::sin(r));
    // These are the half extents of the turned rectangle's upright bounding box. For example, a
    // 100x50 frame at 90 degrees gives ex 25 and ey 50. The slack lets a frame fitted exactly to
    // an edge still pass despite rounding.
    const double ex = (size.width() * c + size.height() * s) / 2;
    const double ey = (size.width() * s + size.height() * c) / 2;
    const double slack = 1e-6;
    return centre.x() - ex >= -slack && centre.x() + ex <= bounds_.width() + slack
           && centre.y() - ey >= -slack && centre.y() + ey <= bounds_.height() + slack;
}

void CropFrame::fitTurnedFrame()
{
    if (isEmpty())
        return;
    const double r = angle_ * std::numbers::pi / 180.0;
    const double c = std::fabs(std::cos(r)), s = std::fabs(std::sin(r));
    const double ex = (size_.width() * c + size_.height() * s) / 2;
    const double ey = (size_.width() * s + size_.height() * c) / 2;
    // The centre is clamped first and never moves afterwards. The largest scale of at most 1 that
    // fits on every side then shrinks the frame about its centre. For example, with the picture
    // 200 wide, centre x 50 and ex 80, the scale is 0.625. A centre on an edge gives scale 0,
    // which makes the frame empty.
    centre_ = clampToBounds(centre_, bounds_);
    double scale = 1.0;
    if (ex > 0)
        scale = std::min({scale, centre_.x() / ex, (bounds_.width() - centre_.x()) / ex});
    if (ey > 0)
        scale = std::min({scale, centre_.y() / ey, (bounds_.height() - centre_.y()) / ey});
    size_ *= std::max(0.0, scale);
}

void CropFrame::placeFromAnchor(QPointF anchor, QSizeF size, double signX, double signY)
{
    size_ = size;
    // The signs choose which side of the anchor the frame occupies along each frame axis.
    centre_ = anchor + axisX() * (signX * size.width() / 2) + axisY() * (signY * size.height() / 2);
}

void CropFrame::beginDrag(CropGrip grip, QPointF pointer, bool rotationAllowed)
{
    // Any previous drag is cleared first, so empty bounds or the None grip leave no drag active.
    drag_ = Drag::None;
    if (bounds_.isEmpty())
        return;
    const double hw = size_.width() / 2, hh = size_.height() / 2;
    switch (grip) {
    case CropGrip::TopLeft: case CropGrip::TopRight: case CropGrip::BottomRight: case CropGrip::BottomLeft: {
        const QPointF at = toLocal(gripPosition(grip));
        // The anchor is the opposite corner, found by flipping the signs of the grabbed grip's
        // local position.
        anchor_ = fromLocal({at.x() < 0 ? hw : -hw, at.y() < 0 ? hh : -hh});
        drag_ = Drag::Corner;
        break;
    }
    case CropGrip::Left: case CropGrip::Right:
        horizontalSide_ = true;
        sideSign_ = grip == CropGrip::Right ? 1.0 : -1.0;
        // The anchor is the middle of the opposite side. crossLength_ keeps the fixed side's
        // length for side drags without a lock.
        anchor_ = fromLocal({-sideSign_ * hw, 0});
        crossLength_ = size_.height();
        drag_ = Drag::Side;
        break;
    case CropGrip::Top: case CropGrip::Bottom:
        horizontalSide_ = false;
        sideSign_ = grip == CropGrip::Bottom ? 1.0 : -1.0;
        anchor_ = fromLocal({0, -sideSign_ * hh});
        crossLength_ = size_.width();
        drag_ = Drag::Side;
        break;
    case CropGrip::Inside:
        anchor_ = centre_;
        // A move remembers the starting centre and pointer, and each dragTo offsets from these
        // rather than from the previous step.
        lastPointer_ = pointer;
        drag_ = Drag::Move;
        break;
    case CropGrip::Outside:
        if (rotationAllowed && !isEmpty()) {
            startAngle_ = angle_;
            startPointerAngle_ = pointerAngle(centre_, pointer);
            // Each turn step refits from the starting size, so a frame shrunk at a steep angle
            // regains its size when turned back.
            startSize_ = size_;
            drag_ = Drag::Turn;
        } else {
            // A new frame starts with zero size at the clamped pointer and is then grown as a
            // corner drag from that anchor.
            angle_ = 0.0;
            anchor_ = clampToBounds(pointer, bounds_);
            centre_ = anchor_;
            size_ = {};
            drag_ = Drag::Corner;
        }
        break;
    case CropGrip::None:
        break;
    }
}

void CropFrame::dragTo(QPointF pointer)
{
    switch (drag_) {
    case Drag::None:
        return;
    case Drag::Corner:
        dragCorner(pointer);
        return;
    case Drag::Side:
        dragSide(pointer);
        return;
    case Drag::Move:
        centre_ = anchor_ + (pointer - lastPointer_);
        {
            const double r = angle_ * std::numbers::pi / 180.0;
            const double c = std::fabs(std::cos(r)), s = std::fabs(std::sin(r));
            const double ex = (size_.width() * c + size_.height() * s) / 2;
            const double ey = (size_.width() * s + size_.height() * c) / 2;
            // The bounding box's half extents keep the moved frame inside the picture. When the
            // box is at least as wide as the picture, the centre goes to the middle, because
            // std::clamp requires its lower limit not to exceed its upper limit.
            centre_.setX(2 * ex >= bounds_.width() ? bounds_.width() / 2 : std::clamp(centre_.x(), ex, bounds_.width() - ex));
            centre_.setY(2 * ey >= bounds_.height() ? bounds_.height() / 2 : std::clamp(centre_.y(), ey, bounds_.height() - ey));
        }
        return;
    case Drag::Turn:
        angle_ = normalisedDegrees(startAngle_ + pointerAngle(centre_, pointer) - startPointerAngle_);
        size_ = startSize_;
        fitTurnedFrame();
        return;
    }
}

void CropFrame::dragCorner(QPointF pointer)
{
    // The pointer's offset is measured along the frame's axes. A negative component flips the
    // frame to the other side of the anchor.
    const QPointF d = pointer - anchor_;
    const double dx = dot(d, axisX()), dy = dot(d, axisY());
    const double signX = dx < 0 ? -1.0 : 1.0, signY = dy < 0 ? -1.0 : 1.0;
    double w = std::fabs(dx), h = std::fabs(dy);
    if (aspectLocked()) {
        // The pointer's leading direction sets the size; the other side follows the ratio.
        if (w < h * ratio_)
            w = h * ratio_;
        // The width is held at least minimumSide * ratio so that the derived height also reaches
        // minimumSide.
        w = std::max({w, minimumSide_, minimumSide_ * ratio_});
        h = w / ratio_;
    } else {
        w = std::max(w, minimumSide_);
        h = std::max(h, minimumSide_);
    }
    const bool upright = std::fabs(angle_) < kEpsilon;
    if (upright) {
        // This is the room from the anchor to the picture edge in the drag direction. It can cut
        // the frame below the minimum near an edge.
        const double availX = signX > 0 ? bounds_.width() - anchor_.x() : anchor_.x();
        const double availY = signY > 0 ? bounds_.height() - anchor_.y() : anchor_.y();
        if (aspectLocked()) {
            w = std::min({w, availX, availY * ratio_});
            h = w / ratio_;
        } else {
            w = std::min(w, availX);
            h = std::min(h, availY);
        }
        placeFromAnchor(anchor_, {w, h}, signX, signY);
        return;
    }
    // A turned frame shrinks evenly until it fits.
    double lo = 0.0, hi = 1.0;
    auto centreFor = [&](double t) {
        return anchor_ + axisX() * (signX * w * t / 2) + axisY() * (signY * h * t / 2);
    };
    if (!fitsInside(centreFor(1.0), {w, h})) {
        for (int i = 0; i < 40; ++i) {
            const double mid = (lo + hi) / 2;
            (fitsInside(centreFor(mid), {w * mid, h * mid}) ? lo : hi) = mid;
        }
        w *= lo;
        h *= lo;
    }
    placeFromAnchor(anchor_, {w, h}, signX, signY);
}

void CropFrame::dragSide(QPointF pointer)
{
    const QPointF along = horizontalSide_ ? axisX() : axisY();
    // A negative offset flips the frame over the fixed side.
    const double offset = dot(pointer - anchor_, along);
    const double sign = offset < 0 ? -1.0 : 1.0;
    // length: along the moving direction; cross: along the fixed side.
    double length = std::fabs(offset);
    auto crossFor = [&](double len) {
        if (!aspectLocked())
            return crossLength_;
        // Under a lock, the cross length is the length divided by the ratio for left or right
        // grips and multiplied by it for top or bottom grips.
        return horizontalSide_ ? len / ratio_ : len * ratio_;
    };
    double minimum = minimumSide_;
    if (aspectLocked())
        minimum = std::max(minimumSide_, horizontalSide_ ? minimumSide_ * ratio_ : minimumSide_ / ratio_);
    length = std::max(length, minimum);

    const bool upright = std::fabs(angle_) < kEpsilon;
    if (upright) {
        const double availLength = horizontalSide_ ? (sign > 0 ? bounds_.width() - anchor_.x() : anchor_.x())
                                                   : (sign > 0 ? bounds_.height() - anchor_.y() : anchor_.y());
        length = std::min(length, availLength);
        if (aspectLocked()) {
            // Under a lock the frame grows equally to both sides of the anchor line, so the cross
            // room is twice the distance to the nearer edge. For example, anchor y 30 in a picture
            // 200 high gives 60, and at ratio 2 the length is held to at most 120.
            const double availCross = horizontalSide_ ? 2 * std::min(anchor_.y(), bounds_.height() - anchor_.y())
                                                      : 2 * std::min(anchor_.x(), bounds_.width() - anchor_.x());
            length = std::min(length, horizontalSide_ ? availCross * ratio_ : availCross / ratio_);
        }
    } else {
        auto fits = [&](double len) {
            const QPointF c = anchor_ + along * (sign * len / 2);
            const double cross = crossFor(len);
            return fitsInside(c, horizontalSide_ ? QSizeF(len, cross) : QSizeF(cross, len));
        };
        if (!fits(length)) {
            double lo = 0.0, hi = length;
            for (int i = 0; i < 40; ++i) {
                const double mid = (lo + hi) / 2;
                (fits(mid) ? lo : hi) = mid;
            }
            length = lo;
        }
    }
    const double cross = crossFor(length);
    size_ = horizontalSide_ ? QSizeF(length, cross) : QSizeF(cross, length);
    // The centre lies half the length beyond the anchor, so the fixed side stays on the anchor.
    centre_ = anchor_ + along * (sign * length / 2);
}

// ---- PerspectiveQuad ---------------------------------------------------------------------------

void PerspectiveQuad::reset(QSizeF pictureSize)
{
    bounds_ = pictureSize;
    const double w = pictureSize.width(), h = pictureSize.height();
    // The corners run top-left, top-right, bottom-right, bottom-left, the same order as
    // CropFrame::corners.
    corners_ = {QPointF(0, 0), QPointF(w, 0), QPointF(w, h), QPointF(0, h)};
}

bool PerspectiveQuad::moveCorner(int index, QPointF point)
{
    if (index < 0 || index > 3 || bounds_.isEmpty())
        return false;
    imaging::Quad moved = corners_;
    moved[index] = clampToBounds(point, bounds_);
    // The move is tried on a copy, so a refused move leaves the quad unchanged.
    if (!imaging::isConvexQuad(moved))
        return false;
    corners_ = moved;
    return true;
}

int PerspectiveQuad::cornerAt(QPointF point, double tolerance) const
{
    int best = -1;
    // The search limit starts at `tolerance` and shrinks to each hit, so the nearest corner wins.
    // A tie goes to the later index because the test uses <=.
    double bestDistance = tolerance;
    for (int i = 0; i < 4; ++i) {
        const double d = std::hypot(point.x() - corners_[i].x(), point.y() - corners_[i].y());
        if (d <= bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

} // namespace widgets

namespace widgets {

imaging::Picture cutToFrame(const imaging::Picture& picture, const CropFrame& frame)
{
    if (frame.isEmpty())
        throw imaging::ImagingError("crop: the frame is empty");
    if (std::fabs(frame.angle()) < kEpsilon) {
        const QRectF r = frame.rect();
        // Edges are rounded to whole pixels, and because QRect built from two points includes
        // both, the far corner is end minus one. For example, left 10.4 and right 110.6 give
        // columns 10 to 110, which is 101 pixels.
        const QPoint topLeft(int(std::lround(r.left())), int(std::lround(r.top())));
        const QPoint end(int(std::lround(r.right())), int(std::lround(r.bottom())));
        return imaging::cutRectangle(picture, QRect(topLeft, end - QPoint(1, 1)));
    }
    // A turned frame passes its unrounded upright rect and its angle, to be resampled.
    return imaging::cutRotated(picture, frame.rect(), frame.angle());
}

} // namespace widgets
