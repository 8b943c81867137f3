#include "batch/PictureOperations.h"

#include "editor/DropShadow.h"
#include "effects/LeadEffects.h"
#include "editor/RedEyeRemoval.h"
#include "fx/Adjustments.h"
#include "fx/ManualEffectEntries.h"
#include "imaging/CropCut.h"
#include "imaging/Filters.h"
#include "imaging/Geometry.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace batch {

namespace {

int integerArgument(const OperationOptions& o, int index, int minimum, int maximum)
{
    const QString& text = o.positional.at(index);
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < minimum || value > maximum)
        throw std::invalid_argument(QStringLiteral("'%1' is not a whole number from %2 to %3")
                                        .arg(text).arg(minimum).arg(maximum).toStdString());
    return value;
}

QRgb colourArgument(const OperationOptions& o, int index)
{
    const QString& text = o.positional.at(index);
    const QString hex = text.startsWith('#') ? text.mid(1) : text;
    bool ok = hex.size() == 6;
    const uint value = ok ? hex.toUInt(&ok, 16) : 0;
    if (!ok)
        throw std::invalid_argument(
            QStringLiteral("'%1' is not a colour of six hexadecimal digits RRGGBB").arg(text).toStdString());
    return qRgb(int(value >> 16) & 0xff, int(value >> 8) & 0xff, int(value) & 0xff);
}

double realArgument(const OperationOptions& o, int index)
{
    const QString& text = o.positional.at(index);
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value) || std::fabs(value) > 1e6)
        throw std::invalid_argument(QStringLiteral("'%1' is not a number").arg(text).toStdString());
    return value;
}

