#include "batch/PictureOperations.h"

#include "editor/DropShadow.h"
#include "imaging/CropCut.h"
#include "imaging/Filters.h"
#include "imaging/Geometry.h"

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
