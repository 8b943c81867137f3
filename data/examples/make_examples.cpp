// Paints the example pictures of the first start, 1600 x 1200 each: landscapes by day, at sunset,
// at night and in each season, a mountain lake, a beach, a lighthouse, balloons, a city at dusk,
// coloured shapes and a pattern; most as JPEG, one PNG and one TIFF so every reader is shown.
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

// Every painter starts from this opaque white 1600 x 1200 RGB32 image, so any area a scene leaves
// unpainted stays white.
QImage canvas()
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// The gradient runs from the top edge of the area to its bottom edge, so stop 0.0 colours the top
// row and stop 1.0 the bottom row, whatever the area's height.
void verticalGradient(QPainter& p, const QRectF& area, const QGradientStops& stops)
{
    QLinearGradient g(area.topLeft(), area.bottomLeft());
    g.setStops(stops);
    p.fillRect(area, g);
}

// A hill line: the sum of a few sine waves above `base`.
QPainterPath hill(double base, double amplitude, double phase, double waves)
{
    // The path starts at the bottom-left corner, follows the crest left to right, then drops to
    // the bottom-right corner and closes. Filling it therefore covers everything below the crest
    // down to the picture's bottom edge.
    QPainterPath path(QPointF(0, kHeight));
    // The crest is sampled every 8 pixels, giving 201 points from x = 0 to x = 1600 inclusive.
    // Straight segments between samples are fine enough at this size.
    for (int x = 0; x <= kWidth; x += 8) {
        const double t = double(x) / kWidth;
        // The weights 0.6 + 0.3 + 0.1 sum to 1, so the crest always stays within base ± amplitude.
        // For example, base 640 and amplitude 110 keep it between 530 and 750. `waves` is the
        // number of periods of the main sine across the full width.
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
    // Sky covers only the top 760 rows; the hills drawn below cover the white beneath it.
    verticalGradient(p, QRectF(0, 0, kWidth, 760),
                     {{0.0, QColor(58, 123, 213)}, {0.7, QColor(150, 200, 240)}, {1.0, QColor(225, 238, 245)}});
    QRadialGradient sun(QPointF(1200, 230), 110);
    sun.setColorAt(0.0, QColor(255, 252, 225));
    sun.setColorAt(0.6, QColor(255, 236, 160));
    sun.setColorAt(1.0, QColor(255, 236, 160, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sun);
    // The sun is drawn with the same radius as its gradient, so the edge fades to full
    // transparency instead of showing a hard rim.
    p.drawEllipse(QPointF(1200, 230), 110, 110);
    // Clouds: clusters of soft white discs.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> spread(-90, 90);
    for (const QPointF centre : {QPointF(330, 170), QPointF(760, 110), QPointF(560, 300)}) {
        for (int i = 0; i < 9; ++i) {
            // Vertical scatter is a quarter of the horizontal (±22.5 against ±90), which flattens
            // each cluster into a band.
            const QPointF c = centre + QPointF(spread(random), spread(random) / 4);
            p.setBrush(QColor(255, 255, 255, 170));
            p.drawEllipse(c, 70, 42);
        }
    }
    const QColor hills[] = {QColor(112, 146, 170), QColor(84, 140, 92), QColor(64, 118, 60), QColor(44, 94, 42)};
    const double bases[] = {640, 760, 880, 1010};
    // Hills are painted back to front, and each nearer hill covers the lower part of the one
    // behind. Layer by layer the base moves down (640 to 1010), the amplitude shrinks by 18 (110
    // to 56), and the waves grow by 0.35 (1.2 to 2.25).
    for (int i = 0; i < 4; ++i) {
        p.setBrush(hills[i]);
        p.drawPath(hill(bases[i], 110.0 - i * 18, 0.9 * i + 0.4, 1.2 + 0.35 * i));
    }
    // A path winding down to the front.
    QPainterPath way(QPointF(720, kHeight));
    // The two cubic segments run from the bottom edge at x = 720 up to (930, 860). With a 26-pixel
    // round-capped stroke and no brush, the path is drawn as a line, not a filled shape.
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
    // The sun's centre sits 40 pixels above the horizon with radius 150. Its lower part is painted
    // over by the water gradient drawn next, so only a half-set disc remains.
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
    // Clipping the hill to the rectangle from x = 0 to 560, above the horizon line, keeps only a
    // low island silhouette at the left. Without it, the hill would fill the water down to the
    // bottom.
    islandArea.addRect(0, 0, 560, horizon + 2);
    p.drawPath(hill(horizon + 2, 40, 2.0, 0.8).intersected(islandArea));
    // A 2-pixel strip in the island colour marks the horizon across the full width and hides the
    // seam between the sky and water gradients.
    p.fillRect(QRectF(0, horizon, kWidth, 2), QColor(36, 22, 50));
    return image;
}

QImage shapes()
{
    QImage image = canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    verticalGradient(p, QRectF(0, 0, kWidth, kHeight), {{0.0, QColor(250, 246, 236)}, {1.0, QColor(236, 228, 212)}});
    // With seed 11, the 46 shapes land in the same places each run. Four values are drawn per
    // shape, in the order centre x, centre y, size, angle.
    std::mt19937 random(11);
    std::uniform_real_distribution<double> x(0, kWidth), y(0, kHeight), size(60, 260), angle(0, 180);
    const QColor palette[] = {QColor(231, 76, 60), QColor(241, 196, 15), QColor(46, 204, 113),
                              QColor(52, 152, 219), QColor(155, 89, 182), QColor(230, 126, 34)};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 46; ++i) {
        // Colour cycles with i % 6 and kind with i % 3. Because 6 is a multiple of 3, each colour
        // always gets the same kind: palette entries 0 and 3 become circles, 1 and 4 rounded
        // squares, and 2 and 5 triangles.
        QColor c = palette[i % 6];
        c.setAlpha(190);
        p.setBrush(c);
        const QPointF centre(x(random), y(random));
        const double s = size(random);
        // Translating to the centre and rotating there turns each shape about its own centre.
        // save/restore undoes the transform before the next shape.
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
    // No fill is needed here because the loop below writes every pixel of every row.
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    const double cx = kWidth / 2.0, cy = kHeight / 2.0;
    for (int row = 0; row < kHeight; ++row) {
        // With Format_RGB32, each scan line is a row of 32-bit QRgb values. Writing through the
        // pointer avoids a setPixel call per pixel across 1.92 million pixels.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        for (int col = 0; col < kWidth; ++col) {
            const double dx = col - cx, dy = row - cy;
            // The distance is scaled by 600, so r is 1 at 600 pixels from the centre and about
            // 1.67 at the corners (√(800² + 600²) = 1000).
            const double r = std::sqrt(dx * dx + dy * dy) / 600.0;
            const double a = std::atan2(dy, dx);
            const double petals = std::cos(8 * a + 6 * r) * std::cos(14 * r);
            const double ring = 0.5 + 0.5 * std::sin(20 * r - 3 * std::cos(4 * a));
            // Each channel is clamped to 0..1 and rounded to 0..255. For example, 0.5 gives 127.5
            // + 0.5 = 128 after truncation, and anything over 1 gives 255.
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
    // Stars are placed only in the top 900 rows. The hills drawn afterwards cover most of the
    // lower band.
    std::uniform_real_distribution<double> x(0, kWidth), y(0, 900), radius(0.6, 2.6), light(120, 255);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 900; ++i) {
        const int l = int(light(random));
        // The blue channel is 20 above red and green, capped at 255, which tints the brighter
        // stars slightly blue.
        p.setBrush(QColor(l, l, std::min(255, l + 20)));
        // Each radius call draws a fresh value, so the two radii differ and many stars come out as
        // small ovals of roughly 0.4 to 1.7 pixels.
        p.drawEllipse(QPointF(x(random), y(random)), radius(random) / 1.5, radius(random) / 1.5);
    }
    QRadialGradient glow(QPointF(380, 260), 180);
    glow.setColorAt(0.0, QColor(255, 255, 230, 120));
    glow.setColorAt(1.0, QColor(255, 255, 230, 0));
    p.setBrush(glow);
    // The moon's glow is painted first and the solid disc of radius 70 over it, so the halo shows
    // only outside the disc.
    p.drawEllipse(QPointF(380, 260), 180, 180);
    p.setBrush(QColor(250, 248, 225));
    p.drawEllipse(QPointF(380, 260), 70, 70);
    p.setBrush(QColor(22, 26, 44));
    // The far hill's crest lies between 830 and 1170. The nearer, darker hill, with crest between
    // 1020 and 1200, is drawn after it so it overlaps.
    p.drawPath(hill(1000, 170, 0.3, 0.9));
    p.setBrush(QColor(12, 14, 26));
    p.drawPath(hill(1110, 90, 2.1, 1.6));
    return image;
}

QImage mountainLake()
{
    QImage image = canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double shore = 700;
    verticalGradient(p, QRectF(0, 0, kWidth, shore),
                     {{0.0, QColor(90, 150, 220)}, {1.0, QColor(200, 225, 245)}});
    // Peaks with snow caps, drawn once upright and once mirrored into the water.
    const auto peaks = [&](bool mirrored) {
        const double sign = mirrored ? -1 : 1;
        const struct { double x, height, half; QColor rock; } rows[] = {
            {380, 420, 360, QColor(110, 120, 140)}, {900, 520, 420, QColor(96, 104, 126)},
            {1350, 380, 330, QColor(120, 128, 148)}};
        for (const auto& peak : rows) {
            QPolygonF mountain{QPointF(peak.x - peak.half, shore), QPointF(peak.x, shore - sign * peak.height),
                               QPointF(peak.x + peak.half, shore)};
            // The snow cap reuses the apex and reaches down to 72% of the peak's height, with 28%
            // of the base half-width. It is a smaller triangle, similar to the mountain and drawn
            // on top of it.
            QPolygonF snow{QPointF(peak.x - peak.half * 0.28, shore - sign * peak.height * 0.72),
                           QPointF(peak.x, shore - sign * peak.height),
                           QPointF(peak.x + peak.half * 0.28, shore - sign * peak.height * 0.72)};
            QColor rock = peak.rock;
            QColor white(248, 250, 255);
            if (mirrored) {
                // Reflections are darker rock and grey-blue snow. Combined with the 0.55 opacity
                // set by the caller, they read as seen through water.
                rock = rock.darker(125);
                white = QColor(190, 205, 225);
            }
            p.setBrush(rock);
            p.drawPolygon(mountain);
            p.setBrush(white);
            p.drawPolygon(snow);
        }
    };
    p.setPen(Qt::NoPen);
    peaks(false);
    // The water gradient must come after the upright peaks and before the mirrored ones. The
    // mirrored peaks are then blended over the water instead of being hidden by it.
    verticalGradient(p, QRectF(0, shore, kWidth, kHeight - shore),
                     {{0.0, QColor(70, 120, 170)}, {1.0, QColor(24, 60, 96)}});
    p.save();
    p.setOpacity(0.55);
    // The tallest mirrored apex reaches 700 + 520 = 1220, past the bottom edge, where painting is
    // clipped to the image.
    peaks(true);
    p.restore();
    // Ripples across the reflection.
    std::mt19937 random(5);
    // Ripples start at least 10 pixels below the shore, so none cross the shore line itself.
    std::uniform_real_distribution<double> x(0, kWidth), y(shore + 10, kHeight), length(40, 180);
    p.setPen(QPen(QColor(220, 235, 250, 90), 2));
    for (int i = 0; i < 140; ++i) {
        const double left = x(random), row = y(random);
        p.drawLine(QPointF(left, row), QPointF(left + length(random), row));
    }
    // Fir trees on the shore.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 70, 40));
    for (int i = 0; i < 28; ++i) {
        // Trees stand 58 pixels apart from x = 10 to 1576. Their heights come from i·37 mod 50,
        // giving 60..109 without random numbers, and their bases reach 6 pixels into the water to
        // hide the seam.
        const double base = i * 58.0 + 10, high = 60 + (i * 37 % 50);
        p.drawPolygon(QPolygonF{QPointF(base - 18, shore + 6), QPointF(base, shore - high), QPointF(base + 18, shore + 6)});
    }
    return image;
}

QImage flowerMeadow()
{
    QImage image = canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    verticalGradient(p, QRectF(0, 0, kWidth, 640), {{0.0, QColor(120, 180, 240)}, {1.0, QColor(210, 232, 248)}});
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 170, 90));
    p.drawPath(hill(560, 60, 1.1, 0.7));
    // The meadow gradient starts at y = 600, above the far hill's lowest dips, so the hill shows
    // only where its crest rises above that line.
    verticalGradient(p, QRectF(0, 600, kWidth, kHeight - 600), {{0.0, QColor(110, 170, 70)}, {1.0, QColor(50, 120, 40)}});
    std::mt19937 random(17);
    std::uniform_real_distribution<double> x(0, kWidth), unit(0, 1);
    const QColor blossoms[] = {QColor(230, 60, 70), QColor(250, 210, 40), QColor(245, 245, 250),
                               QColor(170, 90, 200), QColor(250, 140, 60)};
    // Far flowers small and dense, near ones large: the size grows with the row.
    for (int i = 0; i < 420; ++i) {
        const double depth = unit(random);
        // Squaring `depth` makes small values more likely. Most flowers therefore fall near the
        // far edge at y = 560 with radius near 4, and only a few reach y = 1200 with radius 30.
        // For depth 0.5, row = 720 and r = 10.5.
        const double row = 560 + depth * depth * 640;
        const double r = 4 + depth * depth * 26;
        const QPointF centre(x(random), row);
        // Stem width scales with the flower but never drops below one pixel. The stem hangs 2.5
        // radii below the blossom's centre.
        p.setPen(QPen(QColor(40, 110, 40), std::max(1.0, r / 6)));
        p.drawLine(centre, centre + QPointF(0, r * 2.5));
        p.setPen(Qt::NoPen);
        p.setBrush(blossoms[i % 5]);
        for (int k = 0; k < 5; ++k) {
            // Five petals sit 72° apart at 0.6·r from the centre. Adding `depth` turns each
            // flower's petal ring by a different amount.
            const double a = 2 * kPi * k / 5 + depth;
            p.drawEllipse(centre + QPointF(std::cos(a), std::sin(a)) * r * 0.6, r * 0.5, r * 0.5);
        }
        p.setBrush(QColor(250, 200, 40));
        p.drawEllipse(centre, r * 0.3, r * 0.3);
    }
    return image;
}

