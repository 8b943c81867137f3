#pragma once
// Pictures and judges shared by the codec tests.

#include "imaging/Codecs.h"

#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <cmath>
#include <cstdlib>
#include <random>

namespace codectest {

using imaging::Picture;

// Smooth gradients with a little noise, like a photo; the same seed gives the same picture.
inline Picture photoLike(int width, int height, unsigned seed = 1)
{
    Picture p(width, height, 24);
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> noise(-6, 6);
    for (int y = 0; y < height; ++y) {
        uchar* row = p.scanLine(y);
        for (int x = 0; x < width; ++x) {
            const double fx = double(x) / width, fy = double(y) / height;
            const int r = int(40 + 180 * fx + 20 * std::sin(fy * 9.0));
            const int g = int(60 + 150 * fy * (1 - fx) + 30 * std::cos(fx * 7.0));
            const int b = int(200 - 150 * fx * fy);
            row[3 * x + 0] = uchar(std::clamp(b + noise(rng), 0, 255));
            row[3 * x + 1] = uchar(std::clamp(g + noise(rng), 0, 255));
            row[3 * x + 2] = uchar(std::clamp(r + noise(rng), 0, 255));
        }
    }
    return p;
}

// Largest and mean absolute channel difference of two same-sized 24-bit pictures.
struct Difference {
    int largest = 0;
    double mean = 0.0;
};

inline Difference compare(const Picture& a, const Picture& b)
{
    Difference d;
    if (a.size() != b.size() || a.bitsPerPixel() != b.bitsPerPixel()) {
        d.largest = 256;
        d.mean = 256;
        return d;
    }
    double total = 0;
    const int rowBytes = a.width() * a.bytesPerPixel();
    for (int y = 0; y < a.height(); ++y) {
        const uchar* pa = a.scanLine(y);
        const uchar* pb = b.scanLine(y);
        for (int i = 0; i < rowBytes; ++i) {
            const int diff = std::abs(int(pa[i]) - int(pb[i]));
            d.largest = std::max(d.largest, diff);
            total += diff;
        }
    }
    d.mean = total / (double(rowBytes) * a.height());
    return d;
}

inline QString writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return QString();
    return path;
}

inline QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ImageMagick's reading of a file (first frame, flattened onto white) as a 24-bit picture;
// a null picture when ImageMagick is not there or fails.
inline Picture decodedByImageMagick(const QString& path, int width, int height)
{
    if (!testsupport::haveProgram("convert"))
        return Picture();
    QByteArray rgb;
    const QStringList args{"-quiet", path + "[0]", "-colorspace", "sRGB", "-background", "white",
                           "-flatten", "-depth", "8", "rgb:-"};
    if (testsupport::runProgram("convert", args, &rgb) != 0 || rgb.size() != qsizetype(width) * height * 3)
        return Picture();
    Picture p(width, height, 24);
    for (int y = 0; y < height; ++y) {
        uchar* row = p.scanLine(y);
        const auto* src = reinterpret_cast<const uchar*>(rgb.constData()) + qsizetype(y) * width * 3;
        for (int x = 0; x < width; ++x) {
            row[3 * x] = src[3 * x + 2];
            row[3 * x + 1] = src[3 * x + 1];
            row[3 * x + 2] = src[3 * x];
        }
    }
    return p;
}

// `identify -format` output for a file, trimmed; empty when identify is missing.
inline QString identify(const QString& path, const QString& format)
{
    QByteArray out;
    if (!testsupport::haveProgram("identify")
        || testsupport::runProgram("identify", {"-quiet", "-format", format, path + "[0]"}, &out) != 0)
        return QString();
    return QString::fromUtf8(out).trimmed();
}

} // namespace codectest
