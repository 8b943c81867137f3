/*
 * Adds three operations on one picture through pictureOperation: text, frame and watermark. Each
 * apply function reads its own options and changes the picture in place; checkText runs first for
 * text. frame replaces the picture with one of the frame's size, and watermark stamps a second
 * picture onto it.
 */
#include "batch/CompositionOperations.h"

#include "batch/PictureOperations.h"
#include "batch/VerbCall.h"
#include "fx/FrameComposition.h"
#include "fx/Watermark.h"
#include "imaging/Text3d.h"
#include "imaging/Codecs.h"
#include "imaging/Geometry.h"

#include <cmath>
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
    // --zoom 0 means the start of the range that frameZoomRange computes.
    const int zoom = c.integer("--zoom") == 0 ? range.start : c.integer("--zoom");
    if (zoom < range.minimum)
        throw std::runtime_error(QStringLiteral("The zoom must be at least %1 for this frame, so that the picture "
                                                "covers it.")
                                     .arg(range.minimum)
                                     .toStdString());
    const fx::FramedPhoto framed = fx::framePhoto(picture, frame, {zoom, c.integer("--x"), c.integer("--y")});
    // A null result means the frame does not fit at --x, --y. The message gives the largest X and
    // Y allowed for the picture scaled at this zoom.
    if (framed.result.isNull()) {
        const fx::FramePositionRange places = fx::framePositionRange(framed.scaled.size(), frame.size());
        throw std::runtime_error(QStringLiteral("The frame does not fit there: --x may be 0..%1 and --y 0..%2 at "
                                                "zoom %3.")
                                     .arg(places.maxX)
                                     .arg(places.maxY)
                                     .arg(zoom)
                                     .toStdString());
    }
    // The framed result replaces the picture, so the output has the frame's size.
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

// Indexes into this list become the TextAlignment value, so its order must stay centre, left,
// right to match Centred, LeftTop and RightTop.
const QStringList kAlignments = {QStringLiteral("centre"), QStringLiteral("left"), QStringLiteral("right")};

// Validates --at here so that applyText can split and convert it without checks. An empty --at
// means the text is centred. "12,34" passes; "12" and "12,a" do not.
void checkText(const VerbCall& c)
{
    if (!kAlignments.contains(c.text("--align")))
        usageError(c.verb(), QStringLiteral("--align is centre, left or right"));
    if (c.text("--at").isEmpty())
        return;
    const QStringList at = c.text("--at").split(QLatin1Char(','));
    bool x = false;
    bool y = false;
    if (at.size() == 2) {
        at[0].toInt(&x);
        at[1].toInt(&y);
    }
    if (!x || !y)
        usageError(c.verb(), QStringLiteral("--at takes X,Y in pixels"));
}

void applyText(imaging::Picture& picture, const VerbCall& c)
{
    imaging::Text3d text;
    text.text = c.text("TEXT");
    text.font = QFont(c.text("--font"));
    text.font.setPixelSize(c.integer("--size"));
    text.colour = c.colour("--colour");
    text.look = imaging::TextLook(c.integer("--style"));
    // The angle is stored in tenths of a degree: 12.34 becomes 123.
    text.tenthsOfDegree = int(std::lround(c.real("--angle") * 10));
    // The shadow gets the same offset in both directions.
    text.shadow = {c.integer("--shadow"), c.integer("--shadow")};
    text.alignment = imaging::TextAlignment(kAlignments.indexOf(c.text("--align")));
    // Without --at the text sits in the middle; with it the point is where the window's drag
    // puts it: the centre, the top-left or the top-right corner of the text.
    const QSize size = picture.size();
    text.rect = picture.rect();
    if (!c.text("--at").isEmpty()) {
        const QStringList at = c.text("--at").split(QLatin1Char(','));
        const QPoint point(at[0].toInt(), at[1].toInt());
        switch (text.alignment) {
        case imaging::TextAlignment::Centred:
            // The centred rectangle is twice the picture's size around the point. For example, an
            // 800×600 picture with --at 100,50 gives a rectangle from (-700,-550) of size
            // 1600×1200.
            text.rect = QRect(point.x() - size.width(), point.y() - size.height(), 2 * size.width(), 2 * size.height());
            break;
        case imaging::TextAlignment::LeftTop: text.rect = QRect(point, size); break;
        case imaging::TextAlignment::RightTop:
            // The rectangle is twice the picture's width and ends at the point. For example, width
            // 800 and x 700 give left -900 and right 700.
            text.rect = QRect(point.x() - 2 * size.width(), point.y(), 2 * size.width(), size.height());
            break;
        }
    }
    imaging::drawText3d(picture, text);
}

} // namespace

std::vector<VerbSpec> compositionOperations()
{
    // --zoom 0 means the automatic zoom that applyFrame works out.
    Parameter zoom = option("--zoom", wholeNumber("Z", 0, fx::kFrameZoomMaximum), 0);
    VerbSpec writeText = pictureOperation(
        "text", {text("TEXT")},
        {option("--font", batch::text("F"), QStringLiteral("Arial Black")),
         option("--size", wholeNumber("S", imaging::kTextSizeMinimum, imaging::kTextSizeMaximum), 32),
         option("--colour", colour("RRGGBB"), QRgb(qRgb(200, 0, 0))),
         option("--style", wholeNumber("0..11", 0, imaging::kTextLooks - 1), 9),
         option("--angle", number("DEG", -360, 360), 0.0),
         option("--align", batch::text("centre|left|right"), QStringLiteral("centre")),
         option("--at", batch::text("X,Y"), QString()),
         option("--shadow", wholeNumber("D", 0, imaging::kTextShadowMaximum), 2)},
        "write TEXT (lines separated by \\n) S pixels high in the font F; --style 0 plain, 1-4 inset, 5-8 "
        "raised, 9 drop shadow, 10 block shadow, 11 shadow and outline; turned by DEG degrees; --at puts "
        "the centre (left: the top-left, right: the top-right corner) at X,Y, otherwise the text is "
        "centred",
        applyText, checkText);
    writeText.drawsText = true;
    return {
        writeText,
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
