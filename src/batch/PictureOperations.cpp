/*
 * Defines the picture-operation verbs of the command line. pictureOperation turns an operation
 * into a VerbSpec: the verb's own arguments, then IN; its own options, then a required -o OUT and
 * the shared --qf, --bits and strip options. Its run hands a row-stream form, when there is one,
 * to runInStrips; otherwise it loads IN whole, applies the operation and saves to OUT.
 * pictureOperations lists every verb. The helpers in this file read compound arguments such as
 * effect codes, coefficient sets, selections and texture numbers, and several check functions call
 * the same helper as the apply step, so unknown values end in usageError.
 */
#include "batch/PictureOperations.h"

#include "app/ProgramData.h"
#include "app/ProgramPlaces.h"
#include "batch/InputPicture.h"
#include "batch/SaveByExtension.h"
#include "batch/VerbCall.h"
#include "editor/RedEyeRemoval.h"
#include "effects/PaintingEffects.h"
#include "effects/PresetEffects.h"
#include "fx/Adjustments.h"
#include "fx/ColourFactors.h"
#include "fx/FramedShadow.h"
#include "fx/LightBlend.h"
#include "fx/ManualEffect.h"
#include "fx/ManualEffectEntries.h"
#include "fx/MaskedEffects.h"
#include "fx/PhotoEffects.h"
#include "fx/RadialStretch.h"
#include "fx/Sharpness.h"
#include "fx/Skew.h"
#include "imaging/Codecs.h"
#include "imaging/CropCut.h"
#include "imaging/Filters.h"
#include "imaging/Geometry.h"

