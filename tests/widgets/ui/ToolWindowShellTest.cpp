// The shell of the settings and question windows: caption, texts on a language change, the
// look at each showing, Enter and Escape, scaling.

#include "widgets/ui/DialogService.h"
#include "widgets/ui/ToolWindowShell.h"

#include "GuiTestApp.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// A window built on the shell the way the program's windows are.
class SampleWindow : public widgets::ToolWindowShell {
public:
    // Differs from QDialog::Rejected (0) and Accepted (1), so the key test can tell which button
    // ended the dialog.
    static constexpr int OtherResult = 2;

    // Built only with the shell's helpers; finishBuilding comes last, after the content, minimum
    // size and size are set, and the scaling test shows those values scaled once there.
    explicit SampleWindow(const widgets::ToolLook& look)
        : ToolWindowShell(look, nullptr)
    {
        heading = addHeading("HeadingLabel");
        // Enter modes as the key test bears out: OK presses on Enter, Cancel leaves Enter to OK
        // even when focused, Other presses only when it has the focus.
        ok = addButton("OKBitBtn", EnterKey::Presses);
        cancel = addButton("AbbrechenBitBtn", EnterKey::LeftToDefault);
        other = addButton("OtherBitBtn", EnterKey::PressesWhenFocused);
        auto* content = addContentLayout();
        content->addWidget(heading);
        content->addLayout(buttonRow({ok, cancel, other}));
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
        connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
        connect(other, &QPushButton::clicked, this, [this] { done(OtherResult); });
        setMinimumSize(200, 100);
        resize(300, 160);
        finishBuilding();
    }

    // What the translation would give.
    QString title = QStringLiteral("Eigener Titel");
    QString headingText = QStringLiteral("Überschrift");
    // Given the focus in prepareShowing, so a key sent to it reaches the intended button.
    QWidget* focusAtShowing = nullptr;

    // What prepareShowing found in place.
    bool boldAtShowing = false;
    bool gradientAtShowing = true;

    QLabel* heading;
    QPushButton* ok;
    QPushButton* cancel;
    QPushButton* other;

private:
    QString ownTitle() const override { return title; }
    void retranslateUi() override { heading->setText(headingText); }
    void prepareShowing() override
    {
        // The font at this moment shows whether the look was applied before prepareShowing ran.
        boldAtShowing = font().bold();
        gradientAtShowing = panel()->gradientShown();
        if (focusAtShowing)
            focusAtShowing->setFocus();
    }
};

class ToolWindowShellTest : public ::testing::Test {
protected:
    // Any message the scripted dialogs report fails the current test.
    ToolWindowShellTest()
        : app_(testsupport::guiApp())
        , dialogs_([](const QString& message) { ADD_FAILURE() << message.toStdString(); })
    {
    }
    widgets::DialogService& dialogs() { return dialogs_.service(); }

private:
    QApplication& app_;
    widgets::ScriptedDialogs dialogs_;
};

TEST_F(ToolWindowShellTest, CaptionIsTheEditorsTitleOrTheWindowsOwnAndFollowsTheLanguage)
{
    struct Case {
        const char* editorTitle;
        const char* caption;
        const char* captionAfterLanguageChange;
    };
    // An empty editor title gives the window's own title, which follows a language change; a set
    // editor title wins and stays.
    for (const Case c : {Case{"", "Eigener Titel", "Own title"},
                         Case{"Korvani 2018", "Korvani 2018", "Korvani 2018"}}) {
        SCOPED_TRACE(c.editorTitle);
        widgets::ToolLook look;
        look.windowTitle = QString::fromUtf8(c.editorTitle);
        SampleWindow window(look);
        EXPECT_EQ(window.windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(window.heading->text(), QStringLiteral("Überschrift"));
        EXPECT_TRUE(window.heading->font().bold());

        window.title = QStringLiteral("Own title");
        window.headingText = QStringLiteral("Heading");
        // Sending LanguageChange directly makes the shell call retranslateUi and take ownTitle
        // again.
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&window, &change);
        EXPECT_EQ(window.windowTitle(), QString::fromUtf8(c.captionAfterLanguageChange));
        EXPECT_EQ(window.heading->text(), QStringLiteral("Heading"));
    }

    // A new look counts from the next showing on.
    SampleWindow window{widgets::ToolLook()};
    widgets::ToolLook look;
    look.windowTitle = QStringLiteral("Korvani 2018");
    window.setLook(look);
    window.show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Korvani 2018"));
}

TEST_F(ToolWindowShellTest, EnterPressesTheDefaultButtonUnlessAFocusedButtonTakesItAndEscapeCancels)
{
    struct Case {
        const char* focus;
        Qt::Key key;
        int result;
    };
    const Case cases[] = {
        {"OKBitBtn", Qt::Key_Return, QDialog::Accepted},
        {"AbbrechenBitBtn", Qt::Key_Return, QDialog::Accepted},  // Enter stays with OK
        {"AbbrechenBitBtn", Qt::Key_Enter, QDialog::Accepted},
        {"OtherBitBtn", Qt::Key_Return, SampleWindow::OtherResult},
        {"OKBitBtn", Qt::Key_Escape, QDialog::Rejected},
        {"OtherBitBtn", Qt::Key_Escape, QDialog::Rejected},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.focus) + " " + std::to_string(c.key));
        SampleWindow window{widgets::ToolLook()};
        // The name is the one passed to addButton, which the shell uses as the button's object
        // name.
        window.focusAtShowing = window.findChild<QWidget*>(QLatin1String(c.focus));
        // The key goes where the focus is.
        dialogs().queueModal([&](QDialog*) { QTest::keyClick(window.focusAtShowing, c.key); });
        EXPECT_EQ(dialogs().runModal(&window), c.result);
        EXPECT_FALSE(window.isVisible());
    }
}

TEST_F(ToolWindowShellTest, ScalesOnceWhenBuiltAndAppliesTheLookBeforeEachShowingIsPrepared)
{
    widgets::ToolLook look;
    look.scalePercent = 150;
    look.largeFont = true;
    look.xlStyle = false;
    SampleWindow window(look);
    // Scaling by 150 happens once during building: minimum 200×100 becomes 300×150, size 300×160
    // becomes 450×240.
    EXPECT_EQ(window.minimumSize(), QSize(300, 150));
    EXPECT_EQ(window.size(), QSize(450, 240));

    window.show();
    // The large font and the missing gradient are already in place when prepareShowing runs.
    EXPECT_TRUE(window.boldAtShowing);
    EXPECT_FALSE(window.gradientAtShowing);
    window.hide();

    look.largeFont = false;
    look.xlStyle = true;
    window.setLook(look);
    window.show();
    EXPECT_FALSE(window.boldAtShowing);
    EXPECT_TRUE(window.gradientAtShowing);
    // The second showing applies the new look without scaling the window again.
    EXPECT_EQ(window.size(), QSize(450, 240));
}

} // namespace
