/*
 * Reads and writes the two switches of the program-mode window in the SETTINGS section of
 * program.ini through IniFile. It also checks for and creates the NoRibbonSelect marker in the
 * same folder.
 */
#include "app/ProgramModeSettings.h"

#include "app/IniFile.h"
#include "app/MarkerFiles.h"

namespace app {

namespace {
const QString kSection = QStringLiteral("SETTINGS");
const QString kRibbonMode = QStringLiteral("RibbonMode");
const QString kBigFont = QStringLiteral("BigFont");

// The folder must already end in a separator, because nothing is inserted between the folder and
// the file name.
QString programIni(const QString& folder) { return folder + QStringLiteral("program.ini"); }
}

ProgramModeChoice readProgramModeChoice(const QString& userDataFolder)
{
    const IniFile ini(programIni(userDataFolder));
    ProgramModeChoice choice;
    // These are the same RibbonMode and BigFont keys that readProgramSettings uses, so a choice
    // made here shows up in the editor's settings too.
    choice.ribbonMode = ini.readBool(kSection, kRibbonMode, false);
    choice.bigFont = ini.readBool(kSection, kBigFont, false);
    return choice;
}

bool writeProgramModeChoice(const QString& userDataFolder, const ProgramModeChoice& choice, QString* error)
{
    IniFile ini(programIni(userDataFolder));
    ini.writeBool(kSection, kBigFont, choice.bigFont);
    ini.writeBool(kSection, kRibbonMode, choice.ribbonMode);
    return ini.save(error);
}

bool noRibbonSelectExists(const QString& userDataFolder)
{
    return markerExists(userDataFolder + QLatin1String(kNoRibbonSelectFile));
}

bool createNoRibbonSelect(const QString& userDataFolder, QString* error)
{
    return createMarker(userDataFolder + QLatin1String(kNoRibbonSelectFile), error);
}

} // namespace app