#include <QRegularExpression>

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace batch {

namespace {

using imaging::Picture;
using Apply = std::function<void(Picture&, const VerbCall&)>;

// Bounds of the command line's own, where the operation itself sets none.
constexpr qint64 kBalancePercentMaximum = 100;
// In hundredths of a degree, this allows ±36,000 degrees, which is 100 whole turns either way.
constexpr qint64 kRotateHundredthsLimit = 3'600'000;
constexpr qint64 kCropAngleLimit = 360'000; // degrees
constexpr qint64 kCornerLimit = 1'000'000;  // perspective corners, in pixels
// The default of the manual verb's --seed, so runs without --seed start the noise from the same
// value.
constexpr quint64 kNoiseSeed = 0x4b6f7276616e6931ull;
// Bounds W and H to 1..kMaxSide and the offsets X and Y to -kMaxSide..kMaxSide in the verbs below.
constexpr qint64 kMaxSide = imaging::kMaxPictureSide;

// When a stream form is given and runInStrips reports that it did the work, the picture is never
// loaded whole and the verb ends with 0. Otherwise IN is loaded, the arguments are read, the
// operation is applied and OUT is written.
int runPictureOperation(const Apply& apply, const StripOperationFor& strips, VerbCall& call)
{
    if (strips && runInStrips(strips, call))
        return 0;
    Picture picture = loadInputPicture(call, call.text("IN"), call.integer("--bits") == 32 ? 32 : 24);
    readArguments(call);
    // A std::invalid_argument from the operation, such as the one selectionOf throws, becomes a
    // usage error under the verb's name. Any other exception, such as the runtime_error of the
    // preset verb, passes up unchanged.
    try {
        apply(picture, call);
    } catch (const std::invalid_argument& e) {
        usageError(call.verb(), QString::fromUtf8(e.what()));
    }
    // --qf and --bits are the options that pictureOperation adds to every verb, so they are always
    // present here.
    saveOutput(picture, call, imaging::SaveSettings{call.integer("--qf"), call.integer("--bits")});
    return 0;
}

} // namespace

// Builds one verb. The positional order is the verb's own arguments followed by IN, e.g. "crop X Y
// W H IN -o OUT". After the verb's own options come -o OUT, --qf, --bits and the strip flag.
VerbSpec pictureOperation(const QString& name, std::vector<Parameter> arguments, std::vector<Parameter> options,
                          const QString& help, PictureOperation apply, std::function<void(const VerbCall&)> check,
                          StripOperationFor strips)
{
    VerbSpec verb;
    verb.name = name;
    verb.group = VerbGroup::PictureOperations;
    verb.arguments = std::move(arguments);
    verb.arguments.push_back(file("IN"));
    verb.options = std::move(options);
    verb.options.push_back(requiredOption("-o", file("OUT")));
    // A default-constructed SaveSettings supplies the defaults of --qf and --bits, so without
    // those options the save uses the same values as a default SaveSettings.
    const imaging::SaveSettings defaults;
    Parameter qualityFactor = option(
        "--qf", wholeNumber("N", imaging::kQualityFactorMinimum, imaging::kQualityFactorMaximum), defaults.qualityFactor);
    qualityFactor.shared = true;
    qualityFactor.help = QStringLiteral("JPEG quality factor, lower is better");
    verb.options.push_back(qualityFactor);
    // The parameter itself sets no range; choices limits it to exactly 24 or 32.
    Parameter bits = option("--bits", wholeNumber("24|32"), defaults.bmpBits);
    bits.choices = {24, 32};
    bits.shared = true;
    bits.help = QStringLiteral("BMP bits per pixel");
    verb.options.push_back(bits);
    Parameter strip = stripFlag();
    strip.shared = true;
    verb.options.push_back(strip);
    verb.help = help;
    verb.check = std::move(check);
    // The run takes its own copies of apply and strips, ignores the output stream and returns
    // whatever runPictureOperation returns.
    verb.run = [apply = std::move(apply), strips = std::move(strips)](VerbCall& call, QTextStream&) {
        return runPictureOperation(apply, strips, call);
    };
    return verb;
}

namespace {

// pictureOperation with check and strips left empty by default, for verbs that need neither a
// check nor a stream form.
VerbSpec operation(const QString& name, std::vector<Parameter> arguments, std::vector<Parameter> options,
                   const QString& help, PictureOperation apply, std::function<void(const VerbCall&)> check = {},
                   StripOperationFor strips = {})
{
    return pictureOperation(name, std::move(arguments), std::move(options), help, std::move(apply), std::move(check),
                            std::move(strips));
}

// A stream form that works on each row by itself, as a 24-bit view.
imaging::RowStreamOperation onRows(std::function<void(fx::Bitmap24)> work)
{
    // rowByRow passes a block of rows; it is wrapped as a Bitmap24 with the block's own
    // bytesPerLine, so row padding is kept. Only per-pixel work is passed here: the pixel-by-pixel
    // manual effects, adjust and autoimprove.
    return imaging::rowByRow([work = std::move(work)](uchar* firstRow, int width, int rows, qsizetype bytesPerLine) {
        work(fx::Bitmap24(firstRow, width, rows, bytesPerLine));
    });
}

// Used both by the whole-picture size operation and by its scaling while decoding, so both paths
// scale the same way.
int sizeFlags(const VerbCall& c) { return c.flag("--bicubic") ? imaging::SizeBicubic : imaging::SizeResample; }

// X1,Y1 become quad[0] through X4,Y4 as quad[3]. The perspective verb's check and its operation
// both call this, so they see the same four corners.
imaging::Quad cornersOf(const VerbCall& c)
{
    imaging::Quad quad;
    for (int i = 0; i < 4; ++i)
        quad[i] = QPointF(c.real(QStringLiteral("X%1").arg(i + 1)), c.real(QStringLiteral("Y%1").arg(i + 1)));
    return quad;
}

// VALUE has no range of its own, because the range depends on the entry. An unknown ENTRY is
// reported together with the names of all entries, and a known one bounds VALUE to that entry's
// minimum and maximum.
void checkManualEntry(const VerbCall& c)
{
    const fx::ManualEffectEntry* entry = fx::findManualEffect(c.text("ENTRY"));
    if (!entry) {
        QStringList names;
        for (const fx::ManualEffectEntry& e : fx::manualEffectEntries())
            names << QString::fromUtf8(e.name);
        usageError(c.verb(), QStringLiteral("'%1' is no entry of the list: %2")
                                 .arg(c.text("ENTRY"), names.join(QStringLiteral(", "))));
    }
    requireWithin(c, "VALUE", entry->minimum, entry->maximum);
}

// "HB,NB SO": the codes of the photographic effects, separated by commas or spaces.
fx::PhotoEffectList photoEffectsOf(const VerbCall& c)
{
    // Codes are split on runs of commas and whitespace with empty parts dropped: "HB,NB SO" and
    // "HB, ,NB  SO" both give HB, NB, SO in that order. A repeated code is added again, so "HB HB"
    // puts HB in the list twice.
    fx::PhotoEffectList list;
    const QStringList codes = c.text("CODES").split(QRegularExpression(QStringLiteral("[,\\s]+")), Qt::SkipEmptyParts);
    QStringList known;
    for (const fx::PhotoEffectEntry& e : fx::photoEffectEntries())
        known << QLatin1String(e.code);
    // The first unknown code stops the parse, and its message lists every known code.
    for (const QString& code : codes) {
        const fx::PhotoEffectEntry* entry = fx::findPhotoEffect(code);
        if (!entry)
            usageError(c.verb(), QStringLiteral("'%1' is no effect code: %2").arg(code, known.join(QStringLiteral(", "))));
        list.effects.push_back(entry->effect);
    }
    // Reached when CODES is empty or holds only separators, such as ", ,".
    if (list.effects.empty())
        usageError(c.verb(), QStringLiteral("no effect code given"));
    return list;
}

// As with checkManualEntry, the range of VALUE depends on the painting effect and is checked only
// once the effect is known.
void checkPaintEffect(const VerbCall& c)
{
    const effects::PaintingEffectRange* range = effects::findPaintingEffect(c.text("EFFECT"));
    if (!range) {
        QStringList names;
        for (const effects::PaintingEffectRange& e : effects::paintingEffects())
            names << QLatin1String(e.name);
        usageError(c.verb(), QStringLiteral("'%1' is no painting effect: %2").arg(c.text("EFFECT"), names.join(QStringLiteral(", "))));
    }
    requireWithin(c, "VALUE", range->minimum, range->maximum);
}

// A texture number of the program folder's "colorblend/" (1..63) or any picture file.
QString lightTexturePath(const VerbCall& c)
{
    // Text that does not parse as a whole number is taken as a file path as it stands. "3.5" is
    // therefore a path, while "-1" parses and is rejected by the range check.
    const QString texture = c.text("TEXTURE");
    bool isNumber = false;
    const int number = texture.toInt(&isNumber);
    if (!isNumber)
        return texture;
    if (number < 1 || number > fx::kLightTextureCount)
        usageError(c.verb(), QStringLiteral("TEXTURE must be a number 1..%1 or a picture file").arg(fx::kLightTextureCount));
    // The number is padded to two digits, so 7 names "07.jpg" and 42 names "42.jpg" in the program
    // folder's texture folder.
    return app::programFolder() + QLatin1String(app::kColorBlendFolder)
        + QStringLiteral("%1.jpg").arg(number, 2, 10, QLatin1Char('0'));
}

// The radial verb's coefficients: one set for every channel, or red, green and blue.
const char* const kRadialNames[3][4] = {{"A", "B", "C", "D"}, {"A2", "B2", "C2", "D2"}, {"A3", "B3", "C3", "D3"}};

// Builds twelve number parameters in the order A B C D, A2..D2, A3..D3. Only the first four are
// required, and each is bounded by the radial slider's limits divided by 1000.
std::vector<Parameter> radialArguments()
{
    std::vector<Parameter> arguments;
    for (int set = 0; set < 3; ++set)
        for (const char* name : kRadialNames[set]) {
            Parameter p = number(QString::fromLatin1(name), fx::kRadialSliderMinimum / 1000, fx::kRadialSliderMaximum / 1000);
            arguments.push_back(set == 0 ? p : optional(p));
        }
    return arguments;
}

// Counts how many of the eight optional names A2..D3 were given. Only 0 or all 8 pass: giving just
// A2, B2, C2 and D2 counts 4 and is rejected.
void checkRadial(const VerbCall& c)
{
    int given = 0;
    for (int set = 1; set < 3; ++set)
        for (const char* name : kRadialNames[set])
            given += c.has(QString::fromLatin1(name));
    if (given != 0 && given != 8)
        usageError(c.verb(), "needs 4 coefficients for all channels or 12 for red, green and blue");
}

// When A2 is present, set n reads its coefficients from row n of kRadialNames. Otherwise all three
// sets read A..D, so red, green and blue share one set. This relies on checkRadial allowing only
// none or all of the optional names.
fx::RadialStretchParameters radialParameters(const VerbCall& c)
{
    fx::RadialCoefficients sets[3];
    for (int set = 0; set < 3; ++set) {
        const int from = c.has(QStringLiteral("A2")) ? set : 0;
        const auto value = [&](int i) { return c.real(QString::fromLatin1(kRadialNames[from][i])); };
        sets[set] = {value(0), value(1), value(2), value(3)};
    }
    return {sets[0], sets[1], sets[2]};
}

// The selection of the splash and focus verbs: the rectangle, or the ellipse inside it.
fx::SelectionMask selectionOf(const Picture& p, const VerbCall& c)
{
    // The mask covers the whole picture, and only the rectangle or the ellipse inside it is marked
    // 255. A rectangle wholly beside the picture, such as X -500 with W 100, selects nothing and
    // throws; runPictureOperation turns that into a usage error.
    fx::SelectionMask mask(p.size());
    const QRect rect(c.integer("X"), c.integer("Y"), c.integer("W"), c.integer("H"));
    if (c.flag("--ellipse"))
        mask.selectEllipse(rect, 255);
    else
        mask.selectRectangle(rect, 255);
    if (!mask.hasSelection())
        throw std::invalid_argument("the selection lies outside the picture");
    return mask;
}

// The focus verb's operation dereferences focusEffectFromCode without a test and relies on this
// check to reject unknown codes.
void checkFocusCode(const VerbCall& c)
{
    if (!fx::focusEffectFromCode(c.text("CODE")))
        usageError(c.verb(), QStringLiteral("'%1' is no radial effect: BLUR, VIGNETTE, SW, SW-INV, COLOR, MORECOLOR, "
                                            "MOREKONTRAST, RED, GREEN, BLUE")
                                 .arg(c.text("CODE")));
}

} // namespace

std::vector<VerbSpec> pictureOperations()
{
    // The upper bound is one less than the number of eye colours, so --eye is an index into
    // eyeColours() starting at 0.
    const Parameter eye = option("--eye", wholeNumber("N", 0, qint64(editor::eyeColours().size()) - 1), 0);
    const Parameter threshold = option(
        "--threshold", wholeNumber("N", editor::kRedeyeThresholdMin, editor::kRedeyeThresholdMax),
        editor::kRedeyeThresholdStart);
    const Parameter lightness = option(
        "--lightness", wholeNumber("N", editor::kRedeyeLightnessMin, editor::kRedeyeLightnessMax),
        editor::kRedeyeLightnessStart);
    // Used by reflect, where 1 selects division and any other value, 2 by default, selects
    // modulation.
    Parameter blendMode = option("--mode", wholeNumber("1|2"), 2);
    blendMode.choices = {1, 2};
    VerbSpec size = operation("size", {wholeNumber("W", 1, kMaxSide), wholeNumber("H", 1, kMaxSide)},
                              {flag("--bicubic")}, "scale to W x H pixels (resampled; --bicubic for bicubic)",
                              [](Picture& p, const VerbCall& c) {
                                  imaging::sizePicture(p, c.integer("W"), c.integer("H"), sizeFlags(c));
                              });
    // The usual run is copied out before size.run is replaced. When runScaledWhileDecoding handles
    // the call with the target W, H and the same size flags, the verb ends with 0; otherwise the
    // usual whole-picture path runs.
    size.run = [usual = size.run](VerbCall& call, QTextStream& out) {
        const auto scaling = [](const VerbCall& c) { return Scaling{c.integer("W"), c.integer("H"), sizeFlags(c)}; };
        if (runScaledWhileDecoding(scaling, call))
            return 0;
        return usual(call, out);
    };
    return {
        size,
        operation("rotate", {wholeNumber("HUNDREDTHS", -kRotateHundredthsLimit, kRotateHundredthsLimit)},
                  {flag("--no-resize"), option("--fill", colour("RRGGBB"), QRgb(qRgb(255, 255, 255)))},
                  "turn clockwise by hundredths of a degree (negative: anticlockwise); the canvas grows unless "
                  "--no-resize; corners take the --fill colour",
                  [](Picture& p, const VerbCall& c) {
                      imaging::rotatePicture(p, c.integer("HUNDREDTHS"), !c.flag("--no-resize"), c.colour("--fill"));
                  },
                  {},
                  [](const VerbCall& c) -> std::optional<imaging::RowStreamOperation> {
                      // 36000 hundredths are 360 degrees, so 0, -36000 and 72000 all qualify,
                      // since C++ % gives 0 for negative multiples too, while 9000 does not. An
                      // empty stream operation is returned for whole turns, and any other angle
                      // gives nullopt so the picture is turned whole.
                      if (c.integer("HUNDREDTHS") % 36000 == 0) // whole turns leave the picture as it is
                          return imaging::RowStreamOperation();
                      return std::nullopt;
                  }),
        operation("flip", {}, {}, "top row to bottom", [](Picture& p, const VerbCall&) { imaging::flipPicture(p); }),
        operation("reverse", {}, {}, "mirror left to right",
                  [](Picture& p, const VerbCall&) { imaging::reversePicture(p); }),
        operation("balance",
                  {wholeNumber("R", 0, kBalancePercentMaximum), wholeNumber("G", 0, kBalancePercentMaximum),
                   wholeNumber("B", 0, kBalancePercentMaximum)},
                  {}, "multiply red, green and blue by R, G, B percent",
                  [](Picture& p, const VerbCall& c) {
                      // Only the diagonal entries red[0], green[1] and blue[2] are set from the
                      // percentages, e.g. R 50 gives 0.5 and R 100 leaves red as it is. The other
                      // entries keep BalanceFactors' own values.
                      imaging::BalanceFactors f;
                      f.red[0] = c.integer("R") / 100.0;
                      f.green[1] = c.integer("G") / 100.0;
                      f.blue[2] = c.integer("B") / 100.0;
                      imaging::balanceColors(p, f);
                  }),
        operation("grayscale", {}, {}, "grey levels, 8 bits per pixel",
                  [](Picture& p, const VerbCall&) { imaging::grayScale(p); }),
        operation("sharpen", {wholeNumber("AMOUNT", imaging::kSharpenAmountMinimum, imaging::kSharpenAmountMaximum)},
                  {}, "sharpen (positive) or soften (negative)",
                  [](Picture& p, const VerbCall& c) { imaging::sharpenPicture(p, c.integer("AMOUNT")); }, {},
                  [](const VerbCall& c) -> std::optional<imaging::RowStreamOperation> {
                      return imaging::sharpenStream(c.integer("AMOUNT"));
                  }),
        operation("crop",
                  {wholeNumber("X", -kMaxSide, kMaxSide), wholeNumber("Y", -kMaxSide, kMaxSide),
                   wholeNumber("W", 1, kMaxSide), wholeNumber("H", 1, kMaxSide)},
                  {option("--angle", number("DEG", -kCropAngleLimit, kCropAngleLimit), 0.0)},
                  "keep the W x H rectangle at X, Y; with --angle the rectangle is turned clockwise by DEG "
                  "degrees about its centre and resampled upright (parts outside the picture become white)",
                  [](Picture& p, const VerbCall& c) {
                      const QRect rect(c.integer("X"), c.integer("Y"), c.integer("W"), c.integer("H"));
                      // The test is exact, so any nonzero angle, even 360, goes through the
                      // resampling cutRotated.
                      if (c.real("--angle") == 0.0)
                          p = imaging::cutRectangle(p, rect);
                      else
                          p = imaging::cutRotated(p, QRectF(rect), c.real("--angle"));
                  }),
        operation("perspective",
                  {number("X1", -kCornerLimit, kCornerLimit), number("Y1", -kCornerLimit, kCornerLimit),
                   number("X2", -kCornerLimit, kCornerLimit), number("Y2", -kCornerLimit, kCornerLimit),
                   number("X3", -kCornerLimit, kCornerLimit), number("Y3", -kCornerLimit, kCornerLimit),
                   number("X4", -kCornerLimit, kCornerLimit), number("Y4", -kCornerLimit, kCornerLimit)},
                  {},
                  "map the quadrilateral top-left, top-right, bottom-right, bottom-left onto an upright picture "
                  "sized by its longer edges",
                  [](Picture& p, const VerbCall& c) { p = imaging::cutPerspective(p, cornersOf(c)); },
                  [](const VerbCall& c) {
                      // The same corners that cutPerspective will receive are tested for convexity
                      // before the operation runs.
                      if (!imaging::isConvexQuad(cornersOf(c)))
                          usageError(c.verb(), "the four corners do not form a convex quadrilateral");
                  }),
        operation("blur", {wholeNumber("RADIUS", 0, imaging::kBlurRadiusMaximum)}, {}, "Gaussian blur",
                  [](Picture& p, const VerbCall& c) { imaging::gaussianBlur(p, c.integer("RADIUS")); }, {},
                  [](const VerbCall& c) -> std::optional<imaging::RowStreamOperation> {
                      return imaging::blurStream(c.integer("RADIUS"));
                  }),
        operation("redeye",
                  {wholeNumber("X", 0, kMaxSide), wholeNumber("Y", 0, kMaxSide), wholeNumber("W", 1, kMaxSide),
                   wholeNumber("H", 1, kMaxSide)},
                  {eye, threshold, lightness},
                  "recolour the red pixels of the W x H rectangle at X, Y as the editor's red-eye mode does; --eye "
                  "picks the pupil (0 black, 1 blue, 2 green, 3 grey, 4 brown, 5 blue-green), a larger --threshold "
                  "takes more pixels, the black pupil is drawn 20 darker than --lightness",
                  [](Picture& p, const VerbCall& c) {
                      const QRect area(c.integer("X"), c.integer("Y"), c.integer("W"), c.integer("H"));
                      imaging::removeRedEye(p, area,
                                            editor::redEyeSettingsFor(c.integer("--eye"), c.integer("--threshold"),
                                                                      c.integer("--lightness")));
                  }),
        operation("colour",
                  {wholeNumber("R", fx::kColourMinimum, fx::kColourMaximum),
                   wholeNumber("G", fx::kColourMinimum, fx::kColourMaximum),
                   wholeNumber("B", fx::kColourMinimum, fx::kColourMaximum)},
                  {},
                  "the adjustment dialog's colour correction: red, green and blue multiplied by R, G, B percent",
                  [](Picture& p, const VerbCall& c) {
                      fx::applyColourFactors(p, {c.integer("R"), c.integer("G"), c.integer("B")});
                  }),
        operation("sharpness", {wholeNumber("P", fx::kSharpenMinimum, fx::kSharpenMaximum)}, {},
                  "the adjustment dialog's sharpness slider P: below 0 a Gaussian blur of radius round(-P / 5), "
                  "from 0 sharpening with amount P",
                  [](Picture& p, const VerbCall& c) { fx::applySharpness(p, {c.integer("P")}); }),
        operation("shadow", {colour("RRGGBB")}, {},
                  "the batch run's framed shadow: a silver line, a blue-shadowed and a white band round the "
                  "picture, a shadow 4 pixels right and down in RRGGBB darkened to 90 %, and the two free "
                  "corners in RRGGBB; the size stays",
                  [](Picture& p, const VerbCall& c) {
                      fx::FramedShadowParameters parameters;
                      parameters.background = c.colour("RRGGBB");
                      fx::applyFramedShadow(p, parameters);
                  }),
        operation("manual", {text("ENTRY"), wholeNumber("VALUE")},
                  {option("--extra", wholeNumber("N", fx::kExtraMinimum, fx::kExtraMaximum),
                          fx::kExtraMinimum),
                   option("--seed", unsignedNumber("S"), kNoiseSeed)},
                  QStringLiteral("an effect of the manual effects list by its German name (\"Wirbel\", \"Mosaik\", "
                                 "...) with VALUE in the entry's range; --extra is the lower bound of the colour "
                                 "bands and the divisor of \"Plasma\" (at least %1); --seed starts the noise")
                      .arg(fx::kPlasmaLeastExtra),
                  [](Picture& p, const VerbCall& c) {
                      // Plasma raises --extra to at least kPlasmaLeastExtra, e.g. the default
                      // kExtraMinimum is replaced when it is smaller; every other effect takes
                      // --extra as given.
                      const fx::ManualEffectEntry* entry = fx::findManualEffect(c.text("ENTRY"));
                      const int extra = entry->effect == fx::ManualEffect::Plasma
                          ? std::max(c.integer("--extra"), fx::kPlasmaLeastExtra)
                          : c.integer("--extra");
                      p = fx::applyManualEffect(p, {entry->effect, c.integer("VALUE"), extra, c.unsignedInteger("--seed")});
                  },
                  checkManualEntry,
                  [](const VerbCall& c) -> std::optional<imaging::RowStreamOperation> {
                      // Only effects that work pixel by pixel get a stream form; for the others
                      // nullopt makes the verb load the picture whole.
                      const fx::ManualEffectEntry* entry = fx::findManualEffect(c.text("ENTRY"));
                      if (!fx::worksPixelByPixel(entry->effect))
                          return std::nullopt;
                      const fx::ManualEffectParameters parameters{entry->effect, c.integer("VALUE"), c.integer("--extra"),
                                                                  c.unsignedInteger("--seed")};
                      return onRows([parameters](fx::Bitmap24 rows) { fx::applyPixelEffect(rows, parameters); });
                  }),
        operation("adjust",
                  {wholeNumber("BRIGHTNESS", fx::kBrightnessMinimum, fx::kBrightnessMaximum),
                   wholeNumber("COLOUR", fx::kColourSliderMinimum, fx::kColourSliderMaximum),
                   wholeNumber("CONTRAST", fx::kContrastMinimum, fx::kContrastMaximum)},
                  {},
                  QStringLiteral("brightness, colour and contrast of the manual effects window; colour 255 leaves "
                                 "the colours, %1 is the window's neutral position and desaturates very slightly")
                      .arg(fx::kNeutralAdjustValues.colour),
                  [](Picture& p, const VerbCall& c) {
                      // The whole-picture form and the stream form below use the same three
                      // values, so the result does not depend on the path taken.
                      p = fx::applyAdjustments(p, {c.integer("BRIGHTNESS"), c.integer("COLOUR"), c.integer("CONTRAST")});
                  },
                  {},
                  [](const VerbCall& c) -> std::optional<imaging::RowStreamOperation> {
                      const fx::AdjustValues values{c.integer("BRIGHTNESS"), c.integer("COLOUR"), c.integer("CONTRAST")};
                      return onRows([values](fx::Bitmap24 rows) { fx::applyAdjustments(rows, values); });
                  }),
        operation("autoimprove", {}, {},
                  QStringLiteral("the automatic improvement: colour boost %1 (shown as +100)")
                      .arg(fx::kAutoImproveValues.colour),
                  [](Picture& p, const VerbCall&) {
                      // Both forms use the fixed kAutoImproveValues, so the verb takes no
                      // arguments.
                      p = fx::applyAdjustments(p, fx::kAutoImproveValues);
                  },
                  {},
                  [](const VerbCall&) -> std::optional<imaging::RowStreamOperation> {
                      return onRows([](fx::Bitmap24 rows) { fx::applyAdjustments(rows, fx::kAutoImproveValues); });
                  }),
        operation("effect", {text("CODES")}, {},
                  "the photographic effects by their codes (HB NB SO FF1 FF2 RL GL BL), separated by commas or "
                  "spaces, applied in order as the window's effect list replays them",
                  [](Picture& p, const VerbCall& c) { fx::applyPhotoEffects(p, photoEffectsOf(c)); },
                  [](const VerbCall& c) { photoEffectsOf(c); }),
        operation("paint", {text("EFFECT"), wholeNumber("VALUE")}, {},
                  QStringLiteral("a painting effect (POSTERIZE 2..19 levels, OILIFY 2..60, MEDIAN 2..64, EMBOSS "
                                 "400..1000 depth, GRADIENT 2..64 threshold) worked at %1 pixels on the longer "
                                 "side and scaled back, as the window's OK does")
                      .arg(effects::kPaintingWorkingSide),
                  [](Picture& p, const VerbCall& c) {
                      // The effect is looked up again here and the pointer is used without a test,
                      // relying on checkPaintEffect. The lambda captures by reference, which holds
                      // because paintAtWorkingSize calls it within this statement.
                      const effects::PaintingEffectRange* range = effects::findPaintingEffect(c.text("EFFECT"));
                      const int value = c.integer("VALUE");
                      p = effects::paintAtWorkingSize(
                          p, [&](Picture& w) { effects::applyPaintingEffect(w, range->effect, value); });
                  },
                  checkPaintEffect),
        operation("underlay", {file("PATTERN")}, {flag("--stretch")},
                  "print the picture on a paper pattern: tiled as a texture of the painting window (a square of "
                  "a tenth of the 1500-pixel working size), or stretched over the picture with --stretch",
                  [](Picture& p, const VerbCall& c) {
                      // The pattern is loaded for each call; --stretch decides whether it is
                      // stretched over the picture or tiled.
                      const Picture pattern = imaging::loadPicture(c.text("PATTERN"));
                      const bool own = c.flag("--stretch");
                      p = effects::paintAtWorkingSize(p, [&](Picture& w) { effects::fillWithPattern(w, pattern, own); });
                  }),
        operation("preset", {file("FILE.ini")}, {},
                  "a look of \"Preset Effekte\" from its .ini file: brightness, colour and contrast, then the red, "
                  "green and blue factors (below 10 counted as 10)",
                  [](Picture& p, const VerbCall& c) {
                      // An unreadable preset throws std::runtime_error, not std::invalid_argument,
                      // so runPictureOperation does not turn it into a usage error.
                      const std::optional<effects::PresetValues> values = effects::readPresetValues(c.text("FILE.ini"));
                      if (!values)
                          throw std::runtime_error(
                              QStringLiteral("Cannot read preset '%1'.").arg(c.text("FILE.ini")).toStdString());
                      p = effects::applyPreset(p, *values);
                  }),
        operation("reflect", {text("TEXTURE")},
                  {option("--variant", wholeNumber("V", 1, fx::kLightVariantCount), 1),
                   blendMode,
                   option("--strength", wholeNumber("S", 0, fx::kLightStrengthMaximum), fx::kLightStrengthStart)},
                  QStringLiteral("lay a light reflection over the picture: TEXTURE is a number 1..%1 of the program's "
                                 "textures or any picture file; --variant 1..12 turns and mirrors it as the window's "
                                 "\"Rotation\" button, --mode 1 divides, 2 modulates")
                      .arg(fx::kLightTextureCount),
                  [](Picture& p, const VerbCall& c) {
                      // The check also calls lightTexturePath, so a texture number out of range is
                      // reported as a usage error before any loading. The picture is made 24-bit
                      // before blending, and --variant 1..kLightVariantCount is passed as an index
                      // from 0.
                      const Picture texture = imaging::loadPicture(lightTexturePath(c));
                      const fx::LightBlendRule rule =
                          c.integer("--mode") == 1 ? fx::LightBlendRule::Division : fx::LightBlendRule::Modulation;
                      p.convertTo(24);
                      fx::applyLightReflection(p, texture, {c.integer("--variant") - 1, rule, c.integer("--strength")});
                  },
                  [](const VerbCall& c) { lightTexturePath(c); }),
        operation("radial", radialArguments(), {},
                  "radial stretch about the centre: the source of a pixel at distance r (in half the shorter "
                  "side) lies at ((A r + B) r + C) r + D times its offset; nearest pixel, black outside; 4 "
                  "coefficients for every channel or 12 for red, green and blue",
                  [](Picture& p, const VerbCall& c) { p = fx::radialStretched(p, radialParameters(c)); },
                  checkRadial),
        operation("straighten", {}, {},
                  "measures the skew of the picture less a border of one per cent, turns it level and cuts "
                  "away the empty corners",
                  [](Picture& p, const VerbCall&) {
                      // The skew is measured inside the initial selection that
                      // initialSkewSelection gives for the picture's size, and the picture is then
                      // straightened by that measure.
                      p = fx::straightened(p, fx::measureSkew(p, fx::initialSkewSelection(p.size())));
                  }),
        operation("splash",
                  {wholeNumber("X", -kMaxSide, kMaxSide), wholeNumber("Y", -kMaxSide, kMaxSide),
                   wholeNumber("W", 1, kMaxSide), wholeNumber("H", 1, kMaxSide)},
                  {flag("--ellipse"), flag("--soft")},
                  "ColorSplash: everything outside the W x H rectangle at X, Y (or the ellipse inside it) "
                  "becomes grey; --soft fades the colour out",
                  [](Picture& p, const VerbCall& c) {
                      // Only a picture that is not already 24-bit is converted before the
                      // selection is built.
                      if (p.bitsPerPixel() != 24)
                          p.convertTo(24);
                      fx::applyColorSplash(p, selectionOf(p, c), c.flag("--soft"));
                  }),
        operation("focus",
                  {text("CODE"), wholeNumber("X", -kMaxSide, kMaxSide), wholeNumber("Y", -kMaxSide, kMaxSide),
                   wholeNumber("W", 1, kMaxSide), wholeNumber("H", 1, kMaxSide)},
                  {flag("--ellipse"),
                   option("--steps", wholeNumber("N", fx::kFocusStepsMinimum, fx::kFocusStepsMaximum),
                          fx::kFocusStepsDefault),
                   option("--opacity", wholeNumber("O", fx::kFocusOpacityMinimum, fx::kFocusOpacityMaximum),
                          fx::kFocusOpacityDefault),
                   option("--strength", wholeNumber("S", fx::kFocusStrengthMinimum, fx::kFocusStrengthMaximum),
                          fx::kFocusStrengthDefault),
                   option("--colour", colour("RGB"), QRgb(qRgb(0, 0, 0)))},
                  "a radial effect around the W x H rectangle at X, Y (or the ellipse inside it): CODE is "
                  "BLUR, VIGNETTE, SW, SW-INV, COLOR (with --colour), MORECOLOR, MOREKONTRAST, RED, GREEN or BLUE",
                  [](Picture& p, const VerbCall& c) {
                      // The conversion comes first, as in splash. An empty selection throws
                      // std::invalid_argument from selectionOf, which becomes a usage error, and
                      // checkFocusCode guarantees the code dereferenced below is known.
                      if (p.bitsPerPixel() != 24)
                          p.convertTo(24);
                      fx::runFocus(p, selectionOf(p, c),
                                   {*fx::focusEffectFromCode(c.text("CODE")), c.integer("--steps"),
                                    c.integer("--opacity"), c.integer("--strength"), c.colour("--colour")});
                  },
                  checkFocusCode),
    };
}

} // namespace batch
