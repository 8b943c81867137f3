#include "batch/BrushVerbs.h"

#include "batch/InputPicture.h"
#include "batch/PictureOperations.h"
#include "batch/SaveByExtension.h"
#include "batch/VerbCall.h"
#include "fx/BrushStroke.h"
#include "fx/ChromaKey.h"
#include "imaging/Codecs.h"
#include "imaging/Geometry.h"

namespace batch {
namespace {

constexpr qint64 kMaxSide = imaging::kMaxPictureSide;

QString pointName(char axis, int number)
{
    return QStringLiteral("%1%2").arg(QLatin1Char(axis)).arg(number);
}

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

void checkStroke(const VerbCall& c)
{
    for (int i = 2; i <= kStrokePointsMaximum; ++i)
        if (c.has(pointName('X', i)) != c.has(pointName('Y', i)))
            usageError(c.verb(), QStringLiteral("the points need an X and a Y each"));
    blendOf(c);
}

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

    fx::StrokeMask mask(brush.tip.shape, brush.tip.size);
    QPoint last(call.integer("X1"), call.integer("Y1"));
    mask.stamp(last);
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
    bool ok = hex.size() == 6;
    const uint rgb = ok ? hex.toUInt(&ok, 16) : 0;
    if (!ok)
        usageError(c.verb(), QStringLiteral("--key needs six hexadecimal digits, not '%1'").arg(c.text("--key")));
    return QRgb(0xff000000u | rgb);
}

int runChromaKey(VerbCall& call, QTextStream&)
{
    readArguments(call);
    imaging::Picture picture = loadInputPicture(call, call.text("IN"), 32);
    fx::ChromaKeyParameters key;
    key.key = keyColourOf(call);
    key.tolerance = call.integer("--tolerance");
    key.saturation = call.integer("--saturation");
    key.feather = call.integer("--feather");
    fx::applyChromaKey(picture, key);
    saveOutput(picture, call, imaging::SaveSettings{call.integer("--qf"), 32});
    return 0;
}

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
                                          defaults.feather)},
                                  QStringLiteral("make the pixels near the key colour transparent as the cut-out's "
                                                 "paste window does: chroma distance up to T / 3000, saturation at "
                                                 "least S (any for a white key), edge softened over F pixels; OUT "
                                                 "keeps the transparency (PNG, or 32-bit BMP)"),
                                  [](imaging::Picture&, const VerbCall&) {},
                                  [](const VerbCall& c) { keyColourOf(c); });
    v.run = runChromaKey;
    return v;
}

} // namespace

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
    return {v, chromaKeyVerb()};
}

} // namespace batch