QImage beach()
{
    QImage image = canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    verticalGradient(p, QRectF(0, 0, kWidth, 560), {{0.0, QColor(30, 140, 220)}, {1.0, QColor(170, 220, 245)}});
    verticalGradient(p, QRectF(0, 560, kWidth, 260), {{0.0, QColor(20, 110, 170)}, {1.0, QColor(40, 190, 200)}});
    p.setPen(Qt::NoPen);
    QPainterPath sand(QPointF(0, kHeight));
    sand.lineTo(0, 860);
    // The sand's top edge runs from y = 860 at the left to 820 at the right, over the sea band
    // that ends at 820.
    sand.cubicTo(QPointF(500, 800), QPointF(1000, 900), QPointF(kWidth, 820));
    sand.lineTo(kWidth, kHeight);
    sand.closeSubpath();
    QLinearGradient sandColour(0, 800, 0, kHeight);
    sandColour.setColorAt(0.0, QColor(240, 222, 176));
    sandColour.setColorAt(1.0, QColor(214, 186, 130));
    p.setBrush(sandColour);
    p.drawPath(sand);
    // Foam along the water line.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 200), 10, Qt::SolidLine, Qt::RoundCap));
    // The foam line copies the sand curve 8 pixels higher, so the 10-pixel white stroke straddles
    // the water's edge.
    QPainterPath foam(QPointF(0, 852));
    foam.cubicTo(QPointF(500, 792), QPointF(1000, 892), QPointF(kWidth, 812));
    p.drawPath(foam);
    // A palm: a curved trunk and fronds.
    p.setPen(QPen(QColor(120, 86, 50), 30, Qt::SolidLine, Qt::RoundCap));
    QPainterPath trunk(QPointF(1280, 1120));
    trunk.cubicTo(QPointF(1250, 800), QPointF(1180, 560), QPointF(1080, 400));
    p.drawPath(trunk);
    p.setPen(QPen(QColor(40, 130, 60), 22, Qt::SolidLine, Qt::RoundCap));
    for (int k = 0; k < 7; ++k) {
        // The seven frond angles run from 0.05π to 0.95π in steps of 0.15π. For k = 0, the tip
        // lands near (784, 501) with its control point near (932, 350), so the frond bows upward
        // before drooping.
        const double a = kPi * (0.05 + k * 0.15);
        const QPointF tip = QPointF(1080, 400) + QPointF(std::cos(a + kPi) * 300, -std::sin(a) * 120 + 120);
        QPainterPath frond(QPointF(1080, 400));
        frond.quadTo(QPointF(1080, 300) + (tip - QPointF(1080, 400)) * 0.5, tip);
        p.drawPath(frond);
    }
    // Sailing boat on the horizon.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 250, 250));
    // The sail is a right triangle standing on the hull's top edge at y = 540. The hull is 110 ×
    // 14 beneath it.
    p.drawPolygon(QPolygonF{QPointF(400, 540), QPointF(400, 430), QPointF(460, 540)});
    p.setBrush(QColor(150, 40, 40));
    p.drawRect(QRectF(370, 540, 110, 14));
    return image;
}

