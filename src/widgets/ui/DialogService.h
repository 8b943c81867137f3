#pragma once
// The one place through which windows ask questions, show messages, pick files, folders and
// colours, and run their modal windows.
//
// Normal run: the standard Qt dialogs (message boxes, a non-native QFileDialog, the colour
// dialog) and QDialog::exec().
//
// Scripted run (tests): answers are queued in advance with the queue* functions and taken in
// order. Nothing is ever shown and nothing blocks: a request whose queued answer is of another
// kind, or that finds the queue empty, is reported through the failure reporter and answered
// as "cancelled" (No, Cancel, no file, no folder, no colour, QDialog::Rejected). Scripted mode
// is switched on by setScripted(); it is also on from the start when the environment variable
// KORVANI_SCRIPTED_DIALOGS is set (every test run sets it), and then the default reporter prints
// the request and aborts, so that a forgotten dialog ends a test loudly instead of waiting for a
// click. The program itself always shows its windows, also on the offscreen platform.
//
// Modal windows: call runModal(dialog) instead of dialog->exec(). In a scripted run the dialog
// is shown without a local event loop and the queued driver gets it: the driver presses keys
// and clicks buttons (QTest), and runModal returns the dialog's result once the driver is done.
// A dialog still open after its driver is rejected and reported.
//
// Every request, scripted or not, is noted in log() (kind, title, text) so tests can check
// the texts that were shown.
//
// User-interface thread only.

#include <QColor>
#include <QDialog>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace widgets {

enum class DialogKind { Question, Information, Warning, OpenFile, SaveFile, Folder, Colour, Modal };
const char* dialogKindName(DialogKind kind);

enum class QuestionButtons { YesNo, OkCancel };

// A request for a file name to save under. Filter indexes count from 1 as in the program's
// dialogs ("JPG (*.jpg)" is 1 in the save filter).
struct SaveFileRequest {
    QString title;
    QString startFolder;
    QString proposedName;     // file name (or full path) shown at first
    QStringList nameFilters;  // Qt name filters, e.g. "JPG (*.jpg)"; see filtersFromPipeText()
    int filterIndex = 1;
    QString defaultSuffix;    // without dot; added when the user types a name without one
    // Called when the user picks another file type in the dialog, with the new 1-based index.
    // It returns the file name the dialog should show from then on (empty: leave it).
    std::function<QString(int filterIndex)> typeChanged;
};

struct SaveFileResult {
    QString path;
    int filterIndex = 1;
};

// One queued answer. Build them with the queue* functions of DialogService.
struct ScriptedAnswer {
    DialogKind kind = DialogKind::Question;
    bool accept = false;                // Yes/OK for questions; false cancels file/folder/colour
    QString path;                       // file or folder
    int filterIndex = 0;                // 0: keep the requested index
    std::vector<int> typeChanges;       // file-type changes to report before a save answer
    QColor colour;
    std::function<void(QDialog*)> driver;
};

struct DialogRecord {
    DialogKind kind;
    QString title;
    QString text;
};

class DialogService {
public:
    static DialogService& instance();

    // --- questions and messages ---------------------------------------------------------
    // True for Yes (YesNo) or OK (OkCancel).
    bool ask(QWidget* parent, const QString& title, const QString& text,
             QuestionButtons buttons = QuestionButtons::YesNo);
    void information(QWidget* parent, const QString& title, const QString& text);
    void warning(QWidget* parent, const QString& title, const QString& text);

    // --- files, folders, colours --------------------------------------------------------
    // `filterIndex` is 1-based; empty result when cancelled.
    std::optional<QString> openFile(QWidget* parent, const QString& title,
                                    const QString& startFolder, const QStringList& nameFilters,
                                    int filterIndex = 1);
    std::optional<SaveFileResult> saveFile(QWidget* parent, const SaveFileRequest& request);
    // BrowseForFolder: starts at `startFolder` (when it exists); the result ends in "/".
    std::optional<QString> browseForFolder(QWidget* parent, const QString& title,
                                           const QString& startFolder);
    std::optional<QColor> pickColour(QWidget* parent, const QString& title, const QColor& initial);

    // --- modal windows -------------------------------------------------------------------
    // exec() of the dialog, or the queued driver in a scripted run. Returns the dialog's result.
    int runModal(QDialog* dialog);

    // --- scripting (tests) ---------------------------------------------------------------
    void setScripted(bool on);
    bool scripted() const { return scripted_; }
    // Receives one line per unexpected request or unused answer (tests: ADD_FAILURE).
    void setFailureReporter(std::function<void(const QString&)> reporter);

    void queueAnswer(const ScriptedAnswer& answer);
    void queueQuestion(bool yesOrOk);
    void queueMessage(DialogKind kind = DialogKind::Information);
    void queueOpenFile(const QString& path);  // empty path: cancel
    void queueSaveFile(const QString& path, int filterIndex = 0, std::vector<int> typeChanges = {});
    void queueSaveCancel(std::vector<int> typeChanges = {});
    void queueFolder(const QString& folder);  // empty: cancel
    void queueColour(const QColor& colour);   // invalid colour: cancel
    void queueModal(std::function<void(QDialog*)> driver);

    std::size_t pendingAnswers() const { return queue_.size(); }
    // Drops queued answers; reports each as unused when `reportUnused` is set.
    void clearAnswers(bool reportUnused);

    const std::vector<DialogRecord>& log() const { return log_; }
    void clearLog() { log_.clear(); }

private:
    DialogService();
    std::optional<ScriptedAnswer> takeAnswer(DialogKind kind, const QString& title,
                                             const QString& text);
    void fail(const QString& message);
    void note(DialogKind kind, const QString& title, const QString& text);

    bool scripted_ = false;
    std::function<void(const QString&)> reporter_;
    std::deque<ScriptedAnswer> queue_;
    std::vector<DialogRecord> log_;
};

// Qt name filters from the program's "description|patterns|description|patterns|" filter
// texts: "JPG (*.jpg)|*.jpg|Bitmap (*.bmp)|*.bmp|" -> {"JPG (*.jpg)", "Bitmap (*.bmp)"}.
// A description that does not already end with its patterns in brackets gets them added.
QStringList filtersFromPipeText(const QString& pipeText);

// Switches a test run to scripted dialogs and checks on destruction that every queued answer
// was used. The reporter gets every failure.
class ScriptedDialogs {
public:
    explicit ScriptedDialogs(std::function<void(const QString&)> reporter);
    ~ScriptedDialogs();
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;
    DialogService& service() { return DialogService::instance(); }

private:
    bool wasScripted_;
};

} // namespace widgets