std::vector<PictureOperation> makeOperations()
{
    using imaging::Picture;
    return {
        {"size", {"W", "H"}, "scale to W x H pixels (resampled; --bicubic for bicubic)",
         [](Picture& p, const OperationOptions& o) {
             const int w = integerArgument(o, 0, 1, 25000);
             const int h = integerArgument(o, 1, 1, 25000);
             imaging::sizePicture(p, w, h, o.bicubic ? imaging::SizeBicubic : imaging::SizeResample);
         }},
        {"rotate", {"HUNDREDTHS"},
         "turn clockwise by hundredths of a degree (negative: anticlockwise); the canvas grows "
         "unless --no-resize; corners take --fill RRGGBB (default FFFFFF)",
         [](Picture& p, const OperationOptions& o) {
             imaging::rotatePicture(p, integerArgument(o, 0, -3600000, 3600000), !o.noResize, o.fill);
         }},
        {"flip", {}, "top row to bottom",
         [](Picture& p, const OperationOptions&) { imaging::flipPicture(p); }},
        {"reverse", {}, "mirror left to right",
         [](Picture& p, const OperationOptions&) { imaging::reversePicture(p); }},
        {"balance", {"R", "G", "B"}, "multiply red, green and blue by R, G, B percent (0..100)",
         [](Picture& p, const OperationOptions& o) {
             imaging::BalanceFactors f;
             f.red[0] = integerArgument(o, 0, 0, 100) / 100.0;
             f.green[1] = integerArgument(o, 1, 0, 100) / 100.0;
             f.blue[2] = integerArgument(o, 2, 0, 100) / 100.0;
             imaging::balanceColors(p, f);
         }},
        {"grayscale", {}, "grey levels, 8 bits per pixel",
         [](Picture& p, const OperationOptions&) { imaging::grayScale(p); }},
        {"sharpen", {"AMOUNT"}, "sharpen (positive) or soften (negative), -1000..1000",
         [](Picture& p, const OperationOptions& o) {
             imaging::sharpenPicture(p, integerArgument(o, 0, -1000, 1000));
         }},
        {"crop", {"X", "Y", "W", "H"},
         "keep the W x H rectangle at X, Y; with --angle DEG the rectangle is turned clockwise "
         "about its centre and resampled upright (parts outside the picture become white)",
         [](Picture& p, const OperationOptions& o) {
             const int x = integerArgument(o, 0, -25000, 25000);
             const int y = integerArgument(o, 1, -25000, 25000);
             const int w = integerArgument(o, 2, 1, 25000);
             const int h = integerArgument(o, 3, 1, 25000);
             if (o.angle == 0.0)
                 p = imaging::cutRectangle(p, QRect(x, y, w, h));
             else
                 p = imaging::cutRotated(p, QRectF(x, y, w, h), o.angle);
         }},
        {"perspective", {"X1", "Y1", "X2", "Y2", "X3", "Y3", "X4", "Y4"},
         "map the quadrilateral top-left, top-right, bottom-right, bottom-left onto an upright "
         "picture sized by its longer edges",
         [](Picture& p, const OperationOptions& o) {
             imaging::Quad quad;
             for (int i = 0; i < 4; ++i)
                 quad[i] = QPointF(realArgument(o, 2 * i), realArgument(o, 2 * i + 1));
             if (!imaging::isConvexQuad(quad))
                 throw std::invalid_argument("the four corners do not form a convex quadrilateral");
             p = imaging::cutPerspective(p, quad);
         }},
        {"blur", {"RADIUS"}, "Gaussian blur, radius 0..200",
         [](Picture& p, const OperationOptions& o) {
             imaging::gaussianBlur(p, integerArgument(o, 0, 0, 200));
         }},
        {"redeye", {"X", "Y", "W", "H"},
         "recolour the red pixels of the W x H rectangle at X, Y as the editor's red-eye mode does: "
         "--eye 0..5 (0 black pupil, 1 blue, 2 green, 3 grey, 4 brown, 5 blue-green; default 0), "
         "--threshold 80..180 (default 143; larger takes more pixels), --lightness 75..100 "
         "(default 95; the black pupil is drawn 20 darker)",
         [](Picture& p, const OperationOptions& o) {
             const QRect area(integerArgument(o, 0, 0, 25000), integerArgument(o, 1, 0, 25000),
                              integerArgument(o, 2, 1, 25000), integerArgument(o, 3, 1, 25000));
             imaging::removeRedEye(p, area, editor::redEyeSettingsFor(o.eye, o.threshold, o.lightness));
         }},
        {"colour", {"R", "G", "B"},
         "the adjustment dialog's colour correction: red, green and blue multiplied by R, G, B "
         "percent (10..100)",
         [](Picture& p, const OperationOptions& o) {
             effects::applyColourFactors(p, {integerArgument(o, 0, effects::kColourMinimum, effects::kColourMaximum),
                                             integerArgument(o, 1, effects::kColourMinimum, effects::kColourMaximum),
                                             integerArgument(o, 2, effects::kColourMinimum, effects::kColourMaximum)});
         }},
        {"sharpness", {"P"},
         "the adjustment dialog's sharpness slider P (-1000..1000): below 0 a Gaussian blur of "
         "radius round(-P / 5), from 0 sharpening with amount P",
         [](Picture& p, const OperationOptions& o) {
             effects::applySharpness(p, integerArgument(o, 0, effects::kSharpenMinimum, effects::kSharpenMaximum));
         }},
        {"shadow", {"RRGGBB"},
         "drop shadow 4 pixels right and down on a background of colour RRGGBB (the canvas "
         "grows by 4 pixels each way)",
         [](Picture& p, const OperationOptions& o) { p = editor::addDropShadow(p, colourArgument(o, 0)); }},
        {"manual", {"ENTRY", "VALUE"},
         "an effect of the manual effects list by its German name (\"Wirbel\", \"Mosaik\", ...) "
         "with VALUE in the entry's range; --extra N (1..300, default 1) is the lower bound of the "
         "colour bands and the divisor of \"Plasma\" (at least 10); --seed S for the noise",
         [](Picture& p, const OperationOptions& o) {
             const fx::ManualEffectEntry* entry = fx::findManualEffect(o.positional.at(0));
             if (!entry) {
                 QStringList names;
                 for (const fx::ManualEffectEntry& e : fx::manualEffectEntries())
                     names << QString::fromUtf8(e.name);
                 throw std::invalid_argument(QStringLiteral("'%1' is no entry of the list: %2")
                                                 .arg(o.positional.at(0), names.join(QStringLiteral(", ")))
                                                 .toStdString());
             }
             const int value = integerArgument(o, 1, entry->minimum, entry->maximum);
             const int extra = entry->effect == fx::ManualEffect::Plasma
                 ? std::max(o.extra, fx::kPlasmaLeastExtra)
                 : o.extra;
             p = fx::applyManualEffect(p, {entry->effect, value, extra, o.seed});
         }},
        {"adjust", {"BRIGHTNESS", "COLOUR", "CONTRAST"},
         "brightness and contrast -255..255, colour 0..500 (255 leaves the colours, 250 is the "
         "window's neutral position and desaturates very slightly)",
         [](Picture& p, const OperationOptions& o) {
             const int brightness = integerArgument(o, 0, -255, 255);
             const int colour = integerArgument(o, 1, 0, 500);
             const int contrast = integerArgument(o, 2, -255, 255);
             p = fx::applyAdjustments(p, {brightness, colour, contrast});
         }},
        {"autoimprove", {}, "the automatic improvement: colour boost 350 (shown as +100)",
         [](Picture& p, const OperationOptions&) { p = fx::applyAdjustments(p, fx::kAutoImproveValues); }},
    };
}

} // namespace

const std::vector<PictureOperation>& pictureOperations()
{
    static const std::vector<PictureOperation> operations = makeOperations();
    return operations;
}

const PictureOperation* findPictureOperation(const QString& name)
{
    for (const auto& op : pictureOperations())
        if (op.name == name)
            return &op;
    return nullptr;
}

} // namespace batch
