/*
 * Builds the three picture-in-picture verbs. symbol maps the SHAPE name to a shape, fills only the
 * fields that --p1 and --p2 mean for it, draws it, and writes a colour picture and a mask picture.
 * mask wraps fx::maskedOnBackground in a picture operation. compose lays an object, on its canvas
 * and turned, over the base through LayeredPicture and saves the merge. The check functions hold
 * the range and shape rules that the run functions then rely on.
 */
#include "batch/PicInPicVerbs.h"

#include "batch/InputPicture.h"
#include "batch/PictureOperations.h"
#include "batch/SaveByExtension.h"
#include "batch/VerbCall.h"
#include "fx/PicInPicObject.h"
#include "fx/PicInPicSymbol.h"
#include "fx/ShapeMask.h"
#include "imaging/CameraData.h"
#include "imaging/Codecs.h"
#include "imaging/Geometry.h"
#include "widgets/LayeredPicture.h"

namespace batch {
namespace {

constexpr qint64 kMaxSide = imaging::kMaxPictureSide;

struct ShapeName {
    const char* name;
    fx::SymbolShape shape;
};
// This order is also the order in which shapeOf's error message lists the names.
constexpr ShapeName kShapes[] = {
    {"rect", fx::SymbolShape::Rectangle}, {"ellipse", fx::SymbolShape::Ellipse},
    {"star", fx::SymbolShape::Star},      {"polygon", fx::SymbolShape::Polygon},
    {"triangle", fx::SymbolShape::Triangle}, {"arrow", fx::SymbolShape::Arrow},
    {"line", fx::SymbolShape::Line},
};

// Each name is compared exactly, so "Star" matches no shape. A name that matches none reaches
// usageError together with every known name, joined by commas.
fx::SymbolShape shapeOf(const VerbCall& c)
{
    QStringList names;
    for (const ShapeName& s : kShapes) {
        if (c.text("SHAPE") == QLatin1String(s.name))
            return s.shape;
        names << QLatin1String(s.name);
    }
    usageError(c.verb(), QStringLiteral("'%1' is no shape: %2").arg(c.text("SHAPE"), names.join(QStringLiteral(", "))));
}

// What --p1 and --p2 set for each shape, with their ranges; an empty name takes no value.
struct ShapeParameter {
    const char* meaning;
    int minimum;
    int maximum;
};
// first describes --p1 and second describes --p2. Triangle and Line, like any shape not listed,
// take neither; Ellipse and Polygon take only one.
std::pair<ShapeParameter, ShapeParameter> shapeParameters(fx::SymbolShape shape)
{
    using S = fx::SymbolShape;
    const ShapeParameter none{nullptr, 0, 0};
    const ShapeParameter aspect{"aspect", fx::kSymbolAspectMinimum, fx::kSymbolAspectMaximum};
    switch (shape) {
    case S::Rectangle: return {{"corner diameter", 0, fx::kSymbolCanvas}, aspect};
    case S::Ellipse: return {none, aspect};
    case S::Star:
        return {{"spikes", fx::kSymbolCornersMinimum, fx::kSymbolCornersMaximum},
                {"spike length", fx::kSymbolSpikeMinimum, fx::kSymbolSpikeMaximum}};
    case S::Polygon: return {{"corners", fx::kSymbolCornersMinimum, fx::kSymbolCornersMaximum}, none};
    case S::Arrow:
        return {{"width", fx::kArrowWidthMinimum, fx::kArrowWidthMaximum},
                {"tip length", fx::kArrowTipMinimum, fx::kArrowTipMaximum}};
    default: return {none, none};
    }
}

// With "none", filled is set to false and the returned colour is only a fixed placeholder.
// Otherwise an optional '#' is dropped and exactly six hex digits must remain. So "#00ff80" gives
// 0xff00ff80 at full opacity, while "0ff80" or "00ff8g" is refused.
QRgb fillOf(const VerbCall& c, bool* filled)
{
    QString hex = c.text("--fill");
    *filled = hex != QLatin1String("none");
    if (!*filled)
        return 0xffff0000;
    if (hex.startsWith(QLatin1Char('#')))
        hex.remove(0, 1);
    bool ok = hex.size() == 6;
    const uint rgb = ok ? hex.toUInt(&ok, 16) : 0;
    if (!ok)
        usageError(c.verb(), QStringLiteral("--fill takes RRGGBB or none, not '%1'").arg(c.text("--fill")));
    return 0xff000000u | rgb;
}

void checkSymbol(const VerbCall& c)
{
    // The option declarations allow 0..kSymbolCanvas for both options. Here each given value must
    // also fit what it means for this shape: a star's --p1 below kSymbolCornersMinimum fails, and
    // --p1 on an ellipse is refused outright.
    const auto [first, second] = shapeParameters(shapeOf(c));
    const std::pair<const char*, ShapeParameter> given[] = {{"--p1", first}, {"--p2", second}};
    for (const auto& [option, parameter] : given) {
        if (!c.has(QLatin1String(option)))
            continue;
        if (!parameter.meaning)
            usageError(c.verb(), QStringLiteral("%1 takes no %2").arg(c.text("SHAPE"), QLatin1String(option)));
        requireWithin(c, QLatin1String(option), parameter.minimum, parameter.maximum);
    }
    // fillOf is called here only for its check of --fill, so a bad colour is caught before
    // anything is drawn.
    bool filled = false;
    fillOf(c, &filled);
}

int runSymbol(VerbCall& call, QTextStream&)
{
    readArguments(call);
    fx::SymbolParameters symbol;
    symbol.shape = shapeOf(call);
    const bool p1 = call.has("--p1");
    const bool p2 = call.has("--p2");
    // Rectangle falls through to take the aspect as Ellipse does, and Star falls through to take
    // its corner count as Polygon does. An option that is not given leaves that field at its
    // SymbolParameters value.
    switch (symbol.shape) {
    case fx::SymbolShape::Rectangle:
        if (p1)
            symbol.cornerDiameter = call.integer("--p1");
        [[fallthrough]];
    case fx::SymbolShape::Ellipse:
        if (p2)
            symbol.aspect = call.integer("--p2");
        break;
    case fx::SymbolShape::Star:
        if (p2)
            symbol.spikeLength = call.integer("--p2");
        [[fallthrough]];
    case fx::SymbolShape::Polygon:
        if (p1)
            symbol.corners = call.integer("--p1");
        break;
    case fx::SymbolShape::Arrow:
        if (p1)
            symbol.arrowWidth = call.integer("--p1");
        if (p2)
            symbol.arrowTip = call.integer("--p2");
        break;
    default: break;
    }
    symbol.lineWidth = call.integer("--width");
    symbol.lineColour = call.colour("--line");
    symbol.fillColour = fillOf(call, &symbol.filled);
    const fx::SymbolPictures pictures = fx::drawSymbol(symbol);
    saveByExtension(pictures.colour, call.text("-o"), imaging::SaveSettings{});
    saveByExtension(pictures.mask, call.text("--mask"), imaging::SaveSettings{});
    return 0;
}

VerbSpec symbolVerb()
{
    VerbSpec v = verb(
        "symbol", {text("SHAPE")},
        {option("--p1", wholeNumber("N", 0, fx::kSymbolCanvas)), option("--p2", wholeNumber("N", 0, fx::kSymbolCanvas)),
         option("--width", wholeNumber("N", fx::kSymbolLineMinimum, fx::kSymbolLineMaximum), fx::kSymbolLineStart),
         option("--line", colour("RRGGBB"), QRgb(0xff000000)),
         option("--fill", text("RRGGBB|none"), QStringLiteral("ff0000")), requiredOption("-o", file("COLOUR")),
         requiredOption("--mask", file("MASK"))},
        "a symbol on 500 x 500 pixels as the picture-in-picture window draws it: SHAPE rect|ellipse|star|"
        "polygon|triangle|arrow|line; --p1 is the rect's corner diameter 0..500, the star's spikes and the "
        "polygon's corners 3..100 (5), the arrow's half width 20..150 (50); --p2 the aspect 1..120 of rect and "
        "ellipse (1), the star's spike length 1..200 (120), the arrow's tip length 100..240 (220); the outline "
        "--width pixels wide in the --line colour, filled from the middle unless --fill none; COLOUR on white, "
        "MASK the opacity (black transparent)",
        runSymbol);
    v.check = checkSymbol;
    return v;
}

VerbSpec maskVerb()
{
    return pictureOperation(
        "mask", {file("MASKFILE")}, {option("--background", colour("RRGGBB"), QRgb(0xffffffff))},
        "cut the picture into the shape of the grey picture MASKFILE, stretched over it (white keeps the "
        "picture, black shows the background colour), on a background of its own size",
        [](imaging::Picture& picture, const VerbCall& c) {
            // The mask is read with loadPicture rather than loadInputPicture, so its stored
            // orientation is kept and its damage is not noted.
            const imaging::Picture mask = imaging::loadPicture(c.text("MASKFILE"), 24);
            picture = fx::maskedOnBackground(picture, mask, c.colour("--background"));
        });
}

void checkCompose(const VerbCall& c)
{
    // compose's numbers are plain arguments, yet --rect must still be given so that the call reads
    // in its written form. W and H, declared from -kMaxSide, are narrowed here to 1..kMaxSide.
    if (!c.flag("--rect"))
        usageError(c.verb(), QStringLiteral("needs the object's place as --rect X Y W H"));
    requireWithin(c, "W", 1, kMaxSide);
    requireWithin(c, "H", 1, kMaxSide);
}

int runCompose(VerbCall& call, QTextStream&)
{
    readArguments(call);
    const imaging::Picture base = loadInputPicture(call, call.text("BASE"), 24);
    const imaging::Picture object = fx::loadObjectPicture(call.text("--object"));
    imaging::Picture mask;
    // An empty --mask, which is its default, leaves mask null, and objectCanvas then gets nullptr
    // instead of a mask.
    if (!call.text("--mask").isEmpty())
        mask = imaging::loadPicture(call.text("--mask"), 24);
    widgets::PictureLayer layer;
    // The turned square canvas, not the bare object, is what gets stretched to the W x H frame at
    // X, Y, with --opacity as the layer's transparency value.
    layer.pixels = fx::turnedObject(fx::objectCanvas(object, mask.isNull() ? nullptr : &mask), call.real("--angle"));
    layer.frame = QRectF(call.integer("X"), call.integer("Y"), call.integer("W"), call.integer("H"));
    layer.transparency = call.integer("--opacity");
    widgets::LayeredPicture scene;
    scene.setBackground(base);
    scene.addLayer(layer);
    const imaging::Picture merged = scene.merged();
    const QString output = call.text("-o");
    saveByExtension(merged, output, imaging::SaveSettings{call.integer("--qf"), 24});
    // Camera data from BASE is carried over only when --strip is absent and the saved file holds
    // none of its own.
    if (!call.flag("--strip") && !imaging::hasCameraData(output))
        imaging::carryCameraData(call.text("BASE"), output);
    return 0;
}

VerbSpec composeVerb()
{
    // pictureOperation supplies the rest of the spec. Arguments, help, check and run are then
    // replaced, and compose's own options are put in front of the ones it supplied.
    VerbSpec v = pictureOperation("compose", {}, {}, {}, [](imaging::Picture&, const VerbCall&) {});
    v.arguments = {text("BASE"), wholeNumber("X", -kMaxSide, kMaxSide), wholeNumber("Y", -kMaxSide, kMaxSide),
                   wholeNumber("W", -kMaxSide, kMaxSide), wholeNumber("H", -kMaxSide, kMaxSide)};
    v.options.insert(v.options.begin(),
                     {requiredOption("--object", file("FILE")), option("--mask", file("MASKFILE"), QString()),
                      flag("--rect"), option("--angle", number("DEG", -360, 360), 0.0),
                      option("--opacity", wholeNumber("O", fx::kObjectTransparencyMinimum, fx::kObjectTransparencyMaximum),
                             fx::kObjectTransparencyMaximum)});
    v.help = QStringLiteral(
        "merge FILE into BASE as the picture-in-picture window does (written as --rect X Y W H): the object on "
        "its square canvas (side: its diagonal), opaque or with MASKFILE's grey levels as opacity, turned DEG "
        "degrees clockwise within the canvas, the canvas stretched to W x H at X, Y, at opacity O (0..255); "
        "a JPEG object larger than 1800 pixels is first reduced to that longer side");
    v.check = checkCompose;
    v.run = runCompose;
    return v;
}

} // namespace

std::vector<VerbSpec> picInPicVerbs()
{
    return {symbolVerb(), maskVerb(), composeVerb()};
}

} // namespace batch
