/*
 * Holds the photo and the frame, each converted to 24 bits per pixel when it is set, and passes
 * zoom, position and composition on to the fx frame functions.
 */
#include "composition/FrameSession.h"

namespace composition {

FrameSession::FrameSession(imaging::Picture photo) : photo_(std::move(photo))
{
    // A null photo is kept as it is, and a conversion happens only when the depth differs.
    if (!photo_.isNull() && photo_.bitsPerPixel() != 24)
        photo_.convertTo(24);
}

void FrameSession::setFrame(const imaging::Picture& frame)
{
    frame_ = frame;
    if (!frame_.isNull() && frame_.bitsPerPixel() != 24)
        frame_.convertTo(24);
}

void FrameSession::turnFrame()
{
    if (hasFrame())
        frame_ = fx::turnedFrame(frame_);
}

fx::FrameZoomRange FrameSession::zoomRange() const
{
    return fx::frameZoomRange(photo_.size(), frame_.size());
}

fx::FramePositionRange FrameSession::positionRange(int zoom) const
{
    // The position range depends on the zoom because it compares the photo scaled to that zoom
    // with the frame size.
    return fx::framePositionRange(fx::scaledPhotoSize(photo_.size(), zoom), frame_.size());
}

fx::FramedPhoto FrameSession::compose(int zoom, int x, int y) const
{
    return fx::framePhoto(photo_, frame_, {zoom, x, y});
}

} // namespace composition
