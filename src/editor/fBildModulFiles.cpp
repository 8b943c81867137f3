// The editor window's opening, reading, saving and new-picture flows.

#include "editor/fBildModul.h"

#include "app/TextHelpers.h"
#include "editor/WorkingFileNames.h"
#include "editor/fSaveWizzard.h"
#include "editor/fSaveWizzard2.h"
#include "editor/fSize.h"
#include "imaging/FileFormats.h"
#include "widgets/ui/DialogService.h"
#include "widgets/ui/PictureView.h"
#include "widgets/ui/WaitCursor.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QProgressBar>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace editor {
namespace {

// Fallback start folder for the file dialogs when the session has no folder remembered for that
// kind of action.
QString documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

// Absolute folder of the given path. It is used to remember dialog folders and, for a series, to
// turn the one file picked in the dialog into the folder that is read.
QString folderOf(const QString& path)
{
    return QFileInfo(path).absolutePath();
}

// The save dialog's entry for the name's extension; the first (JPG) for other names.
int saveFilterIndexFor(const QString& fileName)
{
    const imaging::FileFormatRow* row = imaging::fileFormatForName(fileName);
    return row ? row->dialogPosition : 1;
}

// Restores a flag when the scope ends.
class HighQualityOff {
public:
    // Saves the session's current high-quality flag and then switches it off. In
    // BildSpeichernClick the destructor puts the old value back on every way out: the early
    // returns, a declined overwrite and the caught save errors.
    explicit HighQualityOff(EditorSession& session) : session_(session), was_(session.highQuality())
    {
        session_.setHighQuality(false);
    }
    ~HighQualityOff() { session_.setHighQuality(was_); }

private:
    EditorSession& session_;
    bool was_;
};

} // namespace

// ---- unsaved changes --------------------------------------------------------------------

bool TBildModulForm::askToSaveChanges(bool closing)
{
    // Returns whether the caller may go on with its open or close. DontSave goes on without
    // saving, Accepted goes on only if the chosen save succeeds, and any other answer stops the
    // caller.
    TSaveWizzard wizard(toolLook(), this);
    wizard.setObjectName(QStringLiteral("SaveWizzard"));
    const int answer = widgets::DialogService::instance().runModal(&wizard);
    if (answer == TSaveWizzard::DontSave)
        return true;
    if (answer != QDialog::Accepted)
        return false; // Escape or the close button: the whole action is cancelled
    // Opening saves the series whatever its size; closing saves a lone picture as a picture.
    if (closing && session_->entries().size() < 2)
        return BildSpeichernClick();
    return BilderserieSpeichernClick();
}

// ---- opening ----------------------------------------------------------------------------

void TBildModulForm::BildOeffnenClick()
{
    // Every entry point checks the same guard: with no session, or while a series is being read,
    // nothing happens.
    if (!session_ || readingSeries_)
        return;
    hideFloatingPanels();
    // Panels are hidden before the modal question. A cancelled question or a failed save leaves
    // the current pictures untouched.
    if (session_->modified() && !askToSaveChanges(false))
        return;
    const auto path = widgets::DialogService::instance().openFile(
        this, tr("Bild öffnen"),
        session_->startFolder(FolderFile::OpenOnePicture, documentsFolder()),
        imaging::openDialogFilters(), 1);
    if (!path || path->isEmpty())
        return;
    // The folder is remembered only once a file has been chosen, so a cancelled dialog keeps the
    // old start folder.
    session_->rememberFolder(FolderFile::OpenOnePicture, folderOf(*path));
    OpenSinglePicture(*path);
    lastSourceFile_ = *path;
    session_->deleteCalendarFiles();
}

void TBildModulForm::BilderserieOeffnenClick()
{
    if (!session_ || readingSeries_)
        return;
    hideFloatingPanels();
    if (session_->modified() && !askToSaveChanges(false))
        return;
    const auto path = widgets::DialogService::instance().openFile(
        this, tr("Bilderserie öffnen"),
        session_->startFolder(FolderFile::OpenSeries, documentsFolder()),
        imaging::seriesDialogFilters(), 1);
    if (!path || path->isEmpty())
        return;
    // The chosen file only selects its folder, and ReadSeries then reads all of that folder's
    // files.
    const QString folder = folderOf(*path);
    session_->rememberFolder(FolderFile::OpenSeries, folder);
    ReadSeries(folder);
    lastSourceFile_ = folder;
    session_->deleteCalendarFiles();
}

