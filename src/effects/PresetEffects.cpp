/*
 * Lists preset samples with their ini files and applies a preset's values. presetEntries pairs
 * each .jpg with the .ini of the same complete base name and reads its display name.
 * readPresetValues reads the numbers with defaults and clamps them. applyPreset runs the
 * adjustment step and then applies the colour factors to that result.
 */
#include "effects/PresetEffects.h"

#include "app/IniFile.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace effects {

namespace {
const QString kName = QStringLiteral("NAME");
const QString kSettings = QStringLiteral("SETTINGS");
} // namespace

QList<PresetEntry> presetEntries(const QString& folder)
{
    QList<PresetEntry> entries;
    const QDir dir(folder);
    for (const QFileInfo& info : dir.entryInfoList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name)) {
        PresetEntry entry;
        entry.samplePath = info.absoluteFilePath();
        // completeBaseName drops only the last suffix: "warm.v2.jpg" pairs with "warm.v2.ini".
        entry.iniPath = info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".ini");
        // Without an ini file the name stays empty, and the entry is still listed.
        if (QFileInfo(entry.iniPath).isFile())
            entry.name = app::IniFile(entry.iniPath).readString(kName, QStringLiteral("Name"), QString());
        entries << entry;
    }
    return entries;
}

std::optional<PresetValues> readPresetValues(const QString& iniPath)
{
    if (!QFileInfo(iniPath).isFile())
        return std::nullopt;
    const app::IniFile ini(iniPath);
    // A file that exists but cannot be loaded also gives no values, so PresetWork::choose returns
    // false.
    if (!ini.loaded())
        return std::nullopt;
    PresetValues v;
    // Out-of-range values from a hand-edited file are pulled to the nearest bound of each slider's
    // range.
    v.adjust.brightness = std::clamp(ini.readInteger(kSettings, QStringLiteral("Helligkeit"), 0),
                                     fx::kBrightnessMinimum, fx::kBrightnessMaximum);
    v.adjust.colour = std::clamp(ini.readInteger(kSettings, QStringLiteral("Farbe"), fx::kNeutralAdjustValues.colour),
                                 fx::kColourSliderMinimum, fx::kColourSliderMaximum);
    v.adjust.contrast = std::clamp(ini.readInteger(kSettings, QStringLiteral("Kontrast"), 0), fx::kContrastMinimum,
                                   fx::kContrastMaximum);
    // Percentages are clamped only to 0..kColourMaximum here; raising them to kColourMinimum waits
    // for presetColourFactors. PresetValues therefore keeps a file's 5 as 5, and equality compares
    // that.
    v.red = std::clamp(ini.readInteger(kSettings, QStringLiteral("Red"), 0), 0, fx::kColourMaximum);
    v.green = std::clamp(ini.readInteger(kSettings, QStringLiteral("Green"), 0), 0, fx::kColourMaximum);
    v.blue = std::clamp(ini.readInteger(kSettings, QStringLiteral("Blue"), 0), 0, fx::kColourMaximum);
    return v;
}

fx::ColourFactors presetColourFactors(const PresetValues& values)
{
    // A red of 5, or the default 0 for a missing key, becomes kColourMinimum.
    return {std::max(values.red, fx::kColourMinimum), std::max(values.green, fx::kColourMinimum),
            std::max(values.blue, fx::kColourMinimum)};
}

imaging::Picture applyPreset(const imaging::Picture& source, const PresetValues& values)
{
    // applyAdjustments returns a new picture, so `source` is untouched; the colour factors then
    // act in place on the adjusted pixels.
    imaging::Picture result = fx::applyAdjustments(source, values.adjust);
    fx::applyColourFactors(result, presetColourFactors(values));
    return result;
}

} // namespace effects