QImage autumnForest()
{
    QImage image = canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    verticalGradient(p, QRectF(0, 0, kWidth, kHeight), {{0.0, QColor(250, 220, 160)}, {0.6, QColor(230, 170, 110)}, {1.0, QColor(140, 90, 50)}});
    std::mt19937 random(23);
    std::uniform_real_distribution<double> jitter(-1, 1);
    const QColor leaves[] = {QColor(200, 70, 30), QColor(230, 140, 30), QColor(240, 190, 60), QColor(170, 50, 40),
                             QColor(140, 120, 40)};
    p.setPen(Qt::NoPen);
    // Three rows of trees, the far ones paler.
    for (int layer = 0; layer < 3; ++layer) {
        // The layers go from far to near: ground at 760, 910 and 1060; scale 0.6, 0.95 and 1.3;
        // tree counts 9, 7 and 5. The far layer is drawn first, so nearer trees cover it.
        const double ground = 760 + layer * 150;
        const double scale = 0.6 + layer * 0.35;
        for (int i = 0; i < 9 - layer * 2; ++i) {
            // Trees sit at the centres of equal slots across the width, jittered by up to ±60
            // pixels. With 9 trees, slot centres fall every 177.8 pixels from x ≈ 89.
            const double x = (i + 0.5) * kWidth / (9 - layer * 2) + jitter(random) * 60;
            const double trunkHeight = 260 * scale;
            QColor bark(80, 52, 34);
            // Only the far layer gets lighter bark and leaves, which makes the back row look paler
            // through haze.
            p.setBrush(layer == 0 ? bark.lighter(150) : bark);
            p.drawRect(QRectF(x - 12 * scale, ground - trunkHeight, 24 * scale, trunkHeight));
            for (int k = 0; k < 14; ++k) {
                QColor leaf = leaves[(i + k) % 5];
                if (layer == 0)
                    leaf = leaf.lighter(135);
                leaf.setAlpha(220);
                p.setBrush(leaf);
                // Each crown is 14 semi-transparent ellipses scattered around the trunk top,
                // within ±110·scale horizontally and ±90·scale vertically.
                const QPointF c(x + jitter(random) * 110 * scale, ground - trunkHeight - jitter(random) * 90 * scale);
                p.drawEllipse(c, 80 * scale, 64 * scale);
            }
        }
    }
    // Fallen leaves on the path.
    for (int i = 0; i < 260; ++i) {
        p.setBrush(leaves[i % 5]);
        // Fallen leaves use fmod instead of the random engine. x steps by 97 and wraps at the
        // width, and y stays in 1080..1199, so the strip looks scattered but is fixed.
        const QPointF c(std::fmod(i * 97.0, kWidth), 1080 + std::fmod(i * 53.0, 120));
        p.drawEllipse(c, 9, 5);
    }
    return image;
}

