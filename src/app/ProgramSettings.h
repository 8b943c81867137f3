#pragma once
// "program.ini", section "SETTINGS": the editor's interface switches.

#include <QString>

namespace app {

struct ProgramSettings {
    bool hideLogo = false;        // Show_Logo: the checked state of "Logo ausblenden"
    bool hideCommandBar = false;  // Show_Befehle
    bool hideSymbolBar = false;   // Show_Symbols
    bool hideToolButtons = false; // Show_Buttons
    bool highQuality = false;     // GoodQuallity
    bool pictureInfo = false;     // BildInfo
    bool ribbonMode = false;      // RibbonMode
    bool largeFont = false;       // BigFont
    bool removeLocation = false;  // RemoveGPS: saved files carry no GPS position
    bool fullResolution = false;  // FullResolution: large pictures are edited at their full size
};

// Missing file or keys give false, except RibbonMode, whose default depends on the reader
// (the editor reads it with true, the program-mode window with false).
ProgramSettings readProgramSettings(const QString& userDataFolder, bool ribbonModeDefault);
// "EffectsDownload": the web page where further effect masks for pictures can be fetched; empty
// when the file names none (the program offers no download then). Not written by the program.
QString readEffectsDownloadAddress(const QString& userDataFolder);
// Writes all keys, keeping anything else in the file.
bool writeProgramSettings(const QString& userDataFolder, const ProgramSettings& settings,
                          QString* error = nullptr);

} // namespace app
