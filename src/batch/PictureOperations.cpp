#include "batch/PictureOperations.h"

#include "editor/DropShadow.h"
#include "imaging/Filters.h"
#include "imaging/Geometry.h"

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
        {"blur", {"RADIUS"}, "Gaussian blur, radius 0..200",
         [](Picture& p, const OperationOptions& o) {
             imaging::gaussianBlur(p, integerArgument(o, 0, 0, 200));
         }},
        {"shadow", {"RRGGBB"},
         "drop shadow 4 pixels right and down on a background of colour RRGGBB (the canvas "
         "grows by 4 pixels each way)",
         [](Picture& p, const OperationOptions& o) { p = editor::addDropShadow(p, colourArgument(o, 0)); }},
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
