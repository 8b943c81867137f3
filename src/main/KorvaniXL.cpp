// The program: the start window works out folders, edition, language, scaling and colours,
// hides, and one timer tick later runs the editor window until the user closes it.
//
//   KorvaniXL [PICTURE | FOLDER]   (a folder opens as a series, as the program restarts itself with)
//
// A copy or link whose name contains "QVN" runs the partner edition.
// KORVANI_CLOSE_EDITOR_AFTER_MS=n closes the editor n milliseconds after it is shown (used by
// the start test on the offscreen platform).

#include "ToolRegistration.h"

#include "app/EditionValues.h"
#include "app/ProgramIcon.h"
#include "app/fAm.h"
#include "editor/EditorStartValues.h"
#include "editor/fBildModul.h"

#include <QApplication>
#include <QTimer>

#include <memory>

namespace {

editor::EditorStartValues editorStartValuesFor(const app::StartUpValues& start, const QString& picture)
{
    editor::EditorStartValues values;
    values.windowTitle = start.edition.productTitle;
    values.languageIndex = start.languageIndex;
    values.xlStyle = start.colours.xlStyle;
    values.startColor = widgets::toQColor(start.colours.startColor);
    values.endColor = widgets::toQColor(start.colours.endColor);
    values.backButtonCaption = QStringLiteral("Dummy");
    values.programFilePath = start.programFilePath;
    values.versionText = start.productVersion;
    values.helpPage = start.edition.helpPage;
    values.helpFolder = start.edition.helpFolder;
    values.recomFolder = start.edition.recomFolder;
    values.splashPicture = QLatin1String(app::kSplashPicture);
    values.headerPicture = QLatin1String(app::kHeaderPicture);
    values.aboutPicture = QLatin1String(app::kAboutPicture);
    values.wizardPicture = QLatin1String(app::kWizardPicture);
    values.webAddressText = start.edition.edition.webAddressText;
    values.supportMailText = start.edition.edition.supportMail;
    values.userDataFolder = start.places.userDataFolder;
    values.programFolder = start.places.programFolder;
    values.pictureToOpen = picture;
    return values;
}

int closeEditorAfterMs()
{
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("KORVANI_CLOSE_EDITOR_AFTER_MS", &ok);
    return ok && ms >= 0 ? ms : -1;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // The run ends when the start window closes, not when the last window hides.
    application.setQuitOnLastWindowClosed(false);
    application.setWindowIcon(app::programIcon());
    // Lets the desktop match the windows to the installed korvani.desktop and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("korvani"));

    const QStringList arguments = QCoreApplication::arguments();
    const QString picture = arguments.size() > 1 ? arguments.at(1) : QString();

    app::TAm::Options options;
    options.programFilePath = app::programPathAsStarted(arguments.value(0));

    // The editor exists once for the whole run; the start window reopens it when asked.
    std::unique_ptr<editor::TBildModulForm> editorWindow;
    const int closeAfter = closeEditorAfterMs();
    app::TAm startWindow(
        [&](app::TAm& start) {
            if (!editorWindow) {
                editorWindow = std::make_unique<editor::TBildModulForm>(
                    editorStartValuesFor(start.values(), picture), korvani::allTools());
                start.setEditorWindow(editorWindow.get());
            }
            if (closeAfter >= 0)
                QTimer::singleShot(closeAfter, editorWindow.get(), [&] { editorWindow->close(); });
            editorWindow->exec();
        },
        options);
    QObject::connect(&startWindow, &app::TAm::startWindowClosed, &application, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    const int result = application.exec();
    editorWindow.reset();
    return result;
}