void TBildModulForm::OpenSinglePicture(const QString& path)
{
    if (!session_ || readingSeries_)
        return;
    OpenResult result;
    {
        // The wait cursor is scoped to the block, so it is gone before any warning dialog appears.
        widgets::WaitCursor wait;
        result = session_->openSinglePicture(path);
    }
    // On failure the file list and command states are still refreshed before the warning is shown.
    if (!result.opened) {
        syncFileList();
        updateCommandStates();
        widgets::DialogService::instance().warning(
            this, values_.windowTitle,
            tr("Das Bild konnte nicht gelesen werden:") + QLatin1Char(' ') + path);
        return;
    }
    FileListPanel->hide();
    // A single picture hides the file list and turns the series commands off.
    seriesCommandsEnabled_ = false;
    afterSelection(result.show);
    reportOpenResult(result, false);
    const QString damageNotice = tr("Die Datei ist beschädigt; gezeigt wird, was sich davon lesen ließ.");
    // The notice is compared by its text, so only this method's own damage notice is cleared and
    // other status text stays.
    if (!result.damage.isEmpty())
        StatusPanel1->setText(damageNotice);
    else if (StatusPanel1->text() == damageNotice)
        StatusPanel1->clear(); // it spoke of the picture opened before
}

void TBildModulForm::ReadSeries(const QString& folder, bool recordInHistory, const QStringList& only)
{
    if (!session_ || readingSeries_)
        return;
    const QDir dir(folder);
    // An empty only list means every file directly in the folder; subfolders are not listed. A
    // non-empty list restricts the read to those names, as the drop of chosen pictures does.
    const QStringList names = only.isEmpty() ? dir.entryList(QDir::Files) : only;
    // If no name qualifies, the method returns before any panel is touched. For example, a folder
    // holding only text files changes nothing.
    if (std::none_of(names.begin(), names.end(), [](const QString& n) { return qualifiesForSeries(n); }))
        return; // nothing to read: the editor stays as it was

    // Reset before each read. The abort lambda polls this flag, and the abort button can set it
    // while seriesProgress lets events run.
    AbortReading = false;
    setBusyUi(true);
    FileListPanel->show();
    FileListBox->clear();
    ViewLEADImage->hide();
    AbortPanel->show();
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    OpenResult result;
    {
        widgets::WaitCursor wait;
        const auto progress = [this](int done, int count, const QString& name) { seriesProgress(done, count, name); };
        const auto abort = [this] { return AbortReading; };
        // With an empty only list the whole folder is read; otherwise only the given names in that
        // folder are read.
        result = only.isEmpty() ? session_->readSeries(folder, progress, abort, recordInHistory)
                                : session_->readSeriesOf(folder, only, progress, abort, recordInHistory);
    }
    // The UI is restored in the reverse order it was changed. Activating the layout makes the
    // panels take their sizes again before the result is shown.
    AbortPanel->hide();
    ViewLEADImage->show();
    setBusyUi(false);
    clearProgress();
    WorkPanel->layout()->activate();
    // Only ever switched on here, so a failed read leaves the series commands as they were.
    if (result.opened)
        seriesCommandsEnabled_ = true;
    afterSelection(result.show);
    if (result.skipped > 0)
        StatusPanel1->setText(tr("Nicht lesbare Dateien übersprungen:") + QLatin1Char(' ')
                              + QString::number(result.skipped));
    // A close that was asked for during the read runs from a zero-delay timer after this method
    // returns. In that case no open result is reported.
    if (closeAfterReading_) {
        closeAfterReading_ = false;
        QTimer::singleShot(0, this, &QWidget::close);
        return;
    }
    reportOpenResult(result, true);
}

void TBildModulForm::seriesProgress(int done, int count, const QString& fileName)
{
    // For example, done 3 of count 8 gives 37.5, which rounds to 38. A count of 0 gives 0 rather
    // than a division by zero.
    const int percent = count > 0 ? int(std::nearbyint(double(done) / count * 100.0)) : 0;
    ProgressBar1->setValue(std::clamp(percent, 0, 100));
    StatusPanel1->setText(tr("Vorschaubilder (Thumbnails) werden erzeugt!") + QLatin1Char(' ')
                          + QString::number(percent) + QLatin1Char(' ')
                          + tr("%  Bitte warten..."));
    StatusPanel2->setText(fileName);
    syncFileList();
    // Repaint and let the abort button work.
    QCoreApplication::processEvents();
}

