/*
 * Reads and writes the font, colours and shadow distance of the picture-in-picture text objects in
 * "text_picinpic.ini", using the RRGGBB helpers of TextSettings. Any value missing from the file
 * keeps the default of fx::TextObjectParameters.
 */
#include "composition/PicInPicTextSettings.h"

#include "app/IniFile.h"
#include "composition/TextSettings.h"

#include <algorithm>

namespace composition {

namespace {

const QString kSection = QStringLiteral("Text");

QString iniPath(const QString& folder)
{
    return folder + QStringLiteral("text_picinpic.ini");
}

} // namespace

fx::TextObjectParameters readPicInPicTextSettings(const QString& userDataFolder)
{
    const app::IniFile ini(iniPath(userDataFolder));
    fx::TextObjectParameters s;
    s.fontFamily = ini.readString(kSection, QStringLiteral("FontName"), s.fontFamily);
    if (ini.valueExists(kSection, QStringLiteral("FontColor")))
        s.fontColour = colourFromText(ini.readString(kSection, QStringLiteral("FontColor"), {})) | 0xff000000;
    if (ini.valueExists(kSection, QStringLiteral("ShadowColor")))
        s.shadowColour = colourFromText(ini.readString(kSection, QStringLiteral("ShadowColor"), {})) | 0xff000000;
    // A stored distance out of range is clamped; for example, a value above the maximum becomes
    // kTextObjectShadowMaximum.
    s.shadow = std::clamp(ini.readInteger(kSection, QStringLiteral("Shadow"), s.shadow), fx::kTextObjectShadowMinimum,
                          fx::kTextObjectShadowMaximum);
    return s;
}

bool writePicInPicTextSettings(const QString& userDataFolder, const fx::TextObjectParameters& s)
{
    app::IniFile ini(iniPath(userDataFolder));
    ini.writeString(kSection, QStringLiteral("FontName"), s.fontFamily);
    // Colours are written as six hex digits without alpha, and reading sets opaque alpha again.
    ini.writeString(kSection, QStringLiteral("FontColor"), colourText(s.fontColour));
    ini.writeString(kSection, QStringLiteral("ShadowColor"), colourText(s.shadowColour));
    ini.writeInteger(kSection, QStringLiteral("Shadow"), s.shadow);
    // Every key is written each time; the result tells whether the file was saved.
    return ini.save();
}

} // namespace composition
