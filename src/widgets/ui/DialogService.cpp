/*
 * Routes every dialog request through one singleton. Each public request first logs its kind,
 * title and text with note(). It then either opens the Qt dialog or, when scripted_ is set, takes
 * the next queued ScriptedAnswer through takeAnswer(), which reports an empty queue or a kind
 * mismatch through fail() and yields nothing, so the caller returns its cancel value. The queue*
 * helpers build one answer of each kind and push it to the back, so answers are used in the order
 * they were queued. ScriptedDialogs saves the scripted flag, empties the queue and the log and
 * installs a reporter for one test, and on destruction reports leftovers and restores the flag and
 * the default reporter.
 */
#include "widgets/ui/DialogService.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QRegularExpression>

#include <cstdio>
#include <cstdlib>

namespace widgets {

// Gives the lower-case names that fail() messages embed; the return after the switch covers any
// value outside the listed enumerators.
const char* dialogKindName(DialogKind kind)
{
    switch (kind) {
    case DialogKind::Question: return "question";
    case DialogKind::Information: return "information";
    case DialogKind::Warning: return "warning";
    case DialogKind::OpenFile: return "open-file dialog";
    case DialogKind::SaveFile: return "save-file dialog";
    case DialogKind::Folder: return "folder dialog";
    case DialogKind::Colour: return "colour dialog";
    case DialogKind::Modal: return "modal window";
    }
    return "dialog";
}

namespace {

// Default reporter for runs scripted from the environment: it prints the message to standard
// error, flushes so the line is written before the process ends, and aborts, so no run can sit
// waiting for an unanswered dialog.
void abortingReporter(const QString& message)
{
    std::fprintf(stderr, "Unexpected dialog in a headless run: %s\n", qPrintable(message));
    std::fflush(stderr);
    std::abort();
}

// Test runs ask for scripted dialogs through the environment; the program itself always shows
// its windows, whatever platform it runs on.
bool scriptedByEnvironment()
{
    return qEnvironmentVariableIsSet("KORVANI_SCRIPTED_DIALOGS");
}

} // namespace

DialogService& DialogService::instance()
{
    // Function-local static, built on the first call, so the environment check in the constructor
    // runs once, at that moment.
    static DialogService service;
    return service;
}

DialogService::DialogService()
{
    // Only the environment switches scripted mode on here; otherwise reporter_ stays empty and
    // fail() falls back to printing on standard error.
    if (scriptedByEnvironment()) {
        scripted_ = true;
        reporter_ = abortingReporter;
    }
}

void DialogService::setScripted(bool on) { scripted_ = on; }

void DialogService::setFailureReporter(std::function<void(const QString&)> reporter)
{
    reporter_ = std::move(reporter);
}

void DialogService::fail(const QString& message)
{
    // With no reporter the failure is only printed, and the caller still returns its cancel value,
    // so the run carries on.
    if (reporter_)
        reporter_(message);
    else
        std::fprintf(stderr, "DialogService: %s\n", qPrintable(message));
}

void DialogService::note(DialogKind kind, const QString& title, const QString& text)
{
    // Appended before any answer is looked for, so the log also holds requests whose answer was
    // missing or of the wrong kind.
    log_.push_back({kind, title, text});
}

// Pops the front answer before checking its kind, so a mismatched answer is used up. Example: with
// the queue {Question, Warning}, a warning request drops the Question, fail() reports that the
// warning came while a question answer was queued, and the Warning answer now waits for the next
// request.
std::optional<ScriptedAnswer> DialogService::takeAnswer(DialogKind kind, const QString& title,
                                                        const QString& text)
{
    const auto describe = [&] {
        return QStringLiteral("%1 \"%2\": %3").arg(QLatin1String(dialogKindName(kind)), title, text);
    };
    if (queue_.empty()) {
        fail(QStringLiteral("no answer queued for the %1").arg(describe()));
        return std::nullopt;
    }
    ScriptedAnswer answer = queue_.front();
    queue_.pop_front();
    if (answer.kind != kind) {
        fail(QStringLiteral("the %1 came while a %2 answer was queued")
                 .arg(describe(), QLatin1String(dialogKindName(answer.kind))));
        return std::nullopt;
    }
    return answer;
}

bool DialogService::ask(QWidget* parent, const QString& title, const QString& text,
                        QuestionButtons buttons)
{
    note(DialogKind::Question, title, text);
    if (scripted_) {
        const auto answer = takeAnswer(DialogKind::Question, title, text);
        // A missing or mismatched answer counts as No or Cancel, the same as an answer queued with
        // accept false.
        return answer && answer->accept;
    }
    // Yes or Ok is the default button; any other outcome, including closing the box, returns
    // false.
    if (buttons == QuestionButtons::YesNo)
        return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::Yes) == QMessageBox::Yes;
    return QMessageBox::question(parent, title, text, QMessageBox::Ok | QMessageBox::Cancel,
                                 QMessageBox::Ok) == QMessageBox::Ok;
}