void TBildModulForm::clearProgress()
{
    ProgressBar1->hide();
    ProgressBar1->setValue(0);
    StatusPanel1->clear();
    StatusPanel2->clear();
}

void TBildModulForm::reportOpenResult(const OpenResult& result, bool series)
{
    auto& dialogs = widgets::DialogService::instance();
    // The wording of the message depends on whether a series or a single picture was opened.
    if (result.fromProtectedFolder) {
        dialogs.information(
            this, values_.windowTitle,
            series ? tr("Dies ist der Ordner für bearbeitete Bilder. Sie können keine bearbeiteten "
                        "Bilder nochmals zum Bearbeiten öffnen! Bitte wählen Sie einen anderen "
                        "Ordner!")
                   : tr("Dies ist der Ordner für bearbeitete Bilder. Sie können keine bearbeiteten "
                        "Bilder nochmals zum bearbeiten öffnen! Bitte wählen Sie einen anderen "
                        "Ordner!"));
    }
    if (!result.renamed.empty()) {
        QStringList lines;
        // One line per renamed source: its own name, an arrow, then the name it is now shown and
        // saved under.
        for (const RenamedSource& r : result.renamed)
            lines << r.sourceName + QStringLiteral(" \u2192 ") + r.displayName;
        dialogs.information(
            this, values_.windowTitle,
            tr("Einige Dateinamen unterscheiden sich nur in der Groß- und Kleinschreibung. Damit "
               "keine Datei eine andere überschreibt, werden diese Bilder unter neuem Namen "
               "geführt und gespeichert:")
                + QLatin1Char('\n') + lines.join(QLatin1Char('\n')));
    }
}

// ---- new pictures -----------------------------------------------------------------------

void TBildModulForm::NeuesBildClick()
{
    if (!session_ || readingSeries_)
        return;
    hideFloatingPanels();
    // There is no unsaved-changes question here, because the new picture is added to the session's
    // entries. Cancelling either the size form or the colour picker adds nothing.
    TSizeForm form(toolLook(), this);
    form.setObjectName(QStringLiteral("SizeForm"));
    form.prepareForNewPicture();
    auto& dialogs = widgets::DialogService::instance();
    if (dialogs.runModal(&form) != QDialog::Accepted)
        return;
    const auto colour = dialogs.pickColour(this, tr("Hintergrundfarbe"), QColor(Qt::white));
    // An invalid colour is treated like a cancelled picker.
    if (!colour || !colour->isValid())
        return;
    QString workingFile;
    {
        widgets::WaitCursor wait;
        workingFile = session_->addNewBlankPicture(form.newWidth(), form.newHeight(), colour->rgb());
    }
    afterNewPicture(workingFile);
}

void TBildModulForm::NeuAusZwischenablageClick()
{
    if (!session_ || readingSeries_)
        return;
    // The image is null when the clipboard holds no picture, for example only text.
    const QImage image = QGuiApplication::clipboard()->image();
    if (image.isNull()) {
        widgets::DialogService::instance().information(
            this, values_.windowTitle,
            tr("Die Zwischenablage ist leer!") + QStringLiteral("\n\n")
                + tr("Kopieren Sie zuerst ein Bild in die Zwischenablage: markieren Sie es in "
                     "einem anderen Programm und wählen Sie dort \"Kopieren\" (Strg+C). Wählen "
                     "Sie danach erneut \"Neu aus Zwischenablage\"."));
        return;
    }
    QString workingFile;
    {
        widgets::WaitCursor wait;
        workingFile = session_->addNewPictureFromImage(image);
    }
    afterNewPicture(workingFile);
}

void TBildModulForm::afterNewPicture(const QString& workingFile)
{
    // An empty working-file name from the session means the picture could not be created.
    if (workingFile.isEmpty()) {
        widgets::DialogService::instance().warning(
            this, values_.windowTitle, tr("Das neue Bild konnte nicht angelegt werden."));
        return;
    }
    FileListPanel->show();
    // Once a second entry exists, the series commands are switched on.
    if (session_->entries().size() > 1)
        seriesCommandsEnabled_ = true;
    afterSelection(ShowResult{true, false});
}