QImage winterEvening()
{
    QImage image = canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    verticalGradient(p, QRectF(0, 0, kWidth, kHeight), {{0.0, QColor(30, 40, 90)}, {0.6, QColor(110, 110, 170)}, {1.0, QColor(190, 180, 210)}});
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 240, 250));
    p.drawPath(hill(820, 70, 0.7, 0.6));
    p.setBrush(QColor(250, 252, 255));
    p.drawPath(hill(960, 50, 2.2, 1.1));
    // A cabin with lit windows.
    p.setBrush(QColor(110, 60, 40));
    // The roof is drawn after the walls and overlaps them by 10 pixels at y = 700–710. It is also
    // 30 pixels wider on each side, so it reads as eaves.
    p.drawRect(QRectF(620, 700, 360, 220));
    p.setBrush(QColor(250, 252, 255));
    p.drawPolygon(QPolygonF{QPointF(590, 710), QPointF(800, 560), QPointF(1010, 710)});
    p.setBrush(QColor(255, 210, 110));
    p.drawRect(QRectF(670, 760, 70, 60));
    p.drawRect(QRectF(860, 760, 70, 60));
    QRadialGradient glow(QPointF(800, 790), 260);
    glow.setColorAt(0.0, QColor(255, 200, 100, 90));
    glow.setColorAt(1.0, QColor(255, 200, 100, 0));
    p.setBrush(glow);
    // The glow is drawn after the windows, so its warm transparent disc tints both the cabin and
    // the snow around it.
    p.drawEllipse(QPointF(800, 790), 260, 260);
    // Snowfall.
    std::mt19937 random(29);
    std::uniform_real_distribution<double> x(0, kWidth), y(0, kHeight), r(1.5, 5);
    p.setBrush(QColor(255, 255, 255, 210));
    // Snow is painted last, so flakes fall in front of the cabin and hills. Each flake draws two
    // radii between 1.5 and 5, so many are slightly oval.
    for (int i = 0; i < 700; ++i)
        p.drawEllipse(QPointF(x(random), y(random)), r(random), r(random));
    return image;
}