void DialogService::information(QWidget* parent, const QString& title, const QString& text)
{
    note(DialogKind::Information, title, text);
    if (scripted_) {
        // Only the presence and kind of the taken answer matter here; its accept flag and other
        // fields are not read.
        takeAnswer(DialogKind::Information, title, text);
        return;
    }
    QMessageBox::information(parent, title, text);
}

void DialogService::warning(QWidget* parent, const QString& title, const QString& text)
{
    note(DialogKind::Warning, title, text);
    if (scripted_) {
        takeAnswer(DialogKind::Warning, title, text);
        return;
    }
    QMessageBox::warning(parent, title, text);
}

std::optional<QString> DialogService::openFile(QWidget* parent, const QString& title,
                                               const QString& startFolder,
                                               const QStringList& nameFilters, int filterIndex)
{
    note(DialogKind::OpenFile, title, startFolder);
    if (scripted_) {
        const auto answer = takeAnswer(DialogKind::OpenFile, title, startFolder);
        // An empty queued path means the user cancelled.
        if (!answer || answer->path.isEmpty())
            return std::nullopt;
        return answer->path;
    }
    QFileDialog dialog(parent, title, startFolder);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setNameFilters(nameFilters);
    // filterIndex counts from 1; a value outside 1..size leaves the filter choice to the dialog.
    if (filterIndex >= 1 && filterIndex <= nameFilters.size())
        dialog.selectNameFilter(nameFilters.at(filterIndex - 1));
    // Cancelling, or accepting with no file selected, gives no result.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

std::optional<SaveFileResult> DialogService::saveFile(QWidget* parent,
                                                      const SaveFileRequest& request)
{
    note(DialogKind::SaveFile, request.title, request.proposedName);
    if (scripted_) {
        const auto answer = takeAnswer(DialogKind::SaveFile, request.title, request.proposedName);
        if (!answer)
            return std::nullopt;
        // Each queued type change is replayed through typeChanged before the answer is used, and
        // the name the callback returns is not used here. The last change becomes the index unless
        // the answer gives its own filterIndex above 0. Example: request index 1, typeChanges {3,
        // 2} and filterIndex 0 give index 2; filterIndex 4 gives 4.
        int index = request.filterIndex;
        for (int changed : answer->typeChanges) {
            index = changed;
            if (request.typeChanged)
                request.typeChanged(changed);
        }
        // Type changes are replayed even for a cancelled save, which is how queueSaveCancel still
        // reaches the callback.
        if (answer->path.isEmpty())
            return std::nullopt;
        if (answer->filterIndex > 0)
            index = answer->filterIndex;
        return SaveFileResult{answer->path, index};
    }

    QFileDialog dialog(parent, request.title, request.startFolder);
    // The non-native dialog reports type changes while it is open.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(request.nameFilters);
    if (!request.defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(request.defaultSuffix);
    if (request.filterIndex >= 1 && request.filterIndex <= request.nameFilters.size())
        dialog.selectNameFilter(request.nameFilters.at(request.filterIndex - 1));
    if (!request.proposedName.isEmpty())
        dialog.selectFile(QFileInfo(request.proposedName).fileName());
    // Runs while exec() is open. It maps the chosen filter text back to its 1-based place,
    // ignoring filters not in the request's list, takes the first "*.ext" pattern as the new
    // default suffix (for example "Bitmap (*.bmp)" gives "bmp"), and shows the callback's proposed
    // name reduced to its file name.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& filter) {
        const int index = int(request.nameFilters.indexOf(filter)) + 1;
        if (index < 1)
            return;
        const QRegularExpression suffix(QStringLiteral("\\*\\.(\\w+)"));
        const auto match = suffix.match(filter);
        if (match.hasMatch())
            dialog.setDefaultSuffix(match.captured(1));
        if (request.typeChanged) {
            const QString name = request.typeChanged(index);
            if (!name.isEmpty())
                dialog.selectFile(QFileInfo(name).fileName());
        }
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // indexOf gives -1 for a filter not in the list, so the resulting 0 is raised to 1.
    const int index = int(request.nameFilters.indexOf(dialog.selectedNameFilter())) + 1;
    return SaveFileResult{dialog.selectedFiles().constFirst(), index < 1 ? 1 : index};
}

std::optional<QString> DialogService::browseForFolder(QWidget* parent, const QString& title,
                                                      const QString& startFolder)
{
    note(DialogKind::Folder, title, startFolder);
    QString chosen;
    if (scripted_) {
        const auto answer = takeAnswer(DialogKind::Folder, title, startFolder);
        if (!answer)
            return std::nullopt;
        chosen = answer->path;
    } else {
        QString start = startFolder;
        // A slash is appended before the isDir test; an empty start or one that is not a folder
        // falls back to the home folder.
        if (!start.isEmpty() && !start.endsWith(QLatin1Char('/')))
            start += QLatin1Char('/');
        if (start.isEmpty() || !QFileInfo(start).isDir())
            start = QDir::homePath();
        chosen = QFileDialog::getExistingDirectory(parent, title, start,
                                                   QFileDialog::ShowDirsOnly
                                                       | QFileDialog::DontUseNativeDialog);
    }
    // Scripted and shown folder choices both end here: an empty choice gives no result, and any
    // other gets exactly one trailing slash, so "/tmp" becomes "/tmp/" while "/tmp/" stays as it
    // is.
    if (chosen.isEmpty())
        return std::nullopt;
    if (!chosen.endsWith(QLatin1Char('/')))
        chosen += QLatin1Char('/');
    return chosen;
}

std::optional<QColor> DialogService::pickColour(QWidget* parent, const QString& title,
                                                const QColor& initial)
{
    // The starting colour's name is logged as the text, so a test can check which colour the
    // dialog started from.
    note(DialogKind::Colour, title, initial.name());
    if (scripted_) {
        const auto answer = takeAnswer(DialogKind::Colour, title, initial.name());
        if (!answer || !answer->colour.isValid())
            return std::nullopt;
        return answer->colour;
    }
    const QColor colour = QColorDialog::getColor(initial, parent, title);
    if (!colour.isValid())
        return std::nullopt;
    return colour;
}

int DialogService::runModal(QDialog* dialog)
{
    // The logged text is the dialog's object name rather than a message.
    note(DialogKind::Modal, dialog->windowTitle(), dialog->objectName());
    if (!scripted_)
        return dialog->exec();
    const auto answer = takeAnswer(DialogKind::Modal, dialog->windowTitle(), dialog->objectName());
    // Without a usable answer the dialog is rejected without ever being shown.
    if (!answer || !answer->driver) {
        dialog->reject();
        return QDialog::Rejected;
    }
    // The result is preset to Rejected, so a driver that closes the dialog without accept() or
    // reject() still yields Rejected; show() starts no local event loop, so the driver runs right
    // here.
    dialog->setResult(QDialog::Rejected);
    dialog->show();
    answer->driver(dialog);
    // Visibility decides whether the driver finished: accept() and reject() hide the dialog, so
    // one still visible is reported and rejected.
    if (dialog->isVisible()) {
        fail(QStringLiteral("the modal window \"%1\" was still open after its driver")
                 .arg(dialog->windowTitle()));
        dialog->reject();
        return QDialog::Rejected;
    }
    return dialog->result();
}

void DialogService::queueAnswer(const ScriptedAnswer& answer) { queue_.push_back(answer); }

void DialogService::queueQuestion(bool yesOrOk)
{
    ScriptedAnswer a;
    a.kind = DialogKind::Question;
    a.accept = yesOrOk;
    queueAnswer(a);
}

void DialogService::queueMessage(DialogKind kind)
{
    ScriptedAnswer a;
    a.kind = kind;
    a.accept = true;
    queueAnswer(a);
}

void DialogService::queueOpenFile(const QString& path)
{
    ScriptedAnswer a;
    a.kind = DialogKind::OpenFile;
    a.path = path;
    queueAnswer(a);
}

void DialogService::queueSaveFile(const QString& path, int filterIndex, std::vector<int> typeChanges)
{
    ScriptedAnswer a;
    a.kind = DialogKind::SaveFile;
    a.path = path;
    a.filterIndex = filterIndex;
    a.typeChanges = std::move(typeChanges);
    queueAnswer(a);
}

void DialogService::queueSaveCancel(std::vector<int> typeChanges)
{
    // An empty path with index 0 is the cancel form of a save answer, and it still replays the
    // given type changes.
    queueSaveFile(QString(), 0, std::move(typeChanges));
}

void DialogService::queueFolder(const QString& folder)
{
    ScriptedAnswer a;
    a.kind = DialogKind::Folder;
    a.path = folder;
    queueAnswer(a);
}

void DialogService::queueColour(const QColor& colour)
{
    ScriptedAnswer a;
    a.kind = DialogKind::Colour;
    a.colour = colour;
    queueAnswer(a);
}

void DialogService::queueModal(std::function<void(QDialog*)> driver)
{
    ScriptedAnswer a;
    a.kind = DialogKind::Modal;
    a.driver = std::move(driver);
    queueAnswer(a);
}

void DialogService::clearAnswers(bool reportUnused)
{
    // Each leftover answer is reported on its own line before the whole queue is emptied.
    if (reportUnused) {
        for (const auto& answer : queue_)
            fail(QStringLiteral("a queued %1 answer was never used")
                     .arg(QLatin1String(dialogKindName(answer.kind))));
    }
    queue_.clear();
}

// Takes the split parts in pairs, so the empty part left by a trailing "|" has no partner and is
// skipped, as is a pair whose halves are both empty. Patterns split on ";" are trimmed and joined
// with spaces: "Pictures|*.jpg; *.png|" gives "Pictures (*.jpg *.png)", while "JPG (*.jpg)|*.jpg|"
// stays as it is because it already ends with "(*.jpg)".
QStringList filtersFromPipeText(const QString& pipeText)
{
    QStringList parts = pipeText.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts.at(i).trimmed();
        QStringList patterns = parts.at(i + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (auto& p : patterns)
            p = p.trimmed();
        const QString joined = patterns.join(QLatin1Char(' '));
        if (description.isEmpty() && joined.isEmpty())
            continue;
        if (description.endsWith(QLatin1Char('(') + joined + QLatin1Char(')')))
            filters << description;
        else
            filters << QStringLiteral("%1 (%2)").arg(description, joined);
    }
    return filters;
}

// The previous scripted flag is read in the initialiser list, before the body switches scripting
// on, so the destructor can put it back.
ScriptedDialogs::ScriptedDialogs(std::function<void(const QString&)> reporter)
    : wasScripted_(DialogService::instance().scripted())
{
    auto& service = DialogService::instance();
    // Answers and records left over from earlier use are dropped without a report, so they neither
    // reach this reporter nor answer this run's requests.
    service.clearAnswers(false);
    service.clearLog();
    service.setScripted(true);
    service.setFailureReporter(std::move(reporter));
}

ScriptedDialogs::~ScriptedDialogs()
{
    auto& service = DialogService::instance();
    // Leftover answers are reported while this object's reporter is still installed; only
    // afterwards is the reporter reset to the environment default, which aborts when the variable
    // is set and is empty otherwise.
    service.clearAnswers(true);
    service.setScripted(wasScripted_);
    service.setFailureReporter(scriptedByEnvironment() ? std::function<void(const QString&)>(abortingReporter)
                                              : std::function<void(const QString&)>());
}

} // namespace widgets
