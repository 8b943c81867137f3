/*
 * Maps each ProgramSettings flag to its program.ini key through one table of member pointers.
 * Reading and writing both walk that same table, so the two key lists cannot drift apart.
 */
#include "app/ProgramSettings.h"

#include "app/IniFile.h"

namespace app {

namespace {

const QString kSection = QStringLiteral("SETTINGS");

struct Key {
    const char* name;
    // A pointer to a bool member of ProgramSettings; settings.*field reaches that flag in a given
    // object.
    bool ProgramSettings::*field;
};

// Each entry pairs a key with its field, so a new flag needs one line here to be both read and
// written. Values are stored as they are, with no inversion between key and field.
constexpr Key kKeys[] = {
    {"Show_Logo", &ProgramSettings::hideLogo},
    {"Show_Befehle", &ProgramSettings::hideCommandBar},
    {"Show_Symbols", &ProgramSettings::hideSymbolBar},
    {"Show_Buttons", &ProgramSettings::hideToolButtons},
    {"GoodQuallity", &ProgramSettings::highQuality},
    {"BildInfo", &ProgramSettings::pictureInfo},
    {"RibbonMode", &ProgramSettings::ribbonMode},
    {"BigFont", &ProgramSettings::largeFont},
    {"RemoveGPS", &ProgramSettings::removeLocation},
    {"FullResolution", &ProgramSettings::fullResolution},
};

QString programIni(const QString& folder)
{
    return folder + QStringLiteral("program.ini");
}

} // namespace

ProgramSettings readProgramSettings(const QString& userDataFolder, bool ribbonModeDefault)
{
    const IniFile ini(programIni(userDataFolder));
    ProgramSettings settings;
    for (const Key& key : kKeys) {
        // Only RibbonMode takes the caller's default; every other key falls back to false.
        const bool fallback = key.field == &ProgramSettings::ribbonMode && ribbonModeDefault;
        settings.*key.field = ini.readBool(kSection, QLatin1String(key.name), fallback);
    }
    return settings;
}

QString readEffectsDownloadAddress(const QString& userDataFolder)
{
    // Surrounding spaces are trimmed, so a value of only spaces reads as empty.
    return IniFile(programIni(userDataFolder)).readString(kSection, QStringLiteral("EffectsDownload"), {}).trimmed();
}

bool writeProgramSettings(const QString& userDataFolder, const ProgramSettings& settings, QString* error)
{
    IniFile ini(programIni(userDataFolder));
    for (const Key& key : kKeys)
        ini.writeBool(kSection, QLatin1String(key.name), settings.*key.field);
    return ini.save(error);
}

} // namespace app
