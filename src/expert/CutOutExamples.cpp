/*
 * Paints the cut-out's example pictures with QPainter instead of loading them. It writes them once
 * into the user data folder, lists a folder's picture files, and loads the default background,
 * falling back to the painted one. Each scene is built in layers: a gradient sky over a gradient
 * ground, then filled hill outlines and shapes. finish turns each painted image into a 24-bit
 * Picture.
 */
#include "expert/CutOutExamples.h"

#include "imaging/Codecs.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace expert {
namespace {

// An opaque RGB32 image filled with one colour, which the scene painters draw over.
QImage canvas(int width, int height, QColor fill)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

// horizon is a fraction of the height: with 900 rows and 0.6, the sky fills rows 0..539 and the
// ground rows 540..899, and int() truncates the split row.
void skyAndGround(QPainter& p, QSize size, QColor skyTop, QColor skyBottom, QColor groundTop, QColor groundBottom,
                  double horizon)
{
    const int h = int(size.height() * horizon);
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, skyTop);
    sky.setColorAt(1, skyBottom);
    p.fillRect(QRect(0, 0, size.width(), h), sky);
    QLinearGradient ground(0, h, 0, size.height());
    ground.setColorAt(0, groundTop);
    ground.setColorAt(1, groundBottom);
    p.fillRect(QRect(0, h, size.width(), size.height() - h), ground);
}

// Traces the hill line from the product of a sine and a cosine of the relative x, so the factor
// stays between 0 and 1. The line therefore lies between level - height and level, both fractions
// of the picture height. The path closes along the bottom edge, so everything under the line is
// filled.
void hills(QPainter& p, QSize size, double level, double height, QColor colour, double phase)
{
    QPainterPath path(QPointF(0, size.height()));
    // Example: at 1200 wide, x runs 0, 8, ..., 1200. With 900 rows, level 0.62 and height 0.12,
    // the line lies between rows 450 and 558.
    for (int x = 0; x <= size.width(); x += 8) {
        const double t = double(x) / size.width();
        path.lineTo(x, size.height() * (level - height * (0.5 + 0.5 * std::sin(t * 5.0 + phase)
                                                          * std::cos(t * 2.3 + phase * 0.5))));
    }
    path.lineTo(size.width(), size.height());
    path.closeSubpath();
    p.fillPath(path, colour);
}

imaging::Picture finish(const QImage& image)
{
    return imaging::Picture::fromImage(image, 24);
}

} // namespace

