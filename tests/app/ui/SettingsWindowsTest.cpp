// The settings windows and the language switch: their OK/Cancel flows, the exact files they
// write, the restart question, and what happens when a settings file cannot be written.

#include "AppTestFolders.h"
#include "GuiTestApp.h"
#include "TestSupport.h"
#include "app/ColourScheme.h"
#include "app/GradientStrip.h"
#include "app/IniFile.h"
#include "app/Language.h"
#include "app/ProgramPlaces.h"
#include "app/ScalePercent.h"
#include "app/SettingsPictures.h"
#include "app/StartUpValues.h"
#include "app/Translator.h"
#include "app/fMetricInch.h"
#include "app/fProgramMode.h"
#include "app/fProgramScale.h"
#include "app/fProgrammColor.h"
#include "app/ui/SettingsMessages.h"
#include "app/ui/SettingsWindows.h"
#include "widgets/ui/DialogService.h"
#include "widgets/ui/GradientPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include <optional>

namespace {

using widgets::DialogKind;

// Reads a whole file so tests can compare exact bytes, CRLF line ends included. A file that cannot
// be opened yields the marker "<missing>" instead of an empty array, so a missing file and a
// deliberately empty one, such as the NoRibbonSelect.ini marker, stay distinguishable.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Sends only a key press, with no release, straight to the widget through sendEvent. The handler
// therefore runs synchronously inside the modal callback. Return and Escape are the keys the
// windows under test react to.
void pressKey(QWidget* widget, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
}

// Labels have no click(), so a left-button release at local point (2,2) is delivered directly.
// Only a release is sent, which is all the label cases of the inch/metric test need to pick a
// choice.
void clickWidget(QWidget* widget)
{
    const QPointF at(2, 2);
    QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
}

// Every window test gets fresh folders from AppFolders, a GUI application, and scripted dialogs.
// folder_ is the per-user settings folder the windows read and write.
class SettingsWindows : public AppFolders {
protected:
    void SetUp() override
    {
        AppFolders::SetUp();
        testsupport::guiApp();
        // Any dialog request the test did not script becomes a non-fatal failure carrying the
        // request's message.
        dialogs_.emplace([](const QString& message) { ADD_FAILURE() << message.toStdString(); });
        folder_ = path(QStringLiteral("home/TESSBROOK/KorvaniXL_2/"));
        // The per-user folder must exist before the first window runs. The "due at start" check
        // and the writes expect it to be there, merely empty.
        QDir().mkpath(folder_);
        // Clearing the log here means shown() sees only requests made by the running test.
        dialogs().clearLog();
    }
    void TearDown() override
    {
        // The scripted dialogs are released before the folders, reversing the order SetUp set them
        // up in.
        dialogs_.reset();
        AppFolders::TearDown();
    }

    widgets::DialogService& dialogs() { return widgets::DialogService::instance(); }

    // Every window test starts from this context: a fixed title, 127 percent scaling (the value
    // the scale window shows while automatic), and the per-user folder. Its writeProgramIni
    // callback only counts calls and reports success, so tests can check whether and how often the
    // editor's file is written without touching any file.
    app::SettingsWindowContext context()
    {
        app::SettingsWindowContext c;
        c.look.windowTitle = QStringLiteral("Korvani 2018");
        c.look.scalePercent = 127;
        c.userDataFolder = folder_;
        c.writeProgramIni = [this](QString*) {
            ++programIniWrites_;
            return true;
        };
        return c;
    }
    // A settings folder that cannot be written: its path names a file.
    QString unwritableFolder()
    {
        // The blocker is a plain file. Any folder path beneath it, such as "blocker/", cannot be
        // created, so every write into the returned folder fails.
        const QString blocker = path(QStringLiteral("blocker"));
        writeFile(blocker, "not a folder");
        return blocker + QStringLiteral("/");
    }
    // Joins a bare file name onto folder_, which already ends with a slash.
    QString file(const char* name) const { return folder_ + QLatin1String(name); }

