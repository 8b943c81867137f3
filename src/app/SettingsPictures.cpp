/*
 * Paints the small preview pictures of the settings windows with QPainter. It draws two
 * editor-window mock-ups (ribbon and classic) with German or English menu words, a small-to-large
 * font picture and a ruler in inches or centimetres. Both mock-ups start with blankWindow for the
 * frame and title bar, draw their own bars, then finish with drawWorkArea. blankWindow begins the
 * caller's painter, so the caller must end it.
 */
#include "app/SettingsPictures.h"

#include <QFont>
#include <QPainter>

namespace app {

namespace {

const QColor kFrame(0x55, 0x5F, 0x6E);
const QColor kTitleBar(0x3A, 0x6E, 0xB5);
const QColor kCanvas(0xF4, 0xF4, 0xF4);
const QColor kPicture(0x9C, 0xC5, 0xE8);
const QColor kHill(0x5C, 0x9E, 0x4E);
const QColor kButton(0xD8, 0xE4, 0xF2);
const QColor kButtonEdge(0x8A, 0x9B, 0xB4);

struct MenuWords {
    const char* file;
    const char* picture;
    const char* effects;
    const char* print;
};

// Only English gets English words; every other language uses German.
MenuWords menuWords(PictureLanguage language)
{
    if (language == PictureLanguage::English)
        return {"File", "Picture", "Effects", "Print"};
    return {"Datei", "Bild", "Effekte", "Drucken"};
}

// Leaves the painter active on image, so the caller draws on it and must call end().
QImage blankWindow(QPainter& painter, QImage& image)
{
    image.fill(Qt::white);
    painter.begin(&image);
    // With antialiasing off, the one-pixel frame lines stay crisp.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(kFrame);
    painter.setBrush(kCanvas);
    painter.drawRect(0, 0, image.width() - 1, image.height() - 1);
    // A 12-pixel title bar inside the frame, with a red close box near the right edge.
    painter.fillRect(1, 1, image.width() - 2, 12, kTitleBar);
    painter.fillRect(image.width() - 12, 4, 7, 6, QColor(0xE0, 0x50, 0x40));
    return image;
}

// A landscape where the picture of the editor sits.
void drawWorkArea(QPainter& painter, const QRect& area)
{
    painter.fillRect(area, kPicture);
    QPolygon hill;
    // y grows downward, so the hill starts two thirds down, rises to half height a third of the
    // way across, dips to three quarters, and rises to half height again at the right edge.
    hill << QPoint(area.left(), area.bottom()) << QPoint(area.left(), area.top() + area.height() * 2 / 3)
         << QPoint(area.left() + area.width() / 3, area.top() + area.height() / 2)
         << QPoint(area.left() + area.width() * 2 / 3, area.top() + area.height() * 3 / 4)
         << QPoint(area.right(), area.top() + area.height() / 2) << QPoint(area.right(), area.bottom());
    painter.setPen(Qt::NoPen);
    painter.setBrush(kHill);
    painter.drawPolygon(hill);
    painter.setBrush(QColor(0xFF, 0xD8, 0x4A));
    // A sun of radius 7, a fifth of the width in from the right and a quarter of the height down.
    painter.drawEllipse(QPoint(area.right() - area.width() / 5, area.top() + area.height() / 4), 7, 7);
}

void drawButton(QPainter& painter, const QRect& r)
{
    painter.setPen(kButtonEdge);
    painter.setBrush(kButton);
    // The rectangle is shrunk by one pixel because the pen adds one, so the outline covers exactly
    // r.
    painter.drawRect(r.adjusted(0, 0, -1, -1));
}

QFont smallFont(int pixels, bool bold = false)
{
    // Sizes are set in pixels, so the text fits the fixed picture layout.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace

PictureLanguage pictureLanguageFor(int languageIndex)
{
    // Indexes 2 to 5 give English; 1 and any other value give German.
    return languageIndex >= 2 && languageIndex <= 5 ? PictureLanguage::English : PictureLanguage::German;
}

QImage paintRibbonDesignPreview(PictureLanguage language)
{
    QImage image(kDesignPreviewWidth, kDesignPreviewHeight, QImage::Format_RGB32);
    QPainter painter;
    blankWindow(painter, image);
    const MenuWords words = menuWords(language);
    const char* tabs[] = {words.file, words.picture, words.effects, words.print};

    // Tab row with the first tab raised.
    painter.setFont(smallFont(8));
    int x = 6;
    for (int i = 0; i < 4; ++i) {
        const QString text = QString::fromUtf8(tabs[i]);
        // Each tab is its text width plus 8 pixels of padding, and tabs sit 2 pixels apart.
        const int w = painter.fontMetrics().horizontalAdvance(text) + 8;
        if (i == 0) {
            painter.setPen(kButtonEdge);
            painter.setBrush(QColor(0xEE, 0xF4, 0xFB));
            painter.drawRect(x, 15, w, 11);
        }
        painter.setPen(Qt::black);
        painter.drawText(QRect(x, 15, w, 11), Qt::AlignCenter, text);
        x += w + 2;
    }
    // The band: three groups of large buttons with small ones beside them.
    const QRect band(2, 26, image.width() - 4, 40);
    painter.setPen(kButtonEdge);
    painter.setBrush(QColor(0xEE, 0xF4, 0xFB));
    painter.drawRect(band.adjusted(0, 0, -1, -1));
    // Each group is 76 pixels wide: two 20-pixel large buttons at 0 and 22, a column of three
    // small buttons at 46, and a divider at 72.
    int gx = band.left() + 4;
    for (int group = 0; group < 3; ++group) {
        for (int b = 0; b < 2; ++b)
            drawButton(painter, QRect(gx + b * 22, band.top() + 4, 20, 24));
        for (int b = 0; b < 3; ++b)
            drawButton(painter, QRect(gx + 46, band.top() + 4 + b * 9, 22, 7));
        painter.fillRect(gx, band.bottom() - 7, 68, 4, QColor(0xC4, 0xD2, 0xE4));
        gx += 76;
        painter.setPen(kButtonEdge);
        painter.drawLine(gx - 4, band.top() + 3, gx - 4, band.bottom() - 3);
    }
    // The work area starts at y 72, below the band, whose bottom edge is at y 65.
    drawWorkArea(painter, QRect(8, 72, image.width() - 16, image.height() - 80));
    painter.end();
    return image;
}

QImage paintClassicDesignPreview(PictureLanguage language)
{
    QImage image(kDesignPreviewWidth, kDesignPreviewHeight, QImage::Format_RGB32);
    QPainter painter;
    blankWindow(painter, image);
    const MenuWords words = menuWords(language);
    const char* menus[] = {words.file, words.picture, words.effects, words.print};

    // Menu bar.
    painter.setFont(smallFont(8));
    painter.setPen(Qt::black);
    int x = 6;
    for (const char* menu : menus) {
        const QString text = QString::fromUtf8(menu);
        painter.drawText(QPoint(x, 24), text);
        // Each menu word is followed by a gap of 8 pixels.
        x += painter.fontMetrics().horizontalAdvance(text) + 8;
    }
    // Tool bar of small buttons.
    painter.fillRect(2, 28, image.width() - 4, 14, QColor(0xE6, 0xE6, 0xE6));
    // Twelve 11-pixel buttons on a 13-pixel pitch.
    for (int i = 0; i < 12; ++i)
        drawButton(painter, QRect(5 + i * 13, 30, 11, 10));
    // Button panel at the left.
    painter.fillRect(2, 44, 44, image.height() - 46, QColor(0xE6, 0xE6, 0xE6));
    for (int i = 0; i < 7; ++i)
        drawButton(painter, QRect(6, 48 + i * 15, 36, 12));
    // The work area sits to the right of the 44-pixel left panel.
    drawWorkArea(painter, QRect(52, 50, image.width() - 60, image.height() - 58));
    painter.end();
    return image;
}

QImage paintLargeFontPreview()
{
    QImage image(120, 80, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(kFrame);
    painter.drawRect(0, 0, image.width() - 1, image.height() - 1);
    painter.setPen(Qt::black);
    painter.setFont(smallFont(12));
    painter.drawText(QRect(6, 0, 40, image.height()), Qt::AlignCenter, QStringLiteral("Aa"));
    painter.setFont(smallFont(34, true));
    painter.drawText(QRect(44, 0, 72, image.height()), Qt::AlignCenter, QStringLiteral("Aa"));
    painter.setPen(QColor(0x3A, 0x6E, 0xB5));
    // The two lines meet at (52,40) and form an arrow head pointing from the small text to the
    // large text.
    painter.drawLine(42, 46, 52, 40);
    painter.drawLine(42, 34, 52, 40);
    return image;
}

QImage paintRulerPicture(bool inches)
{
    QImage image(160, 64, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const QRect body(4, 14, image.width() - 8, 36);
    painter.setPen(QColor(0x80, 0x6A, 0x30));
    painter.setBrush(QColor(0xF5, 0xDE, 0x8C));
    painter.drawRect(body);
    painter.setPen(Qt::black);
    painter.setFont(smallFont(9, true));
    // One large unit is 36 pixels for an inch and 14 for a centimetre: the same scale.
    const double unit = inches ? 36.0 : 36.0 / 2.54;
    // Inches are split into 8 ticks and centimetres into 10 millimetres.
    const int steps = inches ? 8 : 10;
    // The body is 152 pixels wide, and only whole units that fit in 146 pixels are drawn: 4
    // inches, or 10 centimetres at about 14.2 pixels each.
    const int units = int((body.width() - 6) / unit);
    for (int u = 0; u <= units; ++u) {
        const int x0 = body.left() + 3 + int(u * unit);
        painter.drawLine(x0, body.top() + 1, x0, body.top() + 16);
        const QString number = QString::number(u);
        const bool fits = x0 + 2 + painter.fontMetrics().horizontalAdvance(number) < body.right() - 1;
        // Centimetre numbers appear only on even units to avoid crowding, and a number that would
        // reach the right edge is dropped.
        if ((inches || u % 2 == 0) && fits)
            painter.drawText(QPoint(x0 + 2, body.bottom() - 4), number);
        // The last unit gets its mark and number but no subdivisions beyond it.
        if (u == units)
            break;
        for (int s = 1; s < steps; ++s) {
            const int x = x0 + int(s * unit / steps);
            // s*2 == steps picks the half-way tick (4 of 8 for inches, 5 of 10 for centimetres)
            // and makes it twice as long.
            const int len = (s * 2 == steps) ? 10 : 5;
            painter.drawLine(x, body.top() + 1, x, body.top() + len);
        }
    }
    painter.setFont(smallFont(10, true));
    painter.drawText(QRect(0, 0, image.width() - 4, 13), Qt::AlignRight | Qt::AlignVCenter,
                     inches ? QStringLiteral("in") : QStringLiteral("cm"));
    return image;
}

} // namespace app
