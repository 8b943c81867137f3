#pragma once
// The ready-made looks of "Preset Effekte": pairs stem.jpg (the sample) and stem.ini (the values)
// in the program folder's "effectpresets/".
//
// stem.ini: [NAME] Name, the name shown above the sample; [SETTINGS] Helligkeit (-255..255,
// default 0), Farbe (0..500, default 250), Kontrast (-255..255, default 0), Red, Green, Blue
// (percent, default 0; anything below 10 acts as 10, the colour sliders' minimum).
// A preset is applied as brightness, colour and contrast of the manual effects window, then the
// red, green and blue factors of the adjustment dialog.

#include "fx/Adjustments.h"
#include "fx/ColourFactors.h"
#include "imaging/Picture.h"

#include <QList>
#include <QString>

#include <optional>

namespace effects {

struct PresetValues {
    fx::AdjustValues adjust; // Helligkeit, Farbe, Kontrast
    int red = 0;
    int green = 0;
    int blue = 0;
    bool operator==(const PresetValues&) const = default;
};

struct PresetEntry {
    QString samplePath; // stem.jpg
    QString iniPath;    // stem.ini, whether it exists or not
    QString name;       // empty without an ini file or name
};

// The samples of the folder sorted by file name, each with its ini path and name.
QList<PresetEntry> presetEntries(const QString& folder);

// The values of an ini file, defaults for missing keys and clamped to their ranges; nothing when
// the file does not exist or cannot be read.
std::optional<PresetValues> readPresetValues(const QString& iniPath);

// The red, green and blue percentages with the sliders' minimum of 10.
fx::ColourFactors presetColourFactors(const PresetValues& values);

// The preset applied to a copy of `source` (24 bits).
imaging::Picture applyPreset(const imaging::Picture& source, const PresetValues& values);

} // namespace effects