QImage balloons()
{
    QImage image = canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    verticalGradient(p, QRectF(0, 0, kWidth, kHeight), {{0.0, QColor(70, 150, 230)}, {0.8, QColor(250, 210, 170)}, {1.0, QColor(240, 180, 140)}});
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 120, 80));
    p.drawPath(hill(1080, 60, 0.4, 0.8));
    const struct { QPointF centre; double radius; QColor a, b; } rows[] = {
        {{420, 420}, 170, QColor(230, 60, 60), QColor(250, 210, 50)},
        {{980, 300}, 120, QColor(60, 120, 220), QColor(250, 250, 250)},
        {{1300, 600}, 90, QColor(60, 180, 110), QColor(250, 140, 40)},
        {{760, 760}, 60, QColor(170, 70, 190), QColor(250, 230, 90)}};
    for (const auto& balloon : rows) {
        const QPointF c = balloon.centre;
        const double r = balloon.radius;
        QPainterPath envelope;
        // The envelope starts at the lower-left mouth point (−0.35r, 1.05r), bulges out to the
        // left, passes over the top at −1.1r and comes down the right side to the mirrored mouth
        // point. closeSubpath then draws the flat mouth.
        envelope.moveTo(c + QPointF(-r * 0.35, r * 1.05));
        envelope.cubicTo(c + QPointF(-r * 1.3, r * 0.2), c + QPointF(-r * 1.0, -r * 1.1), c + QPointF(0, -r * 1.1));
        envelope.cubicTo(c + QPointF(r * 1.0, -r * 1.1), c + QPointF(r * 1.3, r * 0.2), c + QPointF(r * 0.35, r * 1.05));
        envelope.closeSubpath();
        p.setBrush(balloon.a);
        p.drawPath(envelope);
        // Stripes: the envelope clipped to narrow vertical bands.
        p.save();
        // The clip confines the stripes to the envelope, and restore removes it again so the ropes
        // and basket are not clipped.
        p.setClipPath(envelope);
        p.setBrush(balloon.b);
        // k = −2, 0 and 2 place three stripes at −0.64r, 0 and +0.64r. Each is a tall ellipse
        // 0.24r wide and 2.6r high, cut off by the clip.
        for (int k = -2; k <= 2; k += 2)
            p.drawEllipse(QPointF(c.x() + k * r * 0.32, c.y()), r * 0.12, r * 1.3);
        p.restore();
        p.setPen(QPen(QColor(60, 40, 30), std::max(1.0, r / 50)));
        // The ropes run from the mouth corners inward to the basket's top corners at 1.45r below
        // the centre.
        p.drawLine(c + QPointF(-r * 0.35, r * 1.05), c + QPointF(-r * 0.18, r * 1.45));
        p.drawLine(c + QPointF(r * 0.35, r * 1.05), c + QPointF(r * 0.18, r * 1.45));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(130, 90, 50));
        // The basket is 0.4r × 0.3r. For the largest balloon, with r = 170 at (420, 420), it is 68
        // × 51 and starts at y = 666.5.
        p.drawRect(QRectF(c.x() - r * 0.2, c.y() + r * 1.45, r * 0.4, r * 0.3));
    }
    return image;
}

