// A small tool window driven through the hand-over runner: OK, Cancel and a reported failure;
// the hour-glass of a series run.

#include "HandOverFixture.h"
#include "GuiTestApp.h"
#include "widgets/ui/DialogService.h"
#include "editor/ui/HandOverRunner.h"

#include <QCursor>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

using namespace editortest;
using editor::FileHandOverCall;
using editor::FileTool;
using editor::FileToolResult;
using editor::HandOverStatus;

namespace {

// A tool window of the file hand-over: on OK it writes a grey picture into the hand-over file.
class TestToolWindow : public QDialog {
public:
    // path_ is the hand-over file given in the call.
    explicit TestToolWindow(QString path) : path_(std::move(path))
    {
        auto* layout = new QVBoxLayout(this);
        buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        layout->addWidget(buttons);
        connect(buttons, &QDialogButtonBox::accepted, this, [this] {
            // OK first writes a 7 x 7 grey JPEG into the hand-over file, then accepts; the runner
            // loads that file as the result.
            imaging::savePicture(imaging::Picture(7, 7, 24, qRgb(128, 128, 128)), path_, imaging::SaveJpeg, 24, 4);
            accept();
        });
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    }
    QDialogButtonBox* buttons = nullptr;

private:
    QString path_;
};

class HandOverWindowTest : public HandOverFixture {
protected:
    // Any dialog message the script did not expect is reported as a test failure.
    HandOverWindowTest() : app_(testsupport::guiApp()),
        dialogs_([](const QString& message) { ADD_FAILURE() << message.toStdString(); }) {}

    widgets::DialogService& dialogs() { return dialogs_.service(); }
    // The factory builds a fresh tool window for call.path and sets *destroyed when the runner
    // frees it.
    editor::HandOverResult runTool(bool* destroyed)
    {
        return editor::runFileToolWindow(session(), FileTool::Morph, [destroyed](const FileHandOverCall& call) {
            auto window = std::make_unique<TestToolWindow>(call.path);
            QObject::connect(window.get(), &QObject::destroyed, [destroyed] { *destroyed = true; });
            return std::unique_ptr<QDialog>(std::move(window));
        });
    }
    static void press(QDialog* d, QDialogButtonBox::StandardButton which)
    {
        // Only TestToolWindow has the buttons; the assertion stops here if the runner shows
        // another dialog.
        auto* window = dynamic_cast<TestToolWindow*>(d);
        ASSERT_NE(window, nullptr);
        window->buttons->button(which)->click();
    }

private:
    QApplication& app_;
    widgets::ScriptedDialogs dialogs_;
};

} // namespace

TEST_F(HandOverWindowTest, OkInTheToolWindowCommitsWithOneUndoStep)
{
    bool destroyed = false;
    // The queued handler presses OK when the runner shows the tool window modally.
    dialogs().queueModal([](QDialog* d) { press(d, QDialogButtonBox::Ok); });
    const auto result = runTool(&destroyed);
    ASSERT_TRUE(result.done()) << result.error.toStdString();
    EXPECT_TRUE(destroyed); // made for this use and freed
    EXPECT_EQ(undoSteps(), 1);
    // The 7 x 7 result written by the window's OK replaced the picture, and Morph.jpg was removed.
    EXPECT_EQ(session().workingPicture().size(), QSize(7, 7));
    EXPECT_TRUE(session().modified());
    EXPECT_FALSE(QFile::exists(userFile("Morph.jpg")));
}

TEST_F(HandOverWindowTest, CancelInTheToolWindowChangesNothing)
{
    bool destroyed = false;
    dialogs().queueModal([](QDialog* d) { press(d, QDialogButtonBox::Cancel); });
    const auto result = runTool(&destroyed);
    EXPECT_EQ(result.status, HandOverStatus::Cancelled);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(undoSteps(), 0);
    EXPECT_TRUE(workingFileUnchanged());
    EXPECT_FALSE(QFile::exists(userFile("Morph.jpg")));
}

TEST_F(HandOverWindowTest, AFailureIsShownAsOneWarning)
{
    dialogs().queueMessage(widgets::DialogKind::Warning);
    const auto failed = editor::HandOverResult::failed("Cannot write picture 'Morph.jpg'.", false);
    // A failed result is shown as one warning whose text is the error, and the call returns true.
    EXPECT_TRUE(editor::reportHandOverFailure(nullptr, "Korvani", failed));
    ASSERT_FALSE(dialogs().log().empty());
    EXPECT_EQ(dialogs().log().back().text, QString("Cannot write picture 'Morph.jpg'."));
    // A default-constructed result reports nothing and returns false.
    EXPECT_FALSE(editor::reportHandOverFailure(nullptr, "Korvani", editor::HandOverResult{}));
}

TEST(WindowSeriesHooks, BusyShowsTheHourGlassUntilAnyCopySwitchesItOff)
{
    testsupport::guiApp();
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    const editor::SeriesHooks hooks = editor::windowSeriesHooks({});
    // busy is a copy of the hook; switching it off must undo the cursor the original switched on,
    // so both copies act on the same cursor.
    const auto busy = hooks.busy;
    hooks.busy(true);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // The copy's busy(false) removes the wait cursor, leaving no override cursor.
    busy(false);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}
