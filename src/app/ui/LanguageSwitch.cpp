// The language switch of the menu and the ribbon: the new language applies at the next start.

#include "app/Language.h"
#include "app/ui/SettingsMessages.h"
#include "app/ui/SettingsWindows.h"
#include "widgets/ui/DialogService.h"

namespace app {

// There is no window here: the question goes through the dialog service, and the index is turned
// into a language name by languageNameForIndex(). writeLanguageChoice() receives both the per-user
// and the all-users folder.
SettingsOutcome switchLanguage(QWidget* parent, int newLanguageIndex, const LanguageSwitchContext& context)
{
    if (!widgets::DialogService::instance().ask(parent, context.windowTitle,
                                                SettingsMessages::endForNewLanguage()))
        return SettingsOutcome::Unchanged;
    QString error;
    if (!writeLanguageChoice(context.perUserFolder, context.allUsersFolder,
                             languageNameForIndex(newLanguageIndex), &error)) {
        // The message always names the per-user folder's file.
        reportSettingsWriteFailure(parent, context.windowTitle,
                                   context.perUserFolder + QLatin1String(kLanguageFile), error);
        return SettingsOutcome::Unchanged;
    }
    // An empty writer is skipped. Only when both writes succeed does the caller end the run.
    if (context.writeProgramIni && !context.writeProgramIni(&error)) {
        reportSettingsWriteFailure(parent, context.windowTitle,
                                   context.perUserFolder + QStringLiteral("program.ini"), error);
        return SettingsOutcome::Unchanged;
    }
    return SettingsOutcome::EndProgram;
}

} // namespace app