imaging::Picture paintDefaultBackground()
{
    QImage image = canvas(1200, 900, Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    skyAndGround(p, image.size(), QColor(70, 130, 210), QColor(190, 220, 245), QColor(110, 170, 70),
                 QColor(60, 120, 40), 0.6);
    // The gradient fades to fully transparent at radius 80, the same radius as the drawn ellipse,
    // so the sun gets a soft edge.
    QRadialGradient sun(QPointF(930, 150), 80);
    sun.setColorAt(0, QColor(255, 250, 210));
    sun.setColorAt(1, QColor(255, 250, 210, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sun);
    p.drawEllipse(QPointF(930, 150), 80, 80);
    // The higher back hill is painted first, so the lower, flatter front hill covers its foot.
    hills(p, image.size(), 0.62, 0.12, QColor(90, 140, 95), 0.3);
    hills(p, image.size(), 0.7, 0.06, QColor(95, 155, 60), 1.7);
    p.end();
    return finish(image);
}

imaging::Picture paintExampleBackground(int index)
{
    QImage image = canvas(1200, 800, Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Every index other than 0 and 1 paints the winter scene.
    switch (index) {
    case 0: // sea and beach
        skyAndGround(p, image.size(), QColor(90, 160, 230), QColor(210, 235, 250), QColor(30, 110, 170),
                     QColor(70, 160, 200), 0.45);
        p.fillRect(QRect(0, 560, 1200, 240), QColor(230, 210, 160));
        break;
    case 1: // sunset
        skyAndGround(p, image.size(), QColor(60, 40, 110), QColor(250, 150, 70), QColor(70, 40, 50),
                     QColor(30, 20, 30), 0.65);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 200, 90));
        p.drawEllipse(QPointF(600, 520), 90, 90);
        hills(p, image.size(), 0.7, 0.1, QColor(50, 30, 40), 2.2);
        break;
    default: // winter
        skyAndGround(p, image.size(), QColor(150, 170, 200), QColor(225, 230, 240), QColor(245, 248, 252),
                     QColor(215, 225, 235), 0.55);
        hills(p, image.size(), 0.58, 0.15, QColor(235, 240, 248), 0.9);
        break;
    }
    p.end();
    return finish(image);
}

imaging::Picture paintExampleObject(int index)
{
    // Each object lies on one of the draw window's key colours, as a painted cut-out does.
    const QColor keys[] = {QColor(0, 255, 0), QColor(255, 0, 255), QColor(0, 0, 255)};
    // Index 0 lies on green, 1 on magenta and 2 on blue, so each example object sits on a
    // different key colour.
    QImage image = canvas(400, 500, keys[index % 3]);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 30, 20), 4));
    switch (index) {
    case 0: { // a red balloon on a string
        p.drawLine(QPointF(200, 300), QPointF(200, 480));
        QRadialGradient ball(QPointF(170, 140), 170);
        ball.setColorAt(0, QColor(255, 150, 140));
        ball.setColorAt(1, QColor(190, 20, 20));
        p.setBrush(ball);
        p.drawEllipse(QPointF(200, 170), 130, 150);
        break;
    }
    case 1: { // a yellow star
        QPolygonF star;
        for (int i = 0; i < 10; ++i) {
            // The ten points alternate between radius 180 and radius 75, one every 36 degrees,
            // starting straight up from the centre (200, 250).
            const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
            const double r = i % 2 ? 75 : 180;
            star << QPointF(200 + r * std::cos(angle), 250 + r * std::sin(angle));
        }
        p.setBrush(QColor(250, 200, 30));
        p.drawPolygon(star);
        break;
    }
    default: { // a tree
        p.setBrush(QColor(120, 80, 40));
        p.drawRect(QRectF(175, 300, 50, 180));
        p.setBrush(QColor(40, 130, 50));
        p.drawEllipse(QPointF(200, 200), 150, 150);
        break;
    }
    }
    p.end();
    return finish(image);
}

void ensureCutOutExamples(const QString& userDataFolder)
{
    if (userDataFolder.isEmpty())
        return;
    // Writes count pictures named stem-1.jpg, stem-2.jpg and so on. It only fills a folder it has
    // just created, so an existing folder is never touched, and a folder mkpath cannot create is
    // skipped.
    const auto fill = [&](const char* folder, int count, imaging::Picture (*paint)(int), const char* stem) {
        const QString path = QDir(userDataFolder).filePath(QLatin1String(folder));
        if (QDir(path).exists() || !QDir().mkpath(path))
            return;
        for (int i = 0; i < count; ++i) {
            // A picture that cannot be saved is skipped, and the following ones are still written.
            try {
                imaging::savePicture(paint(i), QDir(path).filePath(QStringLiteral("%1-%2.jpg").arg(QLatin1String(stem)).arg(i + 1)),
                                     imaging::SaveJpeg, 24, 4);
            } catch (const std::exception&) {
            }
        }
    };
    fill(kBackgroundsFolder, kExampleBackgrounds, &paintExampleBackground, "background");
    fill(kForegroundsFolder, kExampleObjects, &paintExampleObject, "object");
}

QStringList pictureFilesIn(const QString& folder)
{
    // Returns bare file names, not paths, sorted by name regardless of case.
    return QDir(folder).entryList({QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"), QStringLiteral("*.bmp"),
                                   QStringLiteral("*.png")},
                                  QDir::Files, QDir::Name | QDir::IgnoreCase);
}

imaging::Picture loadDefaultBackground(const QString& programFolder)
{
    const QString path = QDir(programFolder).filePath(QLatin1String(kDefaultBackgroundFile));
    if (QFileInfo::exists(path)) {
        try {
            return imaging::loadPicture(path, 24);
        } catch (const std::exception&) {
        }
    }
    return paintDefaultBackground();
}

} // namespace expert
