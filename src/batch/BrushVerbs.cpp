/*
 * Builds the three brush-like verbs stroke, chromakey and morph. Each starts as an empty
 * pictureOperation whose apply lambda does nothing, and then gets its own arguments, options,
 * check and run. The check functions run before run and reject bad text with usageError. Each run
 * reads the arguments again, loads IN, fills an fx parameter struct, applies the effect and saves
 * with --qf and --bits. Helpers such as blendOf, keyColourOf, toolOf and buttonOf serve twice: in
 * the check only for their errors, in run for their value.
 */
#include "batch/BrushVerbs.h"

#include "batch/InputPicture.h"
#include "batch/PictureOperations.h"
#include "batch/SaveByExtension.h"
#include "batch/VerbCall.h"
#include "fx/BrushStroke.h"
#include "fx/ChromaKey.h"
#include "fx/MorphMap.h"
#include "imaging/Codecs.h"
#include "imaging/Geometry.h"

namespace batch {
namespace {

// Point coordinates may range from -kMaxSide to kMaxSide, so a point can lie left of or above the
// picture.
constexpr qint64 kMaxSide = imaging::kMaxPictureSide;

// Builds the argument names registered in brushVerbs: pointName('Y', 4) gives "Y4".
QString pointName(char axis, int number)
{
    return QStringLiteral("%1%2").arg(QLatin1Char(axis)).arg(number);
}

// Matches the --op text exactly and case-sensitively; any other text goes to usageError, whose
// message lists the three choices.
fx::BrushBlend blendOf(const VerbCall& c)
{
    const QString op = c.text("--op");
    if (op == QLatin1String("normal"))
        return fx::BrushBlend::Normal;
    if (op == QLatin1String("softlight"))
        return fx::BrushBlend::SoftLight;
    if (op == QLatin1String("hsl"))
        return fx::BrushBlend::HslSaturation;
    usageError(c.verb(), QStringLiteral("'%1' is no blend operation: normal, softlight, hsl").arg(op));
}

// Point 1 is required, so only points 2 up to kStrokePointsMaximum are checked. Giving X3 without
// Y3 is a usage error, which lets runStroke read Yi whenever Xi is there. blendOf is called only
// to reject a bad --op before any picture is loaded.
void checkStroke(const VerbCall& c)
{
    for (int i = 2; i <= kStrokePointsMaximum; ++i)
        if (c.has(pointName('X', i)) != c.has(pointName('Y', i)))
            usageError(c.verb(), QStringLiteral("the points need an X and a Y each"));
    blendOf(c);
}

// The picture is loaded at 32 bits only for --bits 32; any other value loads it at 24.
int runStroke(VerbCall& call, QTextStream&)
{
    readArguments(call);
    imaging::Picture picture = loadInputPicture(call, call.text("IN"), call.integer("--bits") == 32 ? 32 : 24);
    fx::BrushParameters brush;
    brush.tip.shape = call.flag("--square") ? fx::BrushShape::Square : fx::BrushShape::Circle;
    brush.tip.size = call.integer("--size");
    brush.tip.softEdge = call.integer("--edge");
    brush.tip.opacity = call.integer("--opacity");
    brush.colour = call.colour("--colour");
    brush.blend = blendOf(call);

    // The mask is built from the first point and every later one, then applied once, so
    // overlapping segments build up a single mask.
    fx::StrokeMask mask(brush.tip.shape, brush.tip.size);
    QPoint last(call.integer("X1"), call.integer("Y1"));
    // Stamping the first point makes a stroke with only X1 Y1 paint one dot.
    mask.stamp(last);
    // Each further point adds a line from the previous one. The loop stops at the first missing
    // Xi, so with points 1, 2 and 3 given it draws two segments.
    for (int i = 2; i <= kStrokePointsMaximum && call.has(pointName('X', i)); ++i) {
        const QPoint next(call.integer(pointName('X', i)), call.integer(pointName('Y', i)));
        mask.line(last, next);
        last = next;
    }
    fx::applyBrushStroke(picture, mask, brush);
    saveOutput(picture, call, imaging::SaveSettings{call.integer("--qf"), call.integer("--bits")});
    return 0;
}

// --key is text so that it can be a required option; six hexadecimal digits, "#" allowed.
QRgb keyColourOf(const VerbCall& c)
{
    QString hex = c.text("--key");
    if (hex.startsWith(QLatin1Char('#')))
        hex.remove(0, 1);
    // The length is checked first, so toUInt runs only on exactly six characters. For example
    // "#00ff00" becomes "00ff00" and then 0x00ff00.
    bool ok = hex.size() == 6;
    const uint rgb = ok ? hex.toUInt(&ok, 16) : 0;
    if (!ok)
        usageError(c.verb(), QStringLiteral("--key needs six hexadecimal digits, not '%1'").arg(c.text("--key")));
    // The alpha byte is forced to opaque, so the example gives 0xff00ff00.
    return QRgb(0xff000000u | rgb);
}

// The picture is loaded at 32 bits so that it has an alpha channel to clear. It is saved at 32
// bits whatever --bits says, which keeps the transparency.
int runChromaKey(VerbCall& call, QTextStream&)
{
    readArguments(call);
    imaging::Picture picture = loadInputPicture(call, call.text("IN"), 32);
    fx::ChromaKeyParameters key;
    key.key = keyColourOf(call);
    key.tolerance = call.integer("--tolerance");
    key.saturation = call.integer("--saturation");
    key.feather = call.integer("--feather");
    key.removeNoise = call.flag("--noise");
    fx::applyChromaKey(picture, key);
    saveOutput(picture, call, imaging::SaveSettings{call.integer("--qf"), 32});
    return 0;
}

// The option defaults come from a default-constructed ChromaKeyParameters, so they follow the
// struct. The check only calls keyColourOf, which rejects a bad --key before the picture is read.
VerbSpec chromaKeyVerb()
{
    using K = fx::ChromaKeyParameters;
    const K defaults;
    VerbSpec v = pictureOperation(QStringLiteral("chromakey"), {},
                                  {requiredOption("--key", text("RRGGBB")),
                                   option("--tolerance", wholeNumber("T", K::kMinTolerance, K::kMaxTolerance),
                                          defaults.tolerance),
                                   option("--saturation", wholeNumber("S", K::kMinSaturation, K::kMaxSaturation),
                                          defaults.saturation),
                                   option("--feather", wholeNumber("F", K::kMinFeather, K::kMaxFeather),
                                          defaults.feather),
                                   flag("--noise")},
                                  QStringLiteral("make the pixels near the key colour transparent as the cut-out's "
                                                 "paste window does: chroma distance up to T / 3000, saturation at "
                                                 "least S (any for a white key), with --noise specks removed, edge "
                                                 "softened over F pixels; OUT keeps the transparency (PNG, or 32-bit BMP)"),
                                  [](imaging::Picture&, const VerbCall&) {},
                                  [](const VerbCall& c) { keyColourOf(c); });
    // run replaces the empty apply lambda, since this verb does its own loading and saves at a
    // fixed depth.
    v.run = runChromaKey;
    return v;
}

// Walks the choices in order and returns the value of the first exact match. It collects the names
// for the error, so "--tool spin" reports "--tool takes warp, zoom, twirl, petal, not 'spin'".
template <typename T>
T choiceOf(const VerbCall& c, const char* option, std::initializer_list<std::pair<const char*, T>> choices)
{
    const QString typed = c.text(QLatin1String(option));
    QStringList names;
    for (const auto& [name, value] : choices) {
        if (typed == QLatin1String(name))
            return value;
        names << QLatin1String(name);
    }
    usageError(c.verb(), QStringLiteral("%1 takes %2, not '%3'").arg(QLatin1String(option), names.join(QStringLiteral(", ")), typed));
}

fx::MorphTool toolOf(const VerbCall& c)
{
    return choiceOf<fx::MorphTool>(c, "--tool", {{"warp", fx::MorphTool::Warp}, {"zoom", fx::MorphTool::Zoom},
                                                 {"twirl", fx::MorphTool::Twirl}, {"petal", fx::MorphTool::Petal}});
}

fx::MorphButton buttonOf(const VerbCall& c)
{
    return choiceOf<fx::MorphButton>(c, "--button", {{"left", fx::MorphButton::Left}, {"right", fx::MorphButton::Right}});
}

// morphPicture returns a new picture rather than changing its input, which is why both pictures
// are const.
int runMorph(VerbCall& call, QTextStream&)
{
    readArguments(call);
    const imaging::Picture picture = loadInputPicture(call, call.text("IN"), 24);
    fx::MorphBrushParameters brush;
    brush.tool = toolOf(call);
    brush.parameter = call.integer("--param");
    brush.size = call.integer("--size");
    // --scale is a percentage: 150 becomes 1.5 and -300 becomes -3.0. --repeat gives how many
    // times the brush is applied at X Y.
    const imaging::Picture result = fx::morphPicture(picture, brush, buttonOf(call), QPoint(call.integer("X"), call.integer("Y")),
                                                     call.integer("--repeat"), call.integer("--scale") / 100.0);
    saveOutput(result, call, imaging::SaveSettings{call.integer("--qf"), call.integer("--bits")});
    return 0;
}

// The options of defaults come from a default-constructed MorphBrushParameters.
VerbSpec morphVerb()
{
    using B = fx::MorphBrushParameters;
    const B defaults;
    VerbSpec v = pictureOperation(QStringLiteral("morph"), {}, {}, {}, [](imaging::Picture&, const VerbCall&) {});
    // IN first, read as text, so that the usage shows it before the position.
    v.arguments = {text("IN"), wholeNumber("X", -kMaxSide, kMaxSide), wholeNumber("Y", -kMaxSide, kMaxSide)};
    // These options are inserted ahead of the ones pictureOperation already added, so they come
    // first in the usage. --at is only a flag: the position itself is the X and Y arguments.
    v.options.insert(v.options.begin(),
                     {option("--tool", text("warp|zoom|twirl|petal"), QStringLiteral("zoom")),
                      option("--button", text("left|right"), QStringLiteral("left")),
                      option("--param", wholeNumber("P", B::kMinParameter, B::kMaxParameter), defaults.parameter),
                      option("--size", wholeNumber("N", B::kMinSize, B::kMaxSize), defaults.size), flag("--at"),
                      option("--repeat", wholeNumber("K", 1, 1000), 1),
                      option("--scale", wholeNumber("S", -300, 300), 100)});
    v.help = QStringLiteral("one application of the morphing brush of size N centred at X Y (written as --at X Y), "
                            "K times on the spot: zoom (left bulges, right pinches; P = softness), "
                            "twirl (P = angle in hundredths of a radian), petal (P sets the petals); pressure "
                            "50 %, feather 12 %, rendered at strength S percent; warp needs mouse motion and "
                            "leaves the picture as it is");
    // Requiring --at means the position must be written as "--at X Y". toolOf and buttonOf are
    // called to reject bad names before loading.
    v.check = [](const VerbCall& c) {
        if (!c.flag("--at"))
            usageError(c.verb(), QStringLiteral("needs the brush position as --at X Y"));
        toolOf(c);
        buttonOf(c);
    };
    v.run = runMorph;
    return v;
}

} // namespace

// The stroke takes IN, the required X1 and Y1, and optional X2 up to Y6: thirteen arguments in all
// with kStrokePointsMaximum at 6.
std::vector<VerbSpec> brushVerbs()
{
    // IN comes first and is read as text, so that the usage shows it before the points.
    VerbSpec v = pictureOperation(
        QStringLiteral("stroke"), {}, {}, {}, [](imaging::Picture&, const VerbCall&) {});
    v.arguments = {text("IN")};
    for (int i = 1; i <= kStrokePointsMaximum; ++i)
        for (char axis : {'X', 'Y'}) {
            const Parameter p = wholeNumber(pointName(axis, i), -kMaxSide, kMaxSide);
            v.arguments.push_back(i == 1 ? p : optional(p));
        }
    // The --colour default 0xffff0000 is opaque red.
    Parameter op = option("--op", text("normal|softlight|hsl"), QStringLiteral("normal"));
    v.options.insert(v.options.begin(),
                     {op, option("--colour", colour("RRGGBB"), QRgb(0xffff0000u)),
                      option("--size", wholeNumber("N", fx::BrushTip::kMinSize, fx::BrushTip::kMaxSize), 100),
                      option("--edge", wholeNumber("PERCENT", fx::BrushTip::kMinSoftEdge, fx::BrushTip::kMaxSoftEdge), 10),
                      option("--opacity", wholeNumber("O", fx::BrushTip::kMinOpacity, fx::BrushTip::kMaxOpacity), 255),
                      flag("--square")});
    v.help = QStringLiteral("one brush stroke through the points (circle, or square with --square), merged with "
                            "normal, soft-light or HSL-saturation blending, a soft edge of PERCENT of the size and "
                            "opacity O of 255");
    v.check = checkStroke;
    v.run = runStroke;
    // The order here is the order in which the three verbs are listed.
    return {v, chromaKeyVerb(), morphVerb()};
}

} // namespace batch
