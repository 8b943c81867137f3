#include "batch/CompositionOperations.h"

#include "batch/PictureOperations.h"
#include "batch/VerbCall.h"
#include "fx/FrameComposition.h"
#include "imaging/Codecs.h"
#include "imaging/Geometry.h"

#include <stdexcept>

namespace batch {

namespace {

constexpr qint64 kMaxSide = imaging::kMaxPictureSide;

void applyFrame(imaging::Picture& picture, const VerbCall& c)
{
    imaging::Picture frame = imaging::loadPicture(c.text("FRAME"), 24);
    if (c.flag("--rotate"))
        frame = fx::turnedFrame(frame);
    const fx::FrameZoomRange range = fx::frameZoomRange(picture.size(), frame.size());
    const int zoom = c.integer("--zoom") == 0 ? range.start : c.integer("--zoom");
    if (zoom < range.minimum)
        throw std::runtime_error(QStringLiteral("The zoom must be at least %1 for this frame, so that the picture "
                                                "covers it.")
                                     .arg(range.minimum)
                                     .toStdString());
    const fx::FramedPhoto framed = fx::framePhoto(picture, frame, {zoom, c.integer("--x"), c.integer("--y")});
    if (framed.result.isNull()) {
        const fx::FramePositionRange places = fx::framePositionRange(framed.scaled.size(), frame.size());
        throw std::runtime_error(QStringLiteral("The frame does not fit there: --x may be 0..%1 and --y 0..%2 at "
                                                "zoom %3.")
                                     .arg(places.maxX)
                                     .arg(places.maxY)
                                     .arg(zoom)
                                     .toStdString());
    }
    picture = framed.result;
}

} // namespace

std::vector<VerbSpec> compositionOperations()
{
    Parameter zoom = option("--zoom", wholeNumber("Z", 0, fx::kFrameZoomMaximum), 0);
    return {
        pictureOperation("frame", {file("FRAME")},
                         {zoom, option("--x", wholeNumber("X", 0, kMaxSide), 0),
                          option("--y", wholeNumber("Y", 0, kMaxSide), 0), flag("--rotate")},
                         "put the frame FRAME (a BMP whose magenta pixels are holes) around the picture: the "
                         "picture is scaled to Z pixels wide (0: the middle of the range that covers the frame), "
                         "the frame laid on it at X, Y (--rotate turns it a quarter clockwise first); the result "
                         "has the frame's size",
                         applyFrame),
    };
}

} // namespace batch