QImage lighthouse()
{
    QImage image = canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    verticalGradient(p, QRectF(0, 0, kWidth, 700), {{0.0, QColor(250, 180, 120)}, {1.0, QColor(255, 230, 190)}});
    verticalGradient(p, QRectF(0, 700, kWidth, kHeight - 700), {{0.0, QColor(70, 110, 150)}, {1.0, QColor(30, 60, 90)}});
    p.setPen(Qt::NoPen);
    // Rocks.
    p.setBrush(QColor(70, 64, 60));
    p.drawPolygon(QPolygonF{QPointF(800, kHeight), QPointF(860, 820), QPointF(980, 760), QPointF(1140, 770),
                            QPointF(1280, 860), QPointF(1400, kHeight)});
    // The tower in red and white bands, narrower at the top.
    const double bottom = 790, top = 300, lower = 70, upper = 48, middle = 1060;
    // The tower from y = 790 to 300 is split into six bands of about 81.7 pixels each. Each band
    // is a trapezoid whose half-width shrinks linearly from 70 to 48, with even bands red,
    // starting at the bottom.
    for (int band = 0; band < 6; ++band) {
        const double y0 = bottom - (bottom - top) * band / 6, y1 = bottom - (bottom - top) * (band + 1) / 6;
        const double w0 = lower - (lower - upper) * band / 6, w1 = lower - (lower - upper) * (band + 1) / 6;
        p.setBrush(band % 2 == 0 ? QColor(200, 40, 40) : QColor(250, 250, 245));
        p.drawPolygon(QPolygonF{QPointF(middle - w0, y0), QPointF(middle - w1, y1), QPointF(middle + w1, y1),
                                QPointF(middle + w0, y0)});
    }
    p.setBrush(QColor(40, 40, 40));
    // The gallery sits directly on the tower's top at y = 300, the lamp room above it from 220 to
    // 286, and the roof's apex at y = 170.
    p.drawRect(QRectF(middle - 60, top - 14, 120, 14));
    p.setBrush(QColor(255, 240, 160));
    p.drawRect(QRectF(middle - 36, top - 80, 72, 66));
    p.setBrush(QColor(40, 40, 40));
    p.drawPolygon(QPolygonF{QPointF(middle - 46, top - 80), QPointF(middle, top - 130), QPointF(middle + 46, top - 80)});
    // The beam, fading away to the left.
    QLinearGradient beam(QPointF(middle, top - 47), QPointF(100, top - 120));
    beam.setColorAt(0.0, QColor(255, 250, 200, 160));
    beam.setColorAt(1.0, QColor(255, 250, 200, 0));
    p.setBrush(beam);
    p.drawPolygon(QPolygonF{QPointF(middle - 36, top - 60), QPointF(100, top - 220), QPointF(100, top - 10)});
    // Gulls.
    p.setPen(QPen(QColor(60, 50, 50), 4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Each gull is two quadratic arcs meeting at the given point, 60 pixels from wing tip to wing
    // tip.
    for (const QPointF gull : {QPointF(420, 260), QPointF(520, 200), QPointF(600, 300)}) {
        QPainterPath wings(gull + QPointF(-30, 0));
        wings.quadTo(gull + QPointF(-15, -18), gull);
        wings.quadTo(gull + QPointF(15, -18), gull + QPointF(30, 0));
        p.drawPath(wings);
    }
    return image;
}

QImage cityAtDusk()
{
    QImage image = canvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    verticalGradient(p, QRectF(0, 0, kWidth, kHeight), {{0.0, QColor(20, 30, 80)}, {0.55, QColor(120, 70, 140)}, {0.85, QColor(250, 140, 90)}, {1.0, QColor(40, 30, 50)}});
    std::mt19937 random(31);
    // Every lot of four or more windows draws from the same engine. The far row draws no `lit`
    // values, so its layout is fixed, while the near row's depends on how many windows come before
    // each building.
    std::uniform_int_distribution<int> width(70, 170), height(250, 760), lit(0, 99);
    p.setPen(Qt::NoPen);
    // Two rows of buildings; the far row lighter and without windows.
    for (int row = 0; row < 2; ++row) {
        // Both rows start left of the picture so the first building covers the left edge. The loop
        // ends only once x passes the width, so the last building may run past the right edge.
        double x = row == 0 ? -40 : -10;
        while (x < kWidth) {
            // h is stored as an int, so the far row's 0.8 factor truncates. For example, a drawn
            // 501 becomes 400.
            const int w = width(random), h = height(random) * (row == 0 ? 0.8 : 1.0);
            // Each building extends 80 pixels below the visible base line to the bottom edge. The
            // river band painted later covers that strip.
            const QRectF building(x, kHeight - 80 - h, w, h + 80);
            p.setBrush(row == 0 ? QColor(70, 60, 100) : QColor(28, 26, 44));
            p.drawRect(building);
            if (row == 1) {
                // Windows are tested on a 26 × 34 grid inside the building, 20 pixels below its
                // top and ending above y = 1100. Each window is lit when a 0..99 draw is below 45,
                // which is a 45% chance.
                for (double wy = building.top() + 20; wy < kHeight - 100; wy += 34)
                    for (double wx = building.left() + 12; wx < building.right() - 20; wx += 26)
                        if (lit(random) < 45) {
                            p.setBrush(QColor(255, 214, 120));
                            p.drawRect(QRectF(wx, wy, 12, 16));
                        }
            }
            x += w + (row == 0 ? 10 : 6);
        }
    }
    // The river in front with the lights' reflections.
    verticalGradient(p, QRectF(0, kHeight - 80, kWidth, 80), {{0.0, QColor(40, 36, 70)}, {1.0, QColor(16, 16, 30)}});
    p.setBrush(QColor(255, 214, 120, 120));
    for (int i = 0; i < 90; ++i)
        p.drawRect(QRectF(std::fmod(i * 131.0, kWidth), kHeight - 70 + (i % 7) * 9, 26, 3));
    return image;
}

} // namespace

int main(int argc, char* argv[])
{
    // Exit status 2 marks a wrong argument count. Status 1 marks a folder that cannot be created
    // or a failure while painting or saving.
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_examples OUTPUT_FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    // mkpath also creates missing parent folders, and it succeeds when the folder already exists.
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "make_examples: cannot create %s\n", argv[1]);
        return 1;
    }
    const QDir out(folder);
    try {
        using imaging::Picture;
        constexpr int kQualityFactor = 4;
        // Each entry pairs an output file name with the function that paints it. All ten are saved
        // with the same JPEG settings in the loop below.
        const struct {
            const char* name;
            QImage (*paint)();
        } jpegs[] = {{"Landschaft.jpg", landscape},     {"Sonnenuntergang.jpg", sunset}, {"Formen.jpg", shapes},
                     {"Bergsee.jpg", mountainLake},     {"Blumenwiese.jpg", flowerMeadow}, {"Strand.jpg", beach},
                     {"Herbstwald.jpg", autumnForest}, {"Winterabend.jpg", winterEvening},
                     {"Ballonfahrt.jpg", balloons},     {"Stadt.jpg", cityAtDusk}};
        // Pictures are painted and saved one at a time. When a save throws, the files written
        // before it stay in the folder and the remaining ones are not made.
        for (const auto& example : jpegs)
            imaging::savePicture(Picture::fromImage(example.paint()), out.filePath(QLatin1String(example.name)),
                                 imaging::SaveJpeg, 24, kQualityFactor);
        // The pattern and the lighthouse go to PNG and the night sky to LZW-compressed TIFF, so
        // the set covers all three formats.
        imaging::savePng(Picture::fromImage(pattern()), out.filePath("Muster.png"));
        imaging::savePng(Picture::fromImage(lighthouse()), out.filePath("Leuchtturm.png"));
        imaging::savePicture(Picture::fromImage(nightSky()), out.filePath("Nachthimmel.tif"),
                             imaging::SaveTiffLzw, 24, kQualityFactor);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_examples: %s\n", e.what());
        return 1;
    }
    return 0;
}
