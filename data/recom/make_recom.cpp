// Paints the pictures of the start window and the dialogs: gradient banners with the product
// name.
//
//   make_recom OUTPUT_FOLDER GR|EN

#include "imaging/Codecs.h"
#include "imaging/Picture.h"

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdio>

namespace {

// Paints seven banner pictures for the start window and dialogs in one language and saves them as
// JPEGs in the output folder. textsFor picks the strings, and paintBackground gives every picture
// the same gradient and translucent circles. banner, wizard and plain then add the mark and text
// on top. All pictures are painted before any is saved.
constexpr auto kProduct = "Korvani 2018";

struct Texts {
    QString subtitle;
    QString program;
    QString about;
};

Texts textsFor(const QString& language)
{
    // Exactly "GR" gives German; any other second argument, not only "EN", gives English.
    if (language == QLatin1String("GR"))
        return {QStringLiteral("Bildbearbeitung für Ihre Fotos"), QStringLiteral("Fotos bearbeiten"),
                QStringLiteral("Über das Programm")};
    return {QStringLiteral("Photo editing for your pictures"), QStringLiteral("Edit your photos"),
            QStringLiteral("About the program")};
}

QFont font(int pixelSize, bool bold)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

// Blue-to-teal gradient with soft circles: the program's banner look.
void paintBackground(QPainter& p, const QSize& size, bool horizontal)
{
    QLinearGradient g(0, 0, horizontal ? size.width() : 0, horizontal ? 0 : size.height());
    g.setColorAt(0.0, QColor(28, 70, 140));
    g.setColorAt(0.55, QColor(40, 120, 170));
    g.setColorAt(1.0, QColor(70, 170, 170));
    p.fillRect(QRect(QPoint(0, 0), size), g);
    p.setPen(Qt::NoPen);
    const double unit = std::min(size.width(), size.height());
    // Six translucent white circles, alpha 18 up to 38 and radius 0.25 to 0.85 of the shorter
    // side, stepping across the width and alternating high and low.
    for (int i = 0; i < 6; ++i) {
        p.setBrush(QColor(255, 255, 255, 18 + 4 * i));
        const double r = unit * (0.25 + 0.12 * i);
        p.drawEllipse(QPointF(size.width() * (0.15 + 0.17 * i), size.height() * (i % 2 ? 0.2 : 0.85)), r, r);
    }
}

// A small aperture-like mark: six blades round a circle.
void paintMark(QPainter& p, QPointF centre, double radius)
{
    // save and restore keep the translation from shifting later drawing.
    p.save();
    p.translate(centre);
    p.setPen(Qt::NoPen);
    const QColor blades[] = {QColor(241, 196, 15), QColor(230, 126, 34), QColor(231, 76, 60),
                             QColor(155, 89, 182), QColor(52, 152, 219), QColor(46, 204, 113)};
    for (int i = 0; i < 6; ++i) {
        QPainterPath blade;
        blade.moveTo(0, 0);
        // Each blade is a 62-degree pie slice starting every 60 degrees, so neighbours overlap by
        // 2 degrees and no seam shows; the white disc of 0.38 radius then covers the centre.
        blade.arcTo(QRectF(-radius, -radius, 2 * radius, 2 * radius), i * 60.0, 62.0);
        blade.closeSubpath();
        p.setBrush(blades[i]);
        p.drawPath(blade);
    }
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(QPointF(0, 0), radius * 0.38, radius * 0.38);
    p.restore();
}

QImage banner(const QSize& size, const QString& title, const QString& subtitle, bool mark, bool horizontal = true)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    paintBackground(p, size, horizontal);
    // Layout scales with height: on 399 x 150 the margin is 25, the mark radius 45 centred at (70,
    // 75), and the text starts at 140.
    int left = size.height() / 6;
    if (mark) {
        const double radius = size.height() * 0.3;
        paintMark(p, QPointF(left + radius, size.height() / 2.0), radius);
        left += int(2 * radius) + size.height() / 6;
    }
    p.setPen(Qt::white);
    // The title is a third of the height alone and a quarter with a subtitle, at least 12 pixels:
    // 37 on the 150-high splash, 20 on the 60-high header.
    const int titleSize = std::max(12, size.height() / (subtitle.isEmpty() ? 3 : 4));
    p.setFont(font(titleSize, true));
    const QRect textArea(left, 0, size.width() - left - 8, size.height());
    if (subtitle.isEmpty()) {
        p.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter, title);
    } else {
        // The title box ends titleSize / 3 below the middle and the subtitle box starts titleSize
        // / 4 below it, so the two lines meet near the middle; the subtitle is 11/24 of the title,
        // 16 for a 37 title.
        p.drawText(textArea.adjusted(0, 0, 0, -size.height() / 2 + titleSize / 3),
                   Qt::AlignLeft | Qt::AlignBottom, title);
        p.setFont(font(std::max(10, titleSize * 11 / 24), false));
        p.setPen(QColor(225, 240, 250));
        p.drawText(textArea.adjusted(0, size.height() / 2 + titleSize / 4, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                   subtitle);
    }
    return image;
}

QImage wizard(const Texts& texts)
{
    // Fixed 150 x 300 portrait with a vertical gradient, the mark above the name and the program
    // text wrapped in a 130-pixel box.
    const QSize size(150, 300);
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paintBackground(p, size, false);
    paintMark(p, QPointF(75, 90), 42);
    p.setPen(Qt::white);
    p.setFont(font(20, true));
    p.drawText(QRect(0, 150, 150, 30), Qt::AlignCenter, QString::fromLatin1(kProduct));
    p.setFont(font(12, false));
    p.drawText(QRect(10, 186, 130, 60), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, texts.program);
    return image;
}

QImage plain(const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paintBackground(p, size, true);
    return image;
}

} // namespace

int main(int argc, char* argv[])
{
    // Fonts and text drawing need the application object; it also strips Qt's own options from
    // argc and argv before the count is checked.
    QGuiApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_recom OUTPUT_FOLDER GR|EN\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const Texts texts = textsFor(QString::fromLatin1(argv[2]));
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "make_recom: cannot create %s\n", argv[1]);
        return 1;
    }
    const QDir out(folder);
    const QString product = QString::fromLatin1(kProduct);
    const std::pair<const char*, QImage> pictures[] = {
        {"m_splash.jpg", banner(QSize(399, 150), product, texts.subtitle, true)},
        {"m_inforeg.jpg", banner(QSize(398, 110), product, texts.subtitle, true)},
        {"m_inforeg_bkg.jpg", plain(QSize(399, 110))},
        {"m_wizard.jpg", wizard(texts)},
        {"m_header.jpg", banner(QSize(600, 60), product, QString(), true)},
        {"m_about.jpg", banner(QSize(399, 110), product, texts.about, true)},
        {"m_program.jpg", banner(QSize(480, 120), product, texts.program, true)},
    };
    // An exception stops at the failing file; files saved before it stay.
    try {
        for (const auto& [name, image] : pictures)
            imaging::savePicture(imaging::Picture::fromImage(image), out.filePath(QLatin1String(name)),
                                 imaging::SaveJpeg, 24, 4);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_recom: %s\n", e.what());
        return 1;
    }
    return 0;
}
