#include "batch/CompositionOperations.h"

#include "batch/PictureOperations.h"
#include "batch/VerbCall.h"
#include "fx/FrameComposition.h"
#include "fx/Watermark.h"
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

void applyWatermark(imaging::Picture& picture, const VerbCall& c)
{
    fx::WatermarkParameters parameters;
    // As the watermark window decides: a PNG keeps its size and transparency.
    parameters.keepsTransparency = c.text("MARK").toLower().contains(QLatin1String(".png"));
    parameters.size = c.integer("--size");
    parameters.margin = c.integer("--margin");
    parameters.place = fx::WatermarkPlace(c.integer("--position"));
    const imaging::Picture mark = imaging::loadPicture(c.text("MARK"), parameters.keepsTransparency ? 32 : 24);
    fx::stampWatermark(picture, mark, parameters);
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
        pictureOperation(
            "watermark", {file("MARK")},
            {option("--position", wholeNumber("0..6", 0, fx::kWatermarkPlaces - 1), 0),
             option("--size", wholeNumber("N", fx::kWatermarkSizeMinimum, fx::kWatermarkSizeMaximum),
                    fx::kWatermarkSizeStart),
             option("--margin", wholeNumber("M", fx::kWatermarkMarginMinimum, fx::kWatermarkMarginMaximum),
                    fx::kWatermarkMarginStart)},
            "stamp the picture MARK M pixels from the edges at --position 0 top left, 1 top right, 2 bottom "
            "left, 3 bottom right, 4 centre, 5 top centre, 6 bottom centre; a JPEG mark is scaled to a longer "
            "side of N pixels and copied opaquely, a PNG mark keeps its size and transparency",
            applyWatermark),
    };
}

} // namespace batch
