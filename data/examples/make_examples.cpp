// Paints the example pictures of the first start: a landscape, a sunset, coloured shapes,
// a pattern (PNG) and a night sky (TIFF), 1600 x 1200 each.
//
//   make_examples OUTPUT_FOLDER

#include "imaging/Codecs.h"
#include "imaging/Picture.h"

#include <QDir>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

namespace {

constexpr int kWidth = 1600;
constexpr int kHeight = 1200;
constexpr double kPi = 3.14159265358979323846;

QImage canvas()
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

void verticalGradient(QPainter& p, const QRectF& area, const QGradientStops& stops)
{
    QLinearGradient g(area.topLeft(), area.bottomLeft());
    g.setStops(stops);
    p.fillRect(area, g);
}

// A hill line: the sum of a few sine waves above `base`.
QPainterPath hill(double base, double amplitude, double phase, double waves)
{
    QPainterPath path(QPointF(0, kHeight));
    for (int x = 0; x <= kWidth; x += 8) {
        const double t = double(x) / kWidth;
        const double y = base - amplitude * (0.6 * std::sin(2 * kPi * waves * t + phase)
                                             + 0.3 * std::sin(2 * kPi * waves * 2.3 * t + 1.7 * phase)
                                             + 0.1 * std::sin(2 * kPi * waves * 5.1 * t));
        path.lineTo(x, y);
    }
    path.lineTo(kWidth, kHeight);
    path.closeSubpath();
    return path;
}

QImage landscape()
{
    QImage image = canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    verticalGradient(p, QRectF(0, 0, kWidth, 760),
                     {{0.0, QColor(58, 123, 213)}, {0.7, QColor(150, 200, 240)}, {1.0, QColor(225, 238, 245)}});
    QRadialGradient sun(QPointF(1200, 230), 110);
    sun.setColorAt(0.0, QColor(255, 252, 225));
    sun.setColorAt(0.6, QColor(255, 236, 160));
    sun.setColorAt(1.0, QColor(255, 236, 160, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sun);
    p.drawEllipse(QPointF(1200, 230), 110, 110);
    // Clouds: clusters of soft white discs.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> spread(-90, 90);
    for (const QPointF centre : {QPointF(330, 170), QPointF(760, 110), QPointF(560, 300)}) {
        for (int i = 0; i < 9; ++i) {
            const QPointF c = centre + QPointF(spread(random), spread(random) / 4);
            p.setBrush(QColor(255, 255, 255, 170));
            p.drawEllipse(c, 70, 42);
        }
    }
    const QColor hills[] = {QColor(112, 146, 170), QColor(84, 140, 92), QColor(64, 118, 60), QColor(44, 94, 42)};
    const double bases[] = {640, 760, 880, 1010};
    for (int i = 0; i < 4; ++i) {
        p.setBrush(hills[i]);
        p.drawPath(hill(bases[i], 110.0 - i * 18, 0.9 * i + 0.4, 1.2 + 0.35 * i));
    }
    // A path winding down to the front.
    QPainterPath way(QPointF(720, kHeight));
    way.cubicTo(QPointF(760, 1100), QPointF(940, 1060), QPointF(880, 960));
    way.cubicTo(QPointF(840, 900), QPointF(900, 880), QPointF(930, 860));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(214, 196, 150), 26, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(way);
    return image;
}

QImage sunset()
{
    QImage image = canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double horizon = 760;
    verticalGradient(p, QRectF(0, 0, kWidth, horizon),
                     {{0.0, QColor(46, 32, 92)}, {0.45, QColor(196, 72, 96)}, {0.8, QColor(250, 150, 70)},
                      {1.0, QColor(255, 210, 120)}});
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 226, 150));
    p.drawEllipse(QPointF(800, horizon - 40), 150, 150);
    verticalGradient(p, QRectF(0, horizon, kWidth, kHeight - horizon),
                     {{0.0, QColor(200, 96, 80)}, {1.0, QColor(30, 26, 70)}});
    // The sun's reflection: short bright strokes, narrower towards the horizon.
    for (int row = 0; row < 40; ++row) {
        const double y = horizon + 8 + row * 11;
        const double half = 40 + row * 6 + 25 * std::sin(row * 1.3);
        QColor c(255, 214, 140, std::max(40, 220 - row * 4));
        p.setBrush(c);
        p.drawRoundedRect(QRectF(800 - half, y, 2 * half, 4), 2, 2);
    }
    // Distant islands.
    p.setBrush(QColor(36, 22, 50));
    QPainterPath islandArea;
    islandArea.addRect(0, 0, 560, horizon + 2);
    p.drawPath(hill(horizon + 2, 40, 2.0, 0.8).intersected(islandArea));
    p.fillRect(QRectF(0, horizon, kWidth, 2), QColor(36, 22, 50));
    return image;
}

