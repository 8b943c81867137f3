// "RAW Image Loader" from the editor: opening a RAW file, the live adjustment while the library
// waits, the white-balance messages and the hand-back as a new list entry.

#include "editor/ui/EditorWindowFixture.h"

#include "editor/fBildModul.h"
#include "raw/RawLibrary.h"
#include "raw/fRawImport.h"
#include "raw/ui/RawImportCommands.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

namespace {

using raw::TRAWImportForm;

// A small KDC sample; the tests here expect it to decode to 768 by 512.
constexpr const char* kSmallRaw = "digicam_corpus/Kodak/DC50/DC50IMG/DC0008L.KDC";

class RawImportFormTest : public EditorWindowTest {
protected:
    void SetUp() override
    {
        // The library folder is reset and the RAW commands are registered on the window's tools,
        // so that action("RawImageLoader") exists.
        EditorWindowTest::SetUp();
        raw::setRawLibraryFolderForTesting(testsupport::programDir(), false);
        raw::registerRawImportCommands(tools_);
    }
    // The sample under another name in the test's folder.
    QString rawCopy(const QString& name)
    {
        // Each test copies the sample under its own name, which the hand-over file names are built
        // from; an empty result means the sample is missing or the copy failed.
        const QString sample = testsupport::sampleOrFailure(kSmallRaw);
        const QString copy = dir_.filePath(name);
        if (sample.isEmpty() || !QFile::copy(sample, copy))
            return {};
        return copy;
    }
    // Runs the window: `act` gets it, and `whileWaiting` runs each time the library waits for the
    // user (the live adjustment), with the count of the wait.
    void run(std::function<void(TRAWImportForm&)> act)
    {
        // The handler is queued before the action fires because the window runs modally. `act`
        // then runs inside that modal loop, and every test here closes the window from within it.
        dialogs().queueModal([act](QDialog* d) {
            auto* form = qobject_cast<TRAWImportForm*>(d);
            ASSERT_NE(form, nullptr);
            act(*form);
        });
        action("RawImageLoader")->trigger();
    }
    // Looks the widget up by object name; a missing name fails the test but still returns nullptr.
    template <class T> static T* part(TRAWImportForm& form, const char* name)
    {
        T* found = form.findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Opens `file` with "Open Raw File"; `waiting` runs inside each live adjustment.
    // `messages` are the messages expected before the decode.
    void openWhileWaiting(TRAWImportForm& form, const QString& file, std::function<bool(TRAWImportForm&)> waiting,
                          std::vector<widgets::DialogKind> messages = {})
    {
        // The file dialog's answer and any message answers are queued before the click that asks
        // for them.
        dialogs().queueOpenFile(file);
        for (widgets::DialogKind kind : messages)
            dialogs().queueMessage(kind);
        // Each wait lets the timer run; the callback returns true once it ended the wait for good.
        auto* timer = new QTimer(&form);
        timer->setInterval(0);
        // A zero-interval timer parented to the form fires inside the event loop the library's
        // wait runs. Ticks outside a wait are ignored, and the timer stops once `waiting` returns
        // true.
        QObject::connect(timer, &QTimer::timeout, &form, [&form, timer, waiting] {
            if (!form.waitingForUser())
                return;
            if (waiting(form))
                timer->stop();
        });
        timer->start();
        // The tests rely on this click returning only after the decode and its waits are over, so
        // the timer is stopped afterwards for any later call on the same form.
        part<QPushButton>(form, "Button1")->click();
        timer->stop();
    }
    std::vector<QString> messages(widgets::DialogKind kind)
    {
        // Collects the texts of logged dialogs of one kind, in the order they were logged.
        std::vector<QString> texts;
        for (const auto& record : dialogs().log())
            if (record.kind == kind)
                texts.push_back(record.text);
        return texts;
    }
};

TEST_F(RawImportFormTest, OkHandsThePictureToTheEditorAsANewEntryEachTime)
{
    KORVANI_REQUIRE_SAMPLE_FOLDER();
    const QString file = rawCopy("A.KDC");
    ASSERT_FALSE(file.isEmpty());
    EXPECT_TRUE(action("RawImageLoader")->isEnabled());
    // Two rounds on the same file show that each OK adds one more entry and numbers its files A-1
    // and A-2.
    for (int round = 1; round <= 2; ++round) {
        bool waited = false;
        run([&](TRAWImportForm& form) {
            // Before a file is open, the panel is hidden and FINISH is off.
            EXPECT_FALSE(part<QWidget>(form, "MainPanel")->isVisible());
            EXPECT_FALSE(part<QPushButton>(form, "BFinish")->isEnabled());
            openWhileWaiting(form, file, [&](TRAWImportForm& f) {
                waited = true;
                // While the library waits, the cursor is an arrow so the panel can be worked.
                EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::ArrowCursor);
                // No second decode can start inside the first.
                EXPECT_FALSE(part<QPushButton>(f, "Button1")->isEnabled());
                EXPECT_TRUE(part<QWidget>(f, "MainPanel")->isVisible());
                EXPECT_EQ(part<QLabel>(f, "LDim")->text(), "Resolution: 768x512");
                // Both histograms while the library waits.
                EXPECT_TRUE(part<QLabel>(f, "LHistIn")->text().endsWith("Of Image - (RAW)"));
                EXPECT_TRUE(part<QLabel>(f, "LHistOut")->text().endsWith("Of Image - (BMP)"));
                // FINISH ends the wait, and returning true stops the timer.
                part<QPushButton>(f, "BFinish")->click();
                return true;
            });
        });
        EXPECT_TRUE(waited);
        // After the window closes, no override cursor is left.
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        // The hand-over bitmap lies in the work temp folder, and the working file gets the same
        // base name with .jpg.
        const QString bmp = session().workTempFolder() + QStringLiteral("A-%1.bmp").arg(round);
        EXPECT_TRUE(QFile::exists(bmp)) << bmp.toStdString();
        EXPECT_EQ(session().workingFile(), session().workTempFolder() + QStringLiteral("A-%1.jpg").arg(round));
        EXPECT_EQ(int(session().entries().size()), round);
        EXPECT_EQ(session().workingPicture().size(), QSize(768, 512));
    }
}

TEST_F(RawImportFormTest, OpenIsDisabledWhileTheLibraryWaitsAndAbortChangesNothing)
{
    KORVANI_REQUIRE_SAMPLE_FOLDER();
    const QString file = rawCopy("B.KDC");
    ASSERT_FALSE(file.isEmpty());
    run([&](TRAWImportForm& form) {
        openWhileWaiting(form, file, [&](TRAWImportForm& f) {
            auto* open = part<QPushButton>(f, "Button1");
            EXPECT_FALSE(open->isEnabled());
            // If the disabled button reacted, it would ask for a file, and the scripted dialogs
            // would fail the test.
            open->click(); // would ask for a file; the scripted dialogs fail on that
            // Escape ends the wait without handing anything over.
            QTest::keyClick(&f, Qt::Key_Escape);
            return true;
        });
        // Once the wait is over, Open is enabled again.
        EXPECT_TRUE(part<QPushButton>(form, "Button1")->isEnabled());
    });
    // Aborting adds no entry.
    EXPECT_TRUE(session().entries().empty());
}

TEST_F(RawImportFormTest, UseDefaultSettingsRendersOnceWithTheDefaultsThenShowsTheUsersValues)
{
    KORVANI_REQUIRE_SAMPLE_FOLDER();
    const QString file = rawCopy("C.KDC");
    ASSERT_FALSE(file.isEmpty());
    int waits = 0;
    run([&](TRAWImportForm& form) {
        openWhileWaiting(form, file, [&](TRAWImportForm& f) {
            ++waits;
            auto* bright = part<QSlider>(f, "CTBBright2x");
            // Wait 1: set the user's brightness, then render once with the defaults.
            if (waits == 1) {
                bright->setValue(250);
                part<QPushButton>(f, "BRetryDef")->click();
                return false;
            }
            // Wait 2 follows the default rendering; Retry then renders with the user's values.
            if (waits == 2) {
                EXPECT_EQ(bright->value(), 250); // back to the user's value after the default rendering
                part<QPushButton>(f, "BRetry")->click();
                return false;
            }
            EXPECT_EQ(bright->value(), 250);
            part<QPushButton>(f, "AbortBitBtn")->click();
            return true;
        });
    });
    // Exactly three waits: the open, the retry with defaults, and the retry.
    EXPECT_EQ(waits, 3);
}

TEST_F(RawImportFormTest, WhiteBalanceChecksBeforeTheLoad)
{
    KORVANI_REQUIRE_SAMPLE_FOLDER();
    const QString file = rawCopy("D.KDC");
    ASSERT_FALSE(file.isEmpty());
    run([&](TRAWImportForm& form) {
        raw::RawTuning t = raw::defaultRawTuning();
        t.cameraWhiteBalance = false;
        t.custom[0] = "1.2";
        t.custom[1] = "0";
        t.custom[2] = "1.1";
        // Camera balance off and a zero green between 1.2 and 1.1 make the check NotLogical.
        form.setTuning(t);
        EXPECT_TRUE(part<QLineEdit>(form, "TScale1x")->isEnabled());
        dialogs().queueOpenFile(file);
        // The answer for the warning that check shows.
        dialogs().queueMessage(widgets::DialogKind::Warning);
        part<QPushButton>(form, "Button1")->click();
        ASSERT_EQ(messages(widgets::DialogKind::Warning).size(), 1u);
        EXPECT_TRUE(messages(widgets::DialogKind::Warning)[0].contains("are NOT logical"));
        // The warning stops the load before any decode.
        EXPECT_TRUE(form.picture().isNull()); // the load stopped

        // Camera balance with a custom red: told, and loaded.
        dialogs().queueMessage(widgets::DialogKind::Information);
        part<QCheckBox>(form, "CBCameraWBx")->click();
        // With camera balance on, the custom fields are disabled.
        EXPECT_FALSE(part<QLineEdit>(form, "TScale1x")->isEnabled());
        t = form.tuning();
        t.custom[0] = "1.5";
        t.custom[1] = t.custom[2] = "0";
        form.setTuning(t);
        openWhileWaiting(
            form, file,
            [&](TRAWImportForm& f) {
                part<QPushButton>(f, "AbortBitBtn")->click();
                return true;
            },
            {widgets::DialogKind::Information});
        // Two notes are expected: first the checkbox's, then the WillNotBeUsed note shown before
        // decoding.
        const auto notes = messages(widgets::DialogKind::Information);
        ASSERT_EQ(notes.size(), 2u);
        EXPECT_TRUE(notes[0].startsWith("When Camera white balance is checked"));
        EXPECT_TRUE(notes[1].contains("will NOT BE USED"));
        // The picture is present even though the wait ended with Abort.
        EXPECT_EQ(form.picture().size(), QSize(768, 512));
    });
}

TEST_F(RawImportFormTest, AFileTheLibraryRefusesIsReportedAndTheWindowStays)
{
    KORVANI_REQUIRE_SAMPLE(gpr, "digicam_corpus/GoPro/Hero7Black/GOPR8508.GPR");
    run([&](TRAWImportForm& form) {
        dialogs().queueOpenFile(gpr);
        dialogs().queueMessage(widgets::DialogKind::Warning);
        part<QPushButton>(form, "Button1")->click();
        ASSERT_EQ(messages(widgets::DialogKind::Warning).size(), 1u);
        // The warning carries the library's code -2 for this file.
        EXPECT_EQ(messages(widgets::DialogKind::Warning)[0], "Error in decoding RAW image. Error code=-2");
        // The window stays open after the error, so the test closes it with reject.
        EXPECT_TRUE(form.isVisible());
        form.reject();
    });
    // No entry reaches the editor.
    EXPECT_TRUE(session().entries().empty());
}

} // namespace