// ---- saving -----------------------------------------------------------------------------

bool TBildModulForm::BildSpeichernClick()
{
    // Returning false makes askToSaveChanges stop the open or close that asked for the save.
    if (!session_ || readingSeries_ || session_->entries().empty())
        return false;
    hideFloatingPanels();
    HighQualityOff highQualityOff(*session_);
    auto& dialogs = widgets::DialogService::instance();

    widgets::SaveFileRequest request;
    request.title = tr("Bild speichern");
    // The folder of the last save, with a trailing slash, seeds the proposed name. It stays empty
    // until something has been saved.
    const QString previousFolder = lastSaveFileName_.isEmpty() ? QString() : folderOf(lastSaveFileName_);
    request.proposedName = session_->proposedSaveName(
        previousFolder.isEmpty() ? QString() : app::includeTrailingSlash(previousFolder));
    request.startFolder = session_->startFolder(FolderFile::SaveOnePicture, documentsFolder());
    const QFileInfo argument(values_.pictureToOpen);
    // A picture given to the window that exists as a file overrides both the start folder and the
    // proposed name with its own location.
    if (!values_.pictureToOpen.isEmpty() && argument.isFile()) {
        request.startFolder = argument.absolutePath();
        request.proposedName = argument.absoluteFilePath();
    }
    request.nameFilters = imaging::saveDialogFilters();
    request.filterIndex = saveFilterIndexFor(request.proposedName);
    // The dialog's default suffix comes from the format row for the chosen filter. mid(1) drops
    // the extension's first character, so ".png" becomes "png".
    request.defaultSuffix = QString::fromLatin1(imaging::fileFormatAtDialogPosition(request.filterIndex)->extension).mid(1);
    // Called when the user switches the type in the dialog. It changes the session's save type and
    // returns the new file name for the dialog, or an empty string to leave the name as it is.
    request.typeChanged = [this](int index) -> QString {
        const imaging::FileFormatRow* row = imaging::fileFormatAtDialogPosition(index);
        if (!row || session_->changeSaveType(QString::fromLatin1(row->extension)).isEmpty())
            return {};
        syncFileList();
        return QFileInfo(session_->proposedSaveName()).fileName();
    };
    const auto chosen = dialogs.saveFile(this, request);
    if (!chosen || chosen->path.isEmpty())
        return false;
    lastSaveFileName_ = chosen->path;
    // A typed extension of one of our formats wins over the type chosen in the dialog.
    if (const imaging::FileFormatRow* typed = imaging::fileFormatForName(chosen->path)) {
        const QString extension = QString::fromLatin1(typed->extension);
        // The type is changed only if the target does not already end with the typed extension.
        // For example, with JPG chosen and "x.png" typed, the save type becomes PNG.
        if (!session_->saveTargetFor(chosen->path).endsWith(extension, Qt::CaseInsensitive)
            && !session_->changeSaveType(extension).isEmpty())
            syncFileList();
    }

    // The overwrite check uses the session's target for the chosen path, which is also the name
    // given in the error messages.
    const QString target = session_->saveTargetFor(chosen->path);
    if (QFileInfo::exists(target)) {
        TSaveWizzard2 question(toolLook(), this);
        question.setObjectName(QStringLiteral("SaveWizzard2"));
        // A single picture has no "overwrite all" choice.
        question.setOverwriteAllVisible(false);
        question.setMessage(tr("Bild") + QLatin1Char(' ') + target + QLatin1Char(' ')
                            + tr("existiert bereits.") + QLatin1Char('\n')
                            + tr("Möchten Sie es ersetzen?"));
        if (dialogs.runModal(&question) != QDialog::Accepted)
            return false;
    }
    // An UnwrittenChangeError adds its own message to the warning; any other std::exception gets
    // the plain warning. The wait cursor ends before either dialog.
    try {
        widgets::WaitCursor wait;
        session_->saveCurrentPicture(chosen->path);
    } catch (const UnwrittenChangeError& error) {
        dialogs.warning(this, values_.windowTitle,
                        tr("Das Bild konnte nicht gespeichert werden:") + QLatin1Char(' ') + target
                            + QLatin1Char('\n') + error.message());
        return false;
    } catch (const std::exception&) {
        dialogs.warning(this, values_.windowTitle,
                        tr("Das Bild konnte nicht gespeichert werden:") + QLatin1Char(' ') + target);
        return false;
    }
    syncFileList();
    updateCommandStates();
    dialogs.information(this, values_.windowTitle, tr("Bild wurde gespeichert!"));
    return true;
}

