#pragma once
// The settings windows and the language switch, as the editor calls them.
//
// Every function runs its window modally through widgets::DialogService (tests answer in
// advance) and returns what the caller has to do next. Settings that rebuild the interface
// (interface mode, scaling, colours, language) take effect at the next start, so their windows
// end with SettingsOutcome::EndProgram after the user agreed; the caller then closes the editor
// and ends the run. A settings file that cannot be written is reported in one sentence and the
// outcome is never EndProgram, so the user can still save the pictures.
//
// User-interface thread only.

#include "app/ProgramModeSettings.h"
#include "widgets/ToolLook.h"

#include <QString>

#include <functional>

class QWidget;

namespace app {

// Writes the editor's "program.ini" as it stands; false with a reason when it could not.
using WriteProgramIni = std::function<bool(QString* error)>;

// What the editor hands the settings windows.
struct SettingsWindowContext {
    widgets::ToolLook look;        // colours, large font, scaling, caption (editor's title)
    QString userDataFolder;        // where the settings files live
    int languageIndex = 1;         // 1 German … 5 French; chooses the preview pictures
    WriteProgramIni writeProgramIni; // may be empty (nothing to write)
};

enum class SettingsOutcome {
    Unchanged,  // cancelled, or a write failed (already reported): go on as before
    Saved,      // written, the program goes on (program-mode window at start)
    EndProgram, // written and the user agreed: end the program now
};

// --- "Grundeinstellungen" (TProgramModeForm) ------------------------------------------------
enum class ProgramModeOpening {
    AtStart,  // first start while "NoRibbonSelect.ini" is missing: with "do not show again"
    FromMenu, // settings menu: writes program.ini first and asks to end the program
};
struct ProgramModeResult {
    SettingsOutcome outcome = SettingsOutcome::Unchanged;
    ProgramModeChoice choice; // the options as confirmed (valid unless Unchanged)
};
// At start the outcome is Saved or Unchanged; from the menu EndProgram, Saved (written, but the
// user chose to go on) or Unchanged. The editor writes "program.ini" again when it closes, so
// after Saved or EndProgram it takes result.choice into its own settings first.
ProgramModeResult runProgramModeWindow(QWidget* parent, const SettingsWindowContext& context,
                                       ProgramModeOpening opening);
// True while the program-mode window is still to be shown at start.
bool programModeWindowDueAtStart(const QString& userDataFolder);

// --- "Skalierung für das Programm" (TProgramScaleForm) ---------------------------------------
// `screenHeight` 0: the height of the parent's (or the primary) screen, for the automatic rule.
SettingsOutcome runProgramScaleWindow(QWidget* parent, const SettingsWindowContext& context,
                                      int screenHeight = 0);

// --- "Farben des Programms" (TProgrammColorForm) ---------------------------------------------
// `toolBarAreaHeight`: height of the editor's tool-bar area; "gradient.bmp" is 5 rows taller.
SettingsOutcome runProgramColorWindow(QWidget* parent, const SettingsWindowContext& context,
                                      int toolBarAreaHeight);

// --- "Inch / Metric" (TMetricInchForm) -------------------------------------------------------
enum class MeasureChoice { None, Inch, Metric };
// None when the window was closed without a choice (InchMode stays as it was).
MeasureChoice runMetricInchWindow(QWidget* parent, const widgets::ToolLook& look);
// InchMode after the choice.
inline bool inchModeAfter(MeasureChoice choice, bool inchMode)
{
    return choice == MeasureChoice::None ? inchMode : choice == MeasureChoice::Inch;
}

// --- language switch (menu "Deutsch" … "Français" and the ribbon's language buttons) ---------
struct LanguageSwitchContext {
    QString windowTitle;     // title of the question
    QString perUserFolder;   // UserDataFolder
    QString allUsersFolder;  // fallback when the per-user folder cannot be written
    WriteProgramIni writeProgramIni;
};
// Asks whether to end the program; on "Ja" writes the language file (language index 1..5) and
// program.ini. EndProgram only when both were written.
SettingsOutcome switchLanguage(QWidget* parent, int newLanguageIndex,
                               const LanguageSwitchContext& context);

} // namespace app
