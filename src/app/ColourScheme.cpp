/*
 * Reads and writes the colour scheme in "colors.ini" under the user data folder, section
 * "SETTINGS", and offers the fixed list of choices the colour window shows. writeColourScheme
 * stores the four values of one ColourSchemeOption through IniFile and saves the whole file.
 * readColourScheme turns them back into a ColourScheme, converting the two colour texts with
 * ColourFromHex. Both functions use the same section and key names, so renaming a key on one side
 * loses that setting on the other.
 */
#include "app/ColourScheme.h"

#include "app/IniFile.h"

#include <QFileInfo>
#include <array>

namespace app {

namespace {

const QString kSection = QStringLiteral("SETTINGS");

QString colorsFile(const QString& folder)
{
    // The folder is joined without a separator, so it must already end with one.
    return folder + QStringLiteral("colors.ini");
}

// Each entry holds the display name, the start and end colours as "#RRGGBB" text, whether the
// coloured look is on, and the ribbon colour name. Only "Windows Standard" has the look off, and
// it has equal start and end colours.
constexpr std::array<ColourSchemeOption, 14> kOptions{{
    {"Standard (Blau)", "#E3EFFF", "#AFD2FF", true, "Blue"},
    {"Silber", "#FEFEFE", "#CCCCCC", true, "Silver"},
    {"Rot", "#FF8080", "#FF1717", true, "Black"},
    {"Grün", "#ECFFEC", "#95FF95", true, "Black"},
    {"Windows Standard", "#EBE9ED", "#EBE9ED", false, "Silver"},
    {"Gelb", "#FFFFEA", "#FFFFA4", true, "Black"},
    {"Pink", "#FFD9FF", "#FF6FFF", true, "Black"},
    {"Gold", "#FAFAF1", "#D0D079", true, "Black"},
    {"Lila", "#F7DFEF", "#D557AC", true, "Black"},
    {"Orange", "#FFF2DF", "#FF9900", true, "Black"},
    {"Grau", "#D7D7D7", "#959595", true, "Black"},
    {"Weiß", "#FFFFFF", "#FFFFFF", true, "Black"},
    {"Türkis", "#D5EAEA", "#51A2A2", true, "Black"},
    {"Blau", "#88C4FF", "#3399FF", true, "Black"},
}};

} // namespace

std::span<const ColourSchemeOption> colourSchemeOptions()
{
    return kOptions;
}

ColourScheme readColourScheme(const QString& userDataFolder)
{
    ColourScheme scheme;
    const QString path = colorsFile(userDataFolder);
    // A missing file keeps the struct defaults, where xlStyle is true. An existing file without
    // the XLStyle key takes the fallback below instead and reads as false.
    if (!QFileInfo::exists(path))
        return scheme;
    const IniFile ini(path);
    scheme.startColor = widgets::ColourFromHex(ini.readString(kSection, QStringLiteral("StartColor"), QString()));
    scheme.endColor = widgets::ColourFromHex(ini.readString(kSection, QStringLiteral("EndColor"), QString()));
    scheme.ribbonColor = ini.readString(kSection, QStringLiteral("RibbonColor"), QStringLiteral("Blue"));
    // Only the exact text "TRUE" turns the look on; "true" or "1" read as off.
    scheme.xlStyle = ini.readString(kSection, QStringLiteral("XLStyle"), QStringLiteral("FALSE"))
                     == QLatin1String("TRUE");
    return scheme;
}

bool writeColourScheme(const QString& userDataFolder, const ColourSchemeOption& option, QString* error)
{
    // The existing file is loaded first so that its other sections and keys survive the save. If
    // it existed but could not be read, save() refuses.
    IniFile ini(colorsFile(userDataFolder));
    ini.writeString(kSection, QStringLiteral("StartColor"), QString::fromLatin1(option.startColor));
    ini.writeString(kSection, QStringLiteral("EndColor"), QString::fromLatin1(option.endColor));
    ini.writeString(kSection, QStringLiteral("XLStyle"),
                    option.xlStyle ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
    ini.writeString(kSection, QStringLiteral("RibbonColor"), QString::fromLatin1(option.ribbonColor));
    return ini.save(error);
}

} // namespace app