bool TBildModulForm::BilderserieSpeichernClick()
{
    if (!session_ || readingSeries_ || session_->entries().empty())
        return false;
    hideFloatingPanels();
    auto& dialogs = widgets::DialogService::instance();
    const auto folder = dialogs.browseForFolder(
        this, tr("Bitte wählen Sie den Ordner, in welchen die Bilder gespeichert werden!"),
        session_->startFolder(FolderFile::SaveSeries, documentsFolder()));
    if (!folder || folder->isEmpty())
        return false;

    // Asked once for each target that already exists. A rejected dialog skips that picture, and
    // the checkbox answers every later question with save.
    const auto question = [this, &dialogs](const QString& target) {
        TSaveWizzard2 wizard(toolLook(), this);
        wizard.setObjectName(QStringLiteral("SaveWizzard2"));
        wizard.setOverwriteAllVisible(true);
        wizard.setMessage(tr("Bild") + QLatin1Char(' ') + target + QLatin1Char(' ')
                          + tr("existiert bereits.") + QLatin1Char('\n')
                          + tr("Möchten Sie es ersetzen?"));
        if (dialogs.runModal(&wizard) != QDialog::Accepted)
            return OverwriteAnswer::Skip;
        return wizard.overwriteAll() ? OverwriteAnswer::SaveAllFromNowOn : OverwriteAnswer::Save;
    };
    const auto progress = [this](int done, int count, const QString& name) {
        // The percentage runs ahead by two files. With count 10, done 1 gives 30, done 8 gives 100
        // and done 10 gives 120, which the clamp holds at 100.
        const int percent = count > 0 ? int(std::nearbyint(double(done - 1 + 3) / count * 100.0)) : 0;
        ProgressBar1->setValue(std::clamp(percent, 0, 100));
        StatusPanel1->setText(tr("Datei speichern:") + QLatin1Char(' ') + name);
        StatusPanel2->clear();
        QCoreApplication::processEvents();
    };

    ProgressBar1->setValue(0);
    ProgressBar1->show();
    setBusyUi(true);
    SeriesSaveResult result;
    {
        widgets::WaitCursor wait;
        result = session_->saveSeries(*folder, question, progress);
    }
    // The UI is restored and refreshed whatever the outcome, before any result is reported.
    setBusyUi(false);
    syncFileList();
    showPictureInView(ShowResult{true, false});
    refreshExifMemo();
    clearProgress();
    updateCommandStates();
    // Unlike ReadSeries, the deferred close does not return early here, so the result dialogs
    // below still appear before the window closes.
    if (closeAfterReading_) {
        closeAfterReading_ = false;
        QTimer::singleShot(0, this, &QWidget::close);
    }
    if (!result.failed.isEmpty()) {
        QStringList names;
        for (const QString& f : result.failed)
            names << displayNameFor(QFileInfo(f).fileName());
        QString text = tr("Diese Bilder konnten nicht gespeichert werden:") + QLatin1Char('\n')
                       + names.join(QLatin1Char('\n'));
        // The unwritten-change text follows the list of failed names.
        if (!result.unwritten.isEmpty())
            text += QLatin1Char('\n') + result.unwritten;
        dialogs.warning(this, values_.windowTitle, text);
        return false;
    }
    // Declined overwrites: those pictures were not saved, and whatever asked for the save (an
    // open or the close) does not go on.
    if (!result.skippedFiles.isEmpty()) {
        QStringList names;
        for (const QString& f : result.skippedFiles)
            names << displayNameFor(QFileInfo(f).fileName());
        dialogs.warning(this, values_.windowTitle,
                        tr("Diese Bilder wurden nicht gespeichert:") + QLatin1Char('\n') + names.join(QLatin1Char('\n')));
        return false;
    }
    // Reached only when no picture failed and no overwrite was declined.
    dialogs.information(this, values_.windowTitle, tr("Alle Bilder wurden gespeichert!"));
    return true;
}

} // namespace editor
