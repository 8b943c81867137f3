#pragma once
// What the frame window works on: the photo handed over, the chosen frame (turned when asked)
// and the composition at a zoom and position.

#include "fx/FrameComposition.h"
#include "imaging/Picture.h"

namespace composition {

class FrameSession {
public:
    explicit FrameSession(imaging::Picture photo);

    const imaging::Picture& photo() const { return photo_; }
    bool hasFrame() const { return !frame_.isNull(); }
    const imaging::Picture& frame() const { return frame_; }
    void setFrame(const imaging::Picture& frame);
    // A quarter turn clockwise.
    void turnFrame();

    fx::FrameZoomRange zoomRange() const;
    fx::FramePositionRange positionRange(int zoom) const;
    fx::FramedPhoto compose(int zoom, int x, int y) const;

private:
    imaging::Picture photo_;
    imaging::Picture frame_;
};

} // namespace composition
