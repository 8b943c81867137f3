/*
 * Keeps the text window's settings in "text.ini" and supplies the geometry helpers for placing
 * text. Colours go to and from six upper-case hex digits. The text rectangle is always twice the
 * picture's width and height, placed by the alignment. Font points become picture pixels through
 * the scale at which the picture fits a 705 x 527 view.
 */
#include "composition/TextSettings.h"

#include "app/IniFile.h"

#include <algorithm>
#include <cmath>

namespace composition {

namespace {

const QString kSection = QStringLiteral("Text");
// The view the picture is fitted into; viewScaleFor measures the picture against it.
constexpr int kViewWidth = 705;
constexpr int kViewHeight = 527;
// Points at 96 pixels per inch, so 12 points are 16 pixels.
constexpr double kPointsToPixels = 96.0 / 72.0;

QString iniPath(const QString& folder)
{
    return folder + QStringLiteral("text.ini");
}

} // namespace

QString colourText(QRgb colour)
{
    // Red 255, green 8, blue 0 gives "FF0800".
    return QStringLiteral("%1%2%3")
        .arg(qRed(colour), 2, 16, QLatin1Char('0'))
        .arg(qGreen(colour), 2, 16, QLatin1Char('0'))
        .arg(qBlue(colour), 2, 16, QLatin1Char('0'))
        .toUpper();
}

QRgb colourFromText(const QString& text)
{
    // Each pair is read as hex, and a pair that is missing or unreadable gives 0, so "FF" alone is
    // red.
    const auto pair = [&](int at) { return text.mid(at, 2).toInt(nullptr, 16); };
    if (text.isEmpty())
        return qRgb(0, 0, 0);
    return qRgb(pair(0), pair(2), pair(4));
}

TextSettings readTextSettings(const QString& userDataFolder)
{
    const app::IniFile ini(iniPath(userDataFolder));
    TextSettings s;
    s.size = ini.readInteger(kSection, QStringLiteral("Size"), s.size);
    s.rotation = ini.readInteger(kSection, QStringLiteral("Rotation"), s.rotation);
    s.shadow = ini.readInteger(kSection, QStringLiteral("Shadow"), s.shadow);
    // Only the effect is clamped, to 0 .. kTextLooks - 1; size, rotation and shadow are taken as
    // stored.
    s.effect = std::clamp(ini.readInteger(kSection, QStringLiteral("Effect"), s.effect), 0, imaging::kTextLooks - 1);
    s.fontName = ini.readString(kSection, QStringLiteral("FontName"), s.fontName);
    // A missing colour keeps its default instead of becoming black.
    if (ini.valueExists(kSection, QStringLiteral("FontColor")))
        s.fontColour = colourFromText(ini.readString(kSection, QStringLiteral("FontColor"), {}));
    if (ini.valueExists(kSection, QStringLiteral("HiliteColor")))
        s.highlightColour = colourFromText(ini.readString(kSection, QStringLiteral("HiliteColor"), {}));
    if (ini.valueExists(kSection, QStringLiteral("ShadowColor")))
        s.shadowColour = colourFromText(ini.readString(kSection, QStringLiteral("ShadowColor"), {}));
    return s;
}

bool writeTextSettings(const QString& userDataFolder, const TextSettings& s)
{
    app::IniFile ini(iniPath(userDataFolder));
    ini.writeInteger(kSection, QStringLiteral("Size"), s.size);
    ini.writeInteger(kSection, QStringLiteral("Rotation"), s.rotation);
    ini.writeInteger(kSection, QStringLiteral("Shadow"), s.shadow);
    ini.writeInteger(kSection, QStringLiteral("Effect"), s.effect);
    ini.writeString(kSection, QStringLiteral("FontName"), s.fontName);
    ini.writeString(kSection, QStringLiteral("FontColor"), colourText(s.fontColour));
    ini.writeString(kSection, QStringLiteral("HiliteColor"), colourText(s.highlightColour));
    ini.writeString(kSection, QStringLiteral("ShadowColor"), colourText(s.shadowColour));
    return ini.save();
}

int numberOrFallback(const QString& typed, int fallback)
{
    bool ok = false;
    const int value = typed.trimmed().toInt(&ok);
    // " 42 " gives 42, while "4x" gives the fallback.
    return ok ? value : fallback;
}

QRect startTextRect(QSize picture)
{
    // Centred on the picture's centre: 800 x 600 gives (-400, -300, 1600, 1200) around (400, 300).
    return {-picture.width() / 2, -picture.height() / 2, 2 * picture.width(), 2 * picture.height()};
}

QRect draggedTextRect(QPoint point, QSize picture, imaging::TextAlignment alignment)
{
    const int w = picture.width();
    const int h = picture.height();
    switch (alignment) {
    // Centred puts the point at the rectangle's centre, LeftTop at its top-left corner and
    // RightTop at its top-right corner.
    case imaging::TextAlignment::Centred: return {point.x() - w, point.y() - h, 2 * w, 2 * h};
    case imaging::TextAlignment::LeftTop: return {point.x(), point.y(), 2 * w, 2 * h};
    case imaging::TextAlignment::RightTop: return {point.x() - 2 * w, point.y(), 2 * w, 2 * h};
    }
    // Reached only for an alignment value outside the three cases.
    return startTextRect(picture);
}

double viewScaleFor(QSize picture)
{
    if (picture.isEmpty())
        return 1.0;
    // The smaller ratio makes the whole picture fit: 1410 x 527 gives min(0.5, 1) = 0.5.
    return std::min(double(kViewWidth) / picture.width(), double(kViewHeight) / picture.height());
}

int pictureFontPixels(int points, QSize picture)
{
    // Dividing by the view scale gives the size on the picture, so the text shows at the given
    // size in the view: 12 points at scale 0.5 give 32 pixels, and never fewer than 1.
    return std::max(1, int(std::lround(points * kPointsToPixels / viewScaleFor(picture))));
}

bool rotationAllowed(const QString& text, int degrees)
{
    // Text with a line break may not be turned; rotation is allowed only for single-line text or
    // at 0 degrees.
    return degrees == 0 || !text.contains(QLatin1Char('\n'));
}

} // namespace composition