    // The texts of every request of one kind, in order.
    QStringList shown(DialogKind kind) const
    {
        QStringList texts;
        // Reads the singleton's log directly because this function is const and dialogs() is not.
        for (const widgets::DialogRecord& r : widgets::DialogService::instance().log())
            if (r.kind == kind)
                texts << r.text;
        return texts;
    }
    // Requires exactly one warning and checks that it is one sentence. It must name the file,
    // contain no line break, end with a full stop and have no ". " inside. For example, "x.ini
    // could not be written. Try again." fails the last check.
    void expectOneSentenceWarningNaming(const char* fileName)
    {
        const QStringList warnings = shown(DialogKind::Warning);
        // ASSERT_EQ returns from this helper on a wrong count, so front() is never reached on an
        // empty list.
        ASSERT_EQ(warnings.size(), 1);
        const QString text = warnings.front();
        EXPECT_TRUE(text.contains(QLatin1String(fileName))) << text.toStdString();
        EXPECT_FALSE(text.contains(QLatin1Char('\n'))) << text.toStdString();
        EXPECT_TRUE(text.endsWith(QLatin1Char('.'))) << text.toStdString();
        EXPECT_EQ(text.count(QStringLiteral(". ")), 0) << text.toStdString();
    }

    QString folder_;
    // Counts calls of the writeProgramIni callback built by context(). Tests reset it or compare
    // it after a run.
    int programIniWrites_ = 0;
    // Kept in an optional so the scripted dialogs can be built in SetUp and destroyed in TearDown
    // at exactly those points.
    std::optional<widgets::ScriptedDialogs> dialogs_;
};

// --- program mode -----------------------------------------------------------------------------

TEST_F(SettingsWindows, ProgramModeAtStartWritesTheChoiceAndTheMarkerWithoutAsking)
{
    // In the fresh folder no marker exists yet, so the window is due at start.
    EXPECT_TRUE(app::programModeWindowDueAtStart(folder_));
    // The queued callback runs once the window is shown modally and drives it as a user would.
    dialogs().queueModal([](QDialog* d) {
        auto* form = static_cast<app::TProgramModeForm*>(d);
        EXPECT_TRUE(form->NotAgainCheckBox->isVisible());
        // Nothing stored: classic design and normal fonts.
        EXPECT_TRUE(form->StandardRadioButton->isChecked());
        EXPECT_FALSE(form->BigFontCheckBox->isChecked());
        // Clicking a picture selects its option, as the checks after each click show.
        form->RibbonImage->click();
        EXPECT_TRUE(form->RibbonRadioButton->isChecked());
        form->FontImage->click();
        EXPECT_TRUE(form->BigFontCheckBox->isChecked());
        form->NotAgainCheckBox->setChecked(true);
        EXPECT_EQ(form->windowTitle(), QStringLiteral("Korvani 2018"));
        // Return accepts the window the same way OK does.
        pressKey(form, Qt::Key_Return);
    });
    const app::ProgramModeResult result =
        app::runProgramModeWindow(nullptr, context(), app::ProgramModeOpening::AtStart);
    EXPECT_EQ(result.outcome, app::SettingsOutcome::Saved);
    EXPECT_TRUE(result.choice.ribbonMode);
    EXPECT_TRUE(result.choice.bigFont);
    // At start the editor's writer is not called; the window writes program.ini itself.
    EXPECT_EQ(programIniWrites_, 0);
    EXPECT_EQ(fileBytes(file("program.ini")), "[SETTINGS]\r\nBigFont=1\r\nRibbonMode=1\r\n");
    // The ticked box leaves an empty NoRibbonSelect.ini. With that file present, the window is no
    // longer due at start.
    EXPECT_EQ(fileBytes(file("NoRibbonSelect.ini")), "");
    EXPECT_FALSE(app::programModeWindowDueAtStart(folder_));
    EXPECT_TRUE(shown(DialogKind::Question).isEmpty());
}

TEST_F(SettingsWindows, ProgramModeAtStartWithoutTheTickKeepsShowingAndCancelWritesNothing)
{
    // Accepting without changes stores both defaults as 0. Without the tick no marker is written,
    // so the window stays due.
    dialogs().queueModal([](QDialog* d) { pressKey(d, Qt::Key_Return); });
    EXPECT_EQ(app::runProgramModeWindow(nullptr, context(), app::ProgramModeOpening::AtStart).outcome,
              app::SettingsOutcome::Saved);
    EXPECT_TRUE(app::programModeWindowDueAtStart(folder_));
    EXPECT_EQ(fileBytes(file("program.ini")), "[SETTINGS]\r\nBigFont=0\r\nRibbonMode=0\r\n");

    // The file is removed so this half can show that Escape writes nothing, even after a changed
    // choice and a ticked box.
    QFile::remove(file("program.ini"));
    dialogs().queueModal([](QDialog* d) {
        auto* form = static_cast<app::TProgramModeForm*>(d);
        form->RibbonImage->click();
        form->NotAgainCheckBox->setChecked(true);
        pressKey(form, Qt::Key_Escape);
    });
    EXPECT_EQ(app::runProgramModeWindow(nullptr, context(), app::ProgramModeOpening::AtStart).outcome,
              app::SettingsOutcome::Unchanged);
    EXPECT_FALSE(QFile::exists(file("program.ini")));
    EXPECT_TRUE(app::programModeWindowDueAtStart(folder_));
}

TEST_F(SettingsWindows, ProgramModeFromTheMenuWritesAfterTheEditorAndAsksToEnd)
{
    struct Case {
        bool endNow;
        app::SettingsOutcome outcome;
    };
    // Both answers to the restart question are tried. The files are written either way; only the
    // outcome differs.
    for (const Case c : {Case{true, app::SettingsOutcome::EndProgram}, Case{false, app::SettingsOutcome::Saved}}) {
        SCOPED_TRACE(c.endNow);
        dialogs().clearLog();
        // The stored file has extra keys in a set order. The expected bytes later show that order
        // and the untouched keys survive.
        writeFile(file("program.ini"), "[SETTINGS]\r\nShow_Logo=1\r\nRibbonMode=1\r\nBigFont=1\r\n");
        app::SettingsWindowContext ctx = context();
        // The editor writes what it holds (still the ribbon); the window's choice must win.
        ctx.writeProgramIni = [this](QString*) {
            ++programIniWrites_;
            app::IniFile ini(file("program.ini"));
            ini.writeBool(QStringLiteral("SETTINGS"), QStringLiteral("RibbonMode"), true);
            ini.writeBool(QStringLiteral("SETTINGS"), QStringLiteral("Show_Befehle"), true);
            return ini.save();
        };
        dialogs().queueModal([](QDialog* d) {
            auto* form = static_cast<app::TProgramModeForm*>(d);
            // Opened from the menu, the tick box is hidden and the window starts from the stored
            // choice.
            EXPECT_FALSE(form->NotAgainCheckBox->isVisible());
            EXPECT_TRUE(form->RibbonRadioButton->isChecked());
            EXPECT_TRUE(form->BigFontCheckBox->isChecked());
            form->StandardImage->click();
            form->OKBitBtn->click();
        });
        // This queued answer is the one the restart question consumes.
        dialogs().queueQuestion(c.endNow);
        // Reset so that only writes made during this iteration's run are counted.
        programIniWrites_ = 0;
        const app::ProgramModeResult result =
            app::runProgramModeWindow(nullptr, ctx, app::ProgramModeOpening::FromMenu);
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_FALSE(result.choice.ribbonMode);
        // The editor's write runs once and adds Show_Befehle. The window then overwrites the
        // editor's RibbonMode=1 with 0, keeping the key order, BigFont and Show_Logo.
        EXPECT_EQ(programIniWrites_, 1);
        EXPECT_EQ(fileBytes(file("program.ini")),
                  "[SETTINGS]\r\nShow_Logo=1\r\nRibbonMode=0\r\nBigFont=1\r\nShow_Befehle=1\r\n");
        EXPECT_EQ(shown(DialogKind::Question), QStringList{app::SettingsMessages::endForNewSettings()});
        // A run from the menu never creates the start-up marker.
        EXPECT_FALSE(QFile::exists(file("NoRibbonSelect.ini")));
    }
}

TEST(SettingsPictures, DesignPreviewsSpeakTheEditorsLanguage)
{
    testsupport::guiApp();
    using app::PictureLanguage;
    // Index 1 and also 0 map to German pictures and 4 to English. The three comparisons show the
    // previews differ both by language and by design.
    EXPECT_EQ(app::pictureLanguageFor(1), PictureLanguage::German);
    EXPECT_EQ(app::pictureLanguageFor(4), PictureLanguage::English);
    EXPECT_EQ(app::pictureLanguageFor(0), PictureLanguage::German);
    EXPECT_NE(app::paintRibbonDesignPreview(PictureLanguage::German),
              app::paintRibbonDesignPreview(PictureLanguage::English));
    EXPECT_NE(app::paintClassicDesignPreview(PictureLanguage::German),
              app::paintClassicDesignPreview(PictureLanguage::English));
    EXPECT_NE(app::paintRibbonDesignPreview(PictureLanguage::German),
              app::paintClassicDesignPreview(PictureLanguage::German));
}

// --- scaling ------------------------------------------------------------------------------------

TEST_F(SettingsWindows, ScaleWindowWritesTheChosenValueOnlyAfterYesAndKeepsItNextTime)
{
    dialogs().queueModal([](QDialog* d) {
        auto* form = static_cast<app::TProgramScaleForm*>(d);
        // No "scale.ini": automatic, the list hidden, the label shows the scaling in force.
        EXPECT_TRUE(form->AutoCheckBox->isChecked());
        EXPECT_FALSE(form->ComboBox1->isVisible());
        EXPECT_EQ(form->ScaleLabel->text(), QStringLiteral("127%"));
        // The list offers eleven entries, the last of them 200%.
        EXPECT_EQ(form->ComboBox1->count(), 11);
        EXPECT_EQ(form->ComboBox1->itemText(10), QStringLiteral("200%"));
        // Unticking shows the list, and the label then follows the list's selection, starting at
        // 100%.
        form->AutoCheckBox->click();
        EXPECT_TRUE(form->ComboBox1->isVisible());
        EXPECT_EQ(form->ScaleLabel->text(), QStringLiteral("100%"));
        form->ComboBox1->setCurrentIndex(form->ComboBox1->findText(QStringLiteral("150%")));
        EXPECT_EQ(form->ScaleLabel->text(), QStringLiteral("150%"));
        form->OKBitBtn->click(); // "Nein"
        // After No the window stays open. The path the form exposes as its "probe" property still
        // has no file, so nothing is written before Yes.
        EXPECT_TRUE(form->isVisible());
        EXPECT_FALSE(QFile::exists(form->property("probe").toString()));
        pressKey(form, Qt::Key_Return); // "Ja"
    });
    // Answers are consumed in order: No goes to the OK click, Yes to the Return.
    dialogs().queueQuestion(false);
    dialogs().queueQuestion(true);
    EXPECT_EQ(app::runProgramScaleWindow(nullptr, context(), 1080), app::SettingsOutcome::EndProgram);
    EXPECT_EQ(fileBytes(file("scale.ini")), "[SETTINGS]\r\nScaling=150\r\n");
    // Both questions are asked with the same text; the first one is checked here.
    EXPECT_EQ(shown(DialogKind::Question).size(), 2);
    EXPECT_EQ(shown(DialogKind::Question).front(), app::SettingsMessages::endForNewSettings());
    // With scale.ini holding 150, the stored value wins over the screen height, even for a 2160
    // screen.
    EXPECT_EQ(app::scalePercentFor(2160, folder_), 150);

    // Confirming again without touching the list keeps 150.
    dialogs().queueModal([](QDialog* d) {
        auto* form = static_cast<app::TProgramScaleForm*>(d);
        // On reopening, the stored value is selected and automatic stays off.
        EXPECT_FALSE(form->AutoCheckBox->isChecked());
        EXPECT_EQ(form->ComboBox1->currentText(), QStringLiteral("150%"));
        pressKey(form, Qt::Key_Return);
    });
    dialogs().queueQuestion(true);
    EXPECT_EQ(app::runProgramScaleWindow(nullptr, context(), 1080), app::SettingsOutcome::EndProgram);
    EXPECT_EQ(fileBytes(file("scale.ini")), "[SETTINGS]\r\nScaling=150\r\n");
}

TEST_F(SettingsWindows, ScaleWindowAutomaticDeletesTheFileAndShowsTheScreensValue)
{
    // A stored value means automatic starts unticked.
    writeFile(file("scale.ini"), "[SETTINGS]\r\nScaling=150\r\n");
    dialogs().queueModal([](QDialog* d) {
        auto* form = static_cast<app::TProgramScaleForm*>(d);
        EXPECT_FALSE(form->AutoCheckBox->isChecked());
        form->AutoCheckBox->click();
        EXPECT_FALSE(form->ComboBox1->isVisible());
        EXPECT_EQ(form->ScaleLabel->text(), QStringLiteral("147%")); // screen height 1440
        form->OKBitBtn->click();
    });
    dialogs().queueQuestion(true);
    EXPECT_EQ(app::runProgramScaleWindow(nullptr, context(), 1440), app::SettingsOutcome::EndProgram);
    // Automatic confirmed with Yes removes scale.ini rather than writing a value into it.
    EXPECT_FALSE(QFile::exists(file("scale.ini")));
}

TEST_F(SettingsWindows, ScaleWindowCancelAndUnlistedValues)
{
    // A stored value the list does not offer selects the first entry; Escape leaves the file.
    const QByteArray stored = "[SETTINGS]\r\nScaling=125\r\n";
    writeFile(file("scale.ini"), stored);
    dialogs().queueModal([](QDialog* d) {
        auto* form = static_cast<app::TProgramScaleForm*>(d);
        // 125 is not among the entries, so index 0 is selected.
        EXPECT_EQ(form->ComboBox1->currentIndex(), 0);
        form->ComboBox1->setCurrentIndex(5);
        // Escape after changing the list returns Unchanged. The file's bytes stay identical and no
        // question is asked.
        pressKey(form, Qt::Key_Escape);
    });
    EXPECT_EQ(app::runProgramScaleWindow(nullptr, context(), 1080), app::SettingsOutcome::Unchanged);
    EXPECT_EQ(fileBytes(file("scale.ini")), stored);
    EXPECT_TRUE(shown(DialogKind::Question).isEmpty());
}

// --- colours ------------------------------------------------------------------------------------

TEST_F(SettingsWindows, ColourWindowWritesTheSchemeTheStripAndProgramIniAfterYes)
{
    dialogs().queueModal([](QDialog* d) {
        auto* form = static_cast<app::TProgrammColorForm*>(d);
        // Fourteen scheme buttons, with the first one checked on every showing.
        ASSERT_EQ(form->ColorRadioButtons.size(), 14u);
        EXPECT_TRUE(form->ColorRadioButtons[0]->isChecked());
        EXPECT_EQ(form->ColorRadioButtons[4]->text(), QStringLiteral("Windows Standard"));
        // The preview starts with the first scheme's two colours.
        EXPECT_EQ(widgets::ColourToHex(form->PreviewGradient->topColour()), QStringLiteral("#E3EFFF"));
        EXPECT_EQ(widgets::ColourToHex(form->PreviewGradient->bottomColour()), QStringLiteral("#AFD2FF"));
        // Selecting another scheme updates the preview at once, before OK.
        form->ColorRadioButtons[4]->click();
        EXPECT_EQ(widgets::ColourToHex(form->PreviewGradient->topColour()), QStringLiteral("#EBE9ED"));
        EXPECT_EQ(widgets::ColourToHex(form->PreviewGradient->bottomColour()), QStringLiteral("#EBE9ED"));
        form->OKBitBtn->click(); // "Nein"
        EXPECT_TRUE(form->isVisible());
        pressKey(form, Qt::Key_Return); // "Ja"
    });
    // No goes to the OK click, so the window stays open; Yes goes to the Return.
    dialogs().queueQuestion(false);
    dialogs().queueQuestion(true);
    // With 60 passed here, the strip comes out 65 rows high, as the check further down shows.
    EXPECT_EQ(app::runProgramColorWindow(nullptr, context(), 60), app::SettingsOutcome::EndProgram);
    EXPECT_EQ(fileBytes(file("colors.ini")),
              "[SETTINGS]\r\nStartColor=#EBE9ED\r\nEndColor=#EBE9ED\r\nXLStyle=FALSE\r\nRibbonColor=Silver\r\n");
    // The editor's program.ini is written once, and only after Yes.
    EXPECT_EQ(programIniWrites_, 1);
    EXPECT_EQ(shown(DialogKind::Question),
              QStringList({app::SettingsMessages::endForNewColours(), app::SettingsMessages::endForNewColours()}));
    const app::ColourScheme scheme = app::readColourScheme(folder_);
    EXPECT_FALSE(scheme.xlStyle);
    EXPECT_EQ(scheme.ribbonColor, QStringLiteral("Silver"));
    // gradient.bmp is read back as BMP to check its height.
    const QImage strip(file("gradient.bmp"), "BMP");
    EXPECT_EQ(strip.height(), 65);
}

TEST_F(SettingsWindows, ColourWindowStripRunsFromStartToEndColour)
{
    // Each showing starts at "Standard (Blau)", whatever was chosen before.
    dialogs().queueModal([](QDialog* d) {
        auto* form = static_cast<app::TProgrammColorForm*>(d);
        // The last scheme is chosen and then dropped with Escape, so neither file may exist
        // afterwards.
        form->ColorRadioButtons[13]->click();
        pressKey(form, Qt::Key_Escape);
    });
    EXPECT_EQ(app::runProgramColorWindow(nullptr, context(), 40), app::SettingsOutcome::Unchanged);
    EXPECT_FALSE(QFile::exists(file("colors.ini")));
    EXPECT_FALSE(QFile::exists(file("gradient.bmp")));

    // Accepting without changes saves the first scheme, which shows the earlier choice was not
    // kept.
    dialogs().queueModal([](QDialog* d) { pressKey(d, Qt::Key_Return); });
    dialogs().queueQuestion(true);
    EXPECT_EQ(app::runProgramColorWindow(nullptr, context(), 40), app::SettingsOutcome::EndProgram);
    EXPECT_EQ(fileBytes(file("colors.ini")),
              "[SETTINGS]\r\nStartColor=#E3EFFF\r\nEndColor=#AFD2FF\r\nXLStyle=TRUE\r\nRibbonColor=Blue\r\n");
    const QImage strip(file("gradient.bmp"), "BMP");
    // With 40 passed, the strip is 45 rows high; the previous test's 60 gave 65.
    ASSERT_EQ(strip.height(), 45);
    // The first row holds the start colour and the last row the end colour, checked at opposite
    // horizontal ends.
    EXPECT_EQ(strip.pixelColor(0, 0), QColor(0xE3, 0xEF, 0xFF));
    EXPECT_EQ(strip.pixelColor(strip.width() - 1, 44), QColor(0xAF, 0xD2, 0xFF));
    // The rows between follow the program's vertical gradient rule.
    for (int y : {1, 22, 43})
        EXPECT_EQ(widgets::fromQColor(strip.pixelColor(7, y)),
                  widgets::GradientColourAt(0xFFEFE3, 0xFFD2AF, 45, y)) << y;
    // The identify check runs only when judgeOrFailure allows it. It confirms from outside the
    // program that the file is a BMP 45 rows high; "%m %h" prints the format and the height.
    if (testsupport::judgeOrFailure(QStringLiteral("identify"))) {
        QByteArray out;
        ASSERT_EQ(testsupport::runProgram(QStringLiteral("identify"),
                                          {QStringLiteral("-format"), QStringLiteral("%m %h"), file("gradient.bmp")},
                                          &out),
                  0);
        EXPECT_TRUE(out.startsWith("BMP")) << out.toStdString();
        EXPECT_TRUE(out.trimmed().endsWith(" 45")) << out.toStdString();
    }
}

// --- failed writes ------------------------------------------------------------------------------

TEST_F(SettingsWindows, AFailedWriteIsReportedInOneSentenceTheWindowStaysOpenAndNothingEnds)
{
    using Run = std::function<app::SettingsOutcome(const app::SettingsWindowContext&)>;
    // Giving all three windows one signature lets the cases table hold any of them.
    const Run mode = [](const app::SettingsWindowContext& ctx) {
        return app::runProgramModeWindow(nullptr, ctx, app::ProgramModeOpening::FromMenu).outcome;
    };
    const Run scale = [](const app::SettingsWindowContext& ctx) {
        return app::runProgramScaleWindow(nullptr, ctx, 1080);
    };
    const Run colours = [](const app::SettingsWindowContext& ctx) {
        return app::runProgramColorWindow(nullptr, ctx, 40);
    };
    // No "scale.ini" means automatic; unticking it makes OK write a fixed value.
    const auto untickAutomatic = [](QDialog* d) { static_cast<app::TProgramScaleForm*>(d)->AutoCheckBox->click(); };
    struct Case {
        const char* name;
        Run run;
        std::function<void(QDialog*)> beforeOk;
        bool editorFails;      // the editor's "program.ini", else a file of the window's own
        bool asksFirst;        // the restart question comes before the writing
        bool closeWithEscape;  // else "Abbrechen"
        const char* file;      // named in the warning
    };
    // Program mode writes without asking first, while scaling and colours ask first. A failure in
    // the colour window's own files names gradient.bmp.
    const Case cases[] = {
        {"program mode, own file", mode, {}, false, false, false, "program.ini"},
        {"program mode, editor's file", mode, {}, true, false, false, "program.ini"},
        {"scaling", scale, untickAutomatic, false, true, false, "scale.ini"},
        {"colours, own files", colours, {}, false, true, true, "gradient.bmp"},
        {"colours, editor's file", colours, {}, true, true, true, "program.ini"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs().clearLog();
        app::SettingsWindowContext ctx = context();
        // Either the editor's writer fails with an error text while the folder is fine, or the
        // folder cannot be written while the editor's writer succeeds.
        if (c.editorFails)
            ctx.writeProgramIni = [](QString* error) {
                *error = QStringLiteral("No space left on device");
                return false;
            };
        else
            ctx.userDataFolder = unwritableFolder();
        // The failed OK must leave the window open. It is then closed by Escape or by Abbrechen,
        // so the run ends Unchanged.
        dialogs().queueModal([&c](QDialog* d) {
            if (c.beforeOk)
                c.beforeOk(d);
            // The lookup by object name works for all three forms because they use the same button
            // names.
            d->findChild<QPushButton*>(QStringLiteral("OKBitBtn"))->click();
            EXPECT_TRUE(d->isVisible());
            if (c.closeWithEscape)
                pressKey(d, Qt::Key_Escape);
            else
                d->findChild<QPushButton*>(QStringLiteral("AbbrechenBitBtn"))->click();
        });
        // The question is scripted only for windows that ask before writing.
        if (c.asksFirst)
            dialogs().queueQuestion(true);
        // Exactly one warning is scripted; a second one would be reported as unexpected.
        dialogs().queueMessage(DialogKind::Warning);
        EXPECT_EQ(c.run(ctx), app::SettingsOutcome::Unchanged);
        expectOneSentenceWarningNaming(c.file);
        EXPECT_EQ(shown(DialogKind::Question).size(), c.asksFirst ? 1 : 0);
    }
}

// --- inch / metric ------------------------------------------------------------------------------

TEST_F(SettingsWindows, MetricInchWindowReturnsTheClickedChoice)
{
    struct Case {
        const char* name;
        std::function<void(app::TMetricInchForm*)> act;
        app::MeasureChoice choice;
    };
    // Each picture and each label closes the window with its choice; Escape gives None.
    const Case cases[] = {
        {"inch picture", [](app::TMetricInchForm* f) { f->InchImage->click(); }, app::MeasureChoice::Inch},
        {"inch label", [](app::TMetricInchForm* f) { clickWidget(f->InchLabel); }, app::MeasureChoice::Inch},
        {"metric picture", [](app::TMetricInchForm* f) { f->MetricImage->click(); }, app::MeasureChoice::Metric},
        {"metric label", [](app::TMetricInchForm* f) { clickWidget(f->MetricLabel); }, app::MeasureChoice::Metric},
        {"escape", [](app::TMetricInchForm* f) { pressKey(f, Qt::Key_Escape); }, app::MeasureChoice::None},
    };
    // The inch/metric window takes only a look, default-constructed here.
    widgets::ToolLook look;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs().queueModal([&c](QDialog* d) {
            auto* form = static_cast<app::TMetricInchForm*>(d);
            EXPECT_EQ(form->windowTitle(), QStringLiteral("Inch / Metric  "));
            c.act(form);
            // Every one of these actions closes the window before the callback returns.
            EXPECT_FALSE(form->isVisible());
        });
        EXPECT_EQ(app::runMetricInchWindow(nullptr, look), c.choice);
    }
    // A choice of Inch or Metric sets the mode, while None keeps the previous value, as the last
    // two checks show.
    EXPECT_TRUE(app::inchModeAfter(app::MeasureChoice::Inch, false));
    EXPECT_FALSE(app::inchModeAfter(app::MeasureChoice::Metric, true));
    EXPECT_TRUE(app::inchModeAfter(app::MeasureChoice::None, true));
    EXPECT_FALSE(app::inchModeAfter(app::MeasureChoice::None, false));
}

// --- language switch ----------------------------------------------------------------------------

class LanguageSwitch : public SettingsWindows {
protected:
    // Besides the per-user folder, the language switch gets an all-users folder under a separate
    // system tree.
    app::LanguageSwitchContext languageContext()
    {
        app::LanguageSwitchContext c;
        c.windowTitle = QStringLiteral("Korvani 2018");
        c.perUserFolder = folder_;
        c.allUsersFolder = path(QStringLiteral("system/TESSBROOK/KorvaniXL_2/"));
        c.writeProgramIni = [this](QString*) {
            ++programIniWrites_;
            return true;
        };
        return c;
    }
    // Language 1 is installed again with an empty folder so later tests do not run with Italian
    // texts.
    ~LanguageSwitch() override { app::installTranslatorFor(1, QString()); }
};

TEST_F(LanguageSwitch, ItalianoWritesItalianAndTheRestartSpeaksItalian)
{
    dialogs().queueQuestion(true);
    EXPECT_EQ(app::switchLanguage(nullptr, 4, languageContext()), app::SettingsOutcome::EndProgram);
    // Index 4 is stored as the word ITALIAN with a CRLF line end, and program.ini is written once.
    EXPECT_EQ(fileBytes(file("LanguageIsSet.ini")), "ITALIAN\r\n");
    EXPECT_EQ(programIniWrites_, 1);
    EXPECT_EQ(shown(DialogKind::Question), QStringList{app::SettingsMessages::endForNewLanguage()});

    // The next start reads the file, picks the Italian folders and loads the Italian texts.
    const QString programFolder = testsupport::programDir() + QLatin1Char('/');
    // The check needs the translation file built into the program directory.
    ASSERT_TRUE(QFile::exists(programFolder + app::translationFileFor(4)))
        << "build the translations_data target";
    // The override covers only the start-up reading and is cleared right afterwards.
    app::setProgramFolderOverride(programFolder);
    const app::StartUpValues start = app::startUpValuesFor(QStringLiteral("/opt/k/KorvaniXL"), 900);
    app::setProgramFolderOverride(QString());
    EXPECT_EQ(start.languageIndex, 4);
    // The stored language also selects the Italian help folder.
    EXPECT_EQ(start.edition.helpFolder, QStringLiteral("help_IT/"));
    ASSERT_TRUE(app::installTranslatorFor(start.languageIndex, programFolder));
    app::TProgramScaleForm form(context(), 1080);
    // A form built after the install shows Italian button text, and the automatic checkbox no
    // longer carries the German caption.
    EXPECT_EQ(form.AbbrechenBitBtn->text(), QStringLiteral("Annulla"));
    EXPECT_NE(form.AutoCheckBox->text(), QStringLiteral("Automatisch"));
}

TEST_F(LanguageSwitch, NoStopsAndAFailedWriteDoesNotEnd)
{
    dialogs().queueQuestion(false);
    // No writes neither the language file nor program.ini.
    EXPECT_EQ(app::switchLanguage(nullptr, 2, languageContext()), app::SettingsOutcome::Unchanged);
    EXPECT_FALSE(QFile::exists(file("LanguageIsSet.ini")));
    EXPECT_EQ(programIniWrites_, 0);

    // Neither the per-user nor the all-users folder can be written.
    app::LanguageSwitchContext ctx = languageContext();
    // Both folders point at the same blocked path, so there is nowhere left to write.
    ctx.perUserFolder = unwritableFolder();
    ctx.allUsersFolder = ctx.perUserFolder;
    dialogs().queueQuestion(true);
    dialogs().queueMessage(DialogKind::Warning);
    EXPECT_EQ(app::switchLanguage(nullptr, 2, ctx), app::SettingsOutcome::Unchanged);
    // After Yes the write fails, giving one warning and Unchanged. program.ini is not written once
    // the language file could not be.
    EXPECT_EQ(programIniWrites_, 0);
    expectOneSentenceWarningNaming("LanguageIsSet.ini");
}

TEST_F(LanguageSwitch, AFileNamingAnUnknownLanguageStartsGerman)
{
    writeFile(file("LanguageIsSet.ini"), "KLINGON\r\n");
    const app::StartUpValues start = app::startUpValuesFor(QStringLiteral("/opt/k/KorvaniXL"), 900);
    // An unrecognised name falls back to index 1 and the German help folder.
    EXPECT_EQ(start.languageIndex, 1);
    EXPECT_EQ(start.edition.helpFolder, QStringLiteral("help_GR/"));
    // Installing 4 and then 1 shows that installedLanguageIndex follows the latest install.
    EXPECT_TRUE(app::installTranslatorFor(4, testsupport::programDir()));
    EXPECT_TRUE(app::installTranslatorFor(start.languageIndex, testsupport::programDir()));
    EXPECT_EQ(app::installedLanguageIndex(), 1);
    app::TProgramScaleForm form(context(), 1080);
    // After switching back, a new form shows the German button text again.
    EXPECT_EQ(form.AbbrechenBitBtn->text(), QStringLiteral("Abbrechen"));
}

} // namespace