QImage shapes()
{
    QImage image = canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    verticalGradient(p, QRectF(0, 0, kWidth, kHeight), {{0.0, QColor(250, 246, 236)}, {1.0, QColor(236, 228, 212)}});
    std::mt19937 random(11);
    std::uniform_real_distribution<double> x(0, kWidth), y(0, kHeight), size(60, 260), angle(0, 180);
    const QColor palette[] = {QColor(231, 76, 60), QColor(241, 196, 15), QColor(46, 204, 113),
                              QColor(52, 152, 219), QColor(155, 89, 182), QColor(230, 126, 34)};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 46; ++i) {
        QColor c = palette[i % 6];
        c.setAlpha(190);
        p.setBrush(c);
        const QPointF centre(x(random), y(random));
        const double s = size(random);
        p.save();
        p.translate(centre);
        p.rotate(angle(random));
        switch (i % 3) {
        case 0: p.drawEllipse(QPointF(0, 0), s / 2, s / 2); break;
        case 1: p.drawRoundedRect(QRectF(-s / 2, -s / 2, s, s), s / 8, s / 8); break;
        default: {
            QPolygonF triangle;
            for (int k = 0; k < 3; ++k)
                triangle << QPointF(s / 1.7 * std::cos(2 * kPi * k / 3), s / 1.7 * std::sin(2 * kPi * k / 3));
            p.drawPolygon(triangle);
        }
        }
        p.restore();
    }
    return image;
}

// A kaleidoscope: colour from angle and distance, computed row by row.
QImage pattern()
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    const double cx = kWidth / 2.0, cy = kHeight / 2.0;
    for (int row = 0; row < kHeight; ++row) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        for (int col = 0; col < kWidth; ++col) {
            const double dx = col - cx, dy = row - cy;
            const double r = std::sqrt(dx * dx + dy * dy) / 600.0;
            const double a = std::atan2(dy, dx);
            const double petals = std::cos(8 * a + 6 * r) * std::cos(14 * r);
            const double ring = 0.5 + 0.5 * std::sin(20 * r - 3 * std::cos(4 * a));
            const auto channel = [](double v) { return int(std::clamp(v, 0.0, 1.0) * 255.0 + 0.5); };
            line[col] = qRgb(channel(0.55 + 0.45 * petals * ring),
                             channel(0.35 + 0.35 * std::sin(3 * r + petals)),
                             channel(0.6 + 0.4 * std::cos(5 * r - a) * ring));
        }
    }
    return image;
}

QImage nightSky()
{
    QImage image = canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    verticalGradient(p, QRectF(0, 0, kWidth, kHeight),
                     {{0.0, QColor(6, 10, 34)}, {0.7, QColor(24, 40, 90)}, {1.0, QColor(60, 70, 120)}});
    std::mt19937 random(3);
    std::uniform_real_distribution<double> x(0, kWidth), y(0, 900), radius(0.6, 2.6), light(120, 255);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 900; ++i) {
        const int l = int(light(random));
        p.setBrush(QColor(l, l, std::min(255, l + 20)));
        p.drawEllipse(QPointF(x(random), y(random)), radius(random) / 1.5, radius(random) / 1.5);
    }
    QRadialGradient glow(QPointF(380, 260), 180);
    glow.setColorAt(0.0, QColor(255, 255, 230, 120));
    glow.setColorAt(1.0, QColor(255, 255, 230, 0));
    p.setBrush(glow);
    p.drawEllipse(QPointF(380, 260), 180, 180);
    p.setBrush(QColor(250, 248, 225));
    p.drawEllipse(QPointF(380, 260), 70, 70);
    p.setBrush(QColor(22, 26, 44));
    p.drawPath(hill(1000, 170, 0.3, 0.9));
    p.setBrush(QColor(12, 14, 26));
    p.drawPath(hill(1110, 90, 2.1, 1.6));
    return image;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_examples OUTPUT_FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "make_examples: cannot create %s\n", argv[1]);
        return 1;
    }
    const QDir out(folder);
    try {
        using imaging::Picture;
        constexpr int kQualityFactor = 4;
        imaging::savePicture(Picture::fromImage(landscape()), out.filePath("Landschaft.jpg"),
                             imaging::SaveJpeg, 24, kQualityFactor);
        imaging::savePicture(Picture::fromImage(sunset()), out.filePath("Sonnenuntergang.jpg"),
                             imaging::SaveJpeg, 24, kQualityFactor);
        imaging::savePicture(Picture::fromImage(shapes()), out.filePath("Formen.jpg"), imaging::SaveJpeg,
                             24, kQualityFactor);
        imaging::savePng(Picture::fromImage(pattern()), out.filePath("Muster.png"));
        imaging::savePicture(Picture::fromImage(nightSky()), out.filePath("Nachthimmel.tif"),
                             imaging::SaveTiffLzw, 24, kQualityFactor);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_examples: %s\n", e.what());
        return 1;
    }
    return 0;
}
