// The start window: hiding and the one-shot start of the editor, the close query, the About
// box in each language, and a start without "khelp.jpg".

#include "AppTestFolders.h"
#include "GuiTestApp.h"
#include "TestSupport.h"
#include "app/StartUpValues.h"
#include "app/fAm.h"
#include "widgets/Colours.h"
#include "widgets/ui/DialogService.h"
#include "widgets/ui/GradientPanel.h"

#include <QDeadlineTimer>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <optional>

namespace {

// Runs the event loop until the deadline in slices of at most 10 ms, so timers such as the start
// window's fire inside the test.
void runEventsFor(int milliseconds)
{
    QDeadlineTimer deadline(milliseconds);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Labels have no click(), so a left-button release at (2,2) is sent directly, synchronously.
void clickLabel(QLabel* label)
{
    const QPointF at(2, 2);
    QMouseEvent release(QEvent::MouseButtonRelease, at, label->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(label, &release);
}

// Each test copies khelp.jpg from the program directory into its own program folder and points the
// program-folder override there. A test can then delete the file without touching the build;
// TearDown clears the override.
class StartWindowTest : public AppFolders {
protected:
    void SetUp() override
    {
        AppFolders::SetUp();
        testsupport::guiApp();
        dialogs_.emplace([](const QString& message) { ADD_FAILURE() << message.toStdString(); });
        programFolder_ = path(QStringLiteral("program/"));
        QDir().mkpath(programFolder_);
        const QString khelp = testsupport::programDir() + QStringLiteral("/khelp.jpg");
        // Stops the test when the source file is missing and prints its path.
        ASSERT_TRUE(QFile::copy(khelp, programFolder_ + QStringLiteral("khelp.jpg"))) << khelp.toStdString();
        app::setProgramFolderOverride(programFolder_);
    }
    void TearDown() override
    {
        dialogs_.reset();
        app::setProgramFolderOverride(QString());
        AppFolders::TearDown();
    }
    // Writes into the per-user settings folder the start window reads at creation.
    void writeUserFile(const QString& name, const QByteArray& bytes)
    {
        writeFile(path(QStringLiteral("home/TESSBROOK/KorvaniXL_2/") + name), bytes);
    }
    // Fixed program path and a 900 screen height. With installTranslator false, creating a TAm
    // leaves the process's translator alone.
    static app::TAm::Options options()
    {
        app::TAm::Options o;
        o.programFilePath = QStringLiteral("/opt/korvani/KorvaniXL");
        o.screenHeight = 900;
        o.installTranslator = false;
        return o;
    }
    widgets::DialogService& dialogs() { return widgets::DialogService::instance(); }

    QString programFolder_;
    std::optional<widgets::ScriptedDialogs> dialogs_;
};

TEST_F(StartWindowTest, HidesItselfAndOpensTheEditorOnceAfterTheTimer)
{
    int opened = 0;
    int closed = 0;
    bool hiddenWhenOpened = false;
    // The callback passed to TAm is what opens the editor. It records whether the start window was
    // hidden and zero-sized at that moment.
    app::TAm am(
        [&](app::TAm& start) {
            ++opened;
            hiddenWhenOpened = !start.isVisible() && start.width() == 0 && start.height() == 0;
        },
        options());
    QObject::connect(&am, &app::TAm::startWindowClosed, [&] { ++closed; });

    EXPECT_FALSE(am.isVisible());
    EXPECT_EQ(opened, 0) << "the editor opens from the event loop, not during creation";
    // 100 ms gives the start timer time to fire.
    runEventsFor(100);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(hiddenWhenOpened);
    // The editor returned and is not shown: the run is over.
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(am.isVisible());
}

TEST_F(StartWindowTest, CloseQueryReopensOnlyAHiddenEditor)
{
    struct Case {
        bool editorVisible;
        int expectedOpens;
    };
    for (const Case c : {Case{true, 0}, Case{false, 1}}) {
        SCOPED_TRACE(c.editorVisible ? "editor visible" : "editor hidden");
        int opened = 0;
        int closed = 0;
        app::TAm am([&](app::TAm&) { ++opened; }, options());
        // Stopping the timer means only the close query can open the editor.
        am.Timer1->stop();
        QWidget editor;
        editor.setVisible(c.editorVisible);
        am.setEditorWindow(&editor);
        QObject::connect(&am, &app::TAm::startWindowClosed, [&] { ++closed; });

        // A visible editor lets the close go ahead at once. A hidden one is opened again exactly
        // once.
        am.close();
        runEventsFor(50);
        EXPECT_EQ(opened, c.expectedOpens);
        // Either the close went ahead at once, or the reopened editor returned and ended the run.
        EXPECT_EQ(closed, 1);
    }
}

// Hilfe -> Info -> OK, then "Programm beenden": the run ends like any other.
TEST_F(StartWindowTest, RunEndsWhenTheEditorClosesAfterTheAboutBox)
{
    int closed = 0;
    QWidget editor;
    app::TAm am(
        [&](app::TAm& start) {
            start.setEditorWindow(&editor);
            editor.show();
            // The about box's OK is clicked through the queued callback, inside the editor
            // callback.
            dialogs().queueModal([&](QDialog*) { am.BitBtn14->click(); });
            app::ShowAboutBox(&editor);
            editor.hide(); // the editor closes
        },
        options());
    QObject::connect(&am, &app::TAm::startWindowClosed, [&] { ++closed; });
    runEventsFor(100);
    // Every scripted answer was consumed, so the about box really ran.
    EXPECT_EQ(dialogs().pendingAnswers(), 0u);
    EXPECT_EQ(closed, 1) << "the program would keep running without a window";
}

TEST_F(StartWindowTest, AboutBoxShowsTheTextsOfTheLanguage)
{
    struct Case {
        const char* language;
        const char* scaling;  // "scale.ini" Scaling, nullptr: no file
        const char* button;
        const char* group;
        int width;
        int height;
    };
    // The English case's 150 scaling gives 1.5 times the unscaled 399 by 417.
    const Case cases[] = {
        {"GERMAN", nullptr, "OK", "Über Korvani 2018", 399, 417},
        {"SPAIN", nullptr, "Aceptar", "Acerca de Korvani 2018", 399, 417},
        // 598.5 and 625.5 round to the even neighbour.
        {"ENGLISH", "150", "OK", "About Korvani 2018", 598, 626},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        writeUserFile(QStringLiteral("LanguageIsSet.ini"), QByteArray(c.language) + "\r\n");
        // Removes the previous iteration's scale.ini so only this case's scaling applies.
        QFile::remove(path(QStringLiteral("home/TESSBROOK/KorvaniXL_2/scale.ini")));
        if (c.scaling)
            writeUserFile(QStringLiteral("scale.ini"), QByteArray("[SETTINGS]\r\nScaling=") + c.scaling + "\r\n");

        app::TAm am({}, options());
        QStringList opened;
        // The opener records each target instead of launching anything, and reports success.
        am.setLinkOpener([&](const QString& text) {
            opened << text;
            return true;
        });
        bool driven = false;
        dialogs().queueModal([&](QDialog* dialog) {
            driven = true;
            // The about box is the start window itself, switched to about mode.
            ASSERT_EQ(dialog, &am);
            EXPECT_EQ(am.StartWindowMode, app::kStartWindowModeAbout);
            EXPECT_EQ(am.windowTitle(), QStringLiteral("Korvani 2018"));
            // Only the sixth panel is visible in about mode.
            for (int i = 0; i < 6; ++i)
                EXPECT_EQ(am.Panels[i]->isVisible(), i == 5) << "Panel" << i + 1;
            EXPECT_EQ(am.size(), QSize(c.width, c.height));
            EXPECT_EQ(am.BitBtn14->text(), QString::fromUtf8(c.button));
            EXPECT_EQ(am.GroupBox1->title(), QString::fromUtf8(c.group));
            EXPECT_FALSE(am.BitBtn15->isVisible());
            // The group box's background must equal the gradient's colour at the box's vertical
            // position.
            const widgets::GradientPanel* gradient = am.Gradients[1];
            const widgets::ColourRef expected = widgets::GradientColourAt(
                gradient->topColour(), gradient->bottomColour(), gradient->height(), am.GroupBox1->y());
            EXPECT_EQ(widgets::fromQColor(am.GroupBox1->palette().color(QPalette::Window)), expected);

            // Clicking the two labels hands their targets to the opener in order.
            clickLabel(am.Label15);
            clickLabel(am.Label16);
            am.BitBtn14->click();
        });
        app::ShowAboutBox(nullptr);
        EXPECT_TRUE(driven);
        EXPECT_FALSE(am.isVisible());
        EXPECT_EQ(opened, QStringList({QStringLiteral("https://www.korvani.example/"),
                                       QStringLiteral("mailto:support@korvani.example")}));
    }
}

TEST_F(StartWindowTest, MissingTextFileIsNamedOnceAndTheCaptionsStayEmpty)
{
    ASSERT_TRUE(QFile::remove(programFolder_ + QStringLiteral("khelp.jpg")));
    dialogs().queueMessage(widgets::DialogKind::Warning);
    // The log is cleared after queueing, so only requests made while creating the window are
    // counted.
    dialogs().clearLog();

    app::TAm am({}, options());

    // Exactly one warning names the full path of the missing file. The captions read from it stay
    // empty, while the title and the contact label are set regardless.
    ASSERT_EQ(dialogs().log().size(), 1u);
    EXPECT_EQ(dialogs().log()[0].kind, widgets::DialogKind::Warning);
    EXPECT_TRUE(dialogs().log()[0].text.contains(programFolder_ + QStringLiteral("khelp.jpg")))
        << dialogs().log()[0].text.toStdString();
    EXPECT_TRUE(am.BitBtn14->text().isEmpty());
    EXPECT_TRUE(am.GroupBox1->title().isEmpty());
    EXPECT_EQ(am.windowTitle(), QStringLiteral("Korvani 2018"));
    EXPECT_EQ(am.Label16->text(), QStringLiteral("support@korvani.example"));
}

TEST_F(StartWindowTest, ProgramNameWithQvnChoosesThePartnerFolders)
{
    // A link keeps the name it was started by, even though it points at the standard program.
    const QString target = path(QStringLiteral("bin/KorvaniXL"));
    writeFile(target, "#!/bin/sh\n");
    const QString link = path(QStringLiteral("bin/KorvaniXL_qvn"));
    ASSERT_TRUE(QFile::link(target, link));
    // programPathAsStarted returns the link's own path, not its resolved target.
    EXPECT_EQ(app::programPathAsStarted(link), link);

    app::TAm::Options o = options();
    o.programFilePath = app::programPathAsStarted(link);
    app::TAm am({}, o);
    // The suffix in the started name selects a different edition mode, user folder and contact
    // label.
    EXPECT_EQ(am.values().places.editionMode, QStringLiteral("m_QVN"));
    EXPECT_TRUE(am.values().places.userDataFolder.endsWith(QStringLiteral("/QVN-SOFTWARE/KorvaniXL_2/")))
        << am.values().places.userDataFolder.toStdString();
    EXPECT_EQ(am.Label16->text(), QStringLiteral("support@qvn-software.example"));
}

} // namespace
