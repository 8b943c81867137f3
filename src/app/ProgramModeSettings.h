#pragma once
// What the program-mode window keeps: the interface mode and large fonts in "program.ini",
// and the marker "NoRibbonSelect.ini" that stops the window from appearing at start.

#include <QString>

namespace app {

inline constexpr auto kNoRibbonSelectFile = "NoRibbonSelect.ini";

struct ProgramModeChoice {
    bool ribbonMode = false; // "Ribbon Programm Design"; false: "Standard Programm Design"
    bool bigFont = false;    // "Große Schriftarten verwenden"
};

// "RibbonMode" and "BigFont" of "program.ini", both false when missing.
ProgramModeChoice readProgramModeChoice(const QString& userDataFolder);
// Writes "BigFont" and "RibbonMode", keeping every other entry of "program.ini".
bool writeProgramModeChoice(const QString& userDataFolder, const ProgramModeChoice& choice,
                            QString* error = nullptr);

bool noRibbonSelectExists(const QString& userDataFolder);
// Creates "NoRibbonSelect.ini" empty.
bool createNoRibbonSelect(const QString& userDataFolder, QString* error = nullptr);

} // namespace app
