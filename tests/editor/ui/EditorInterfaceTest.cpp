// The editor's two faces and its commands as a user meets them: ribbon or classic menu from
// "program.ini", the settings toggles written back on closing, the recent pictures of the
// application menu, enabled states, help, update and photo manager, and the unsaved-changes
// window's Escape.

#include "EditorFixture.h"
#include "EditorWindowFixture.h"

#include "app/MarkerFiles.h"
#include "editor/fBildModul.h"
#include "TestSupport.h"
#include "app/Translator.h"
#include "editor/fSaveWizzard.h"
#include "widgets/ui/Ribbon.h"

#include <QPushButton>
#include <QAction>
#include <QLabel>
#include <QApplication>
#include <QFile>
#include <QDir>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <memory>

namespace {

using editortest::fileBytes;
using editortest::patternPicture;
using editortest::writeBytes;
using editortest::writePicture;

class EditorInterfaceTest : public EditorWindowTest {
protected:
    // Writes a 40×30 pattern under the temporary source folder with the given name and returns its
    // path.
    QString makeSource(const QString& name)
    {
        const QString path = dir_.filePath("source/" + name);
        writePicture(path, patternPicture(40, 30));
        return path;
    }
    // The path is queued as the open dialog's answer before the command is triggered, so the
    // picture opens without a real dialog.
    void openPicture(const QString& path)
    {
        dialogs().queueOpenFile(path);
        action("BildOeffnen")->trigger();
    }
    // Reads program.ini from the user folder; tests read it after closing, when the toggles are
    // written back.
    QByteArray programIni() const { return fileBytes(user_ + "program.ini"); }
};

TEST_F(EditorInterfaceTest, RibbonByDefaultWithOnlyDateiEinstellungenAndHilfeUntilAPictureIsOpen)
{
    // Before any picture is open, only the three tabs named in the loop are visible; every other
    // id from tabIds must be hidden.
    auto* ribbon = child<widgets::Ribbon>("dxRibbon1");
    EXPECT_TRUE(window().ribbonMode());
    EXPECT_TRUE(ribbon->isVisible());
    EXPECT_FALSE(child<QMenuBar>("MainMenu1")->isVisible());
    EXPECT_FALSE(child<QWidget>("LogoPanel")->isVisible());
    EXPECT_FALSE(child<QToolBar>("SymbolToolBar")->isVisible());
    EXPECT_FALSE(child<QToolBar>("BefehlToolBar")->isVisible());
    EXPECT_EQ(ribbon->currentTab(), QStringLiteral("Datei"));
    for (const QString& tab : ribbon->tabIds())
        EXPECT_EQ(ribbon->isTabVisible(tab), tab == "Datei" || tab == "Einstellungen" || tab == "Hilfe")
            << tab.toStdString();

    openPicture(makeSource("a.jpg"));
    for (const QString& tab : ribbon->tabIds())
        EXPECT_TRUE(ribbon->isTabVisible(tab)) << tab.toStdString();
    // The ribbon's buttons show the same actions as everything else.
    auto* turn = ribbon->findChild<QToolButton*>("BitBtnNew1ActionRibbonButton");
    ASSERT_NE(turn, nullptr);
    EXPECT_EQ(turn->defaultAction(), action("BitBtnNew1"));
    EXPECT_EQ(turn->iconSize(), QSize(32, 32));
    EXPECT_EQ(turn->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
}

TEST_F(EditorInterfaceTest, ClassicModeHonoursTheHideSettingsAndWritesTheTogglesBackOnClosing)
{
    // The settings are written before the first call to window(), so the window is built from
    // them.
    writeBytes(user_ + "program.ini", "[SETTINGS]\r\nRibbonMode=0\r\nShow_Logo=1\r\nBildInfo=1\r\n");
    EXPECT_FALSE(window().ribbonMode());
    EXPECT_TRUE(child<QMenuBar>("MainMenu1")->isVisible());
    EXPECT_FALSE(child<widgets::Ribbon>("dxRibbon1")->isVisible());
    // Show_Logo=1 means the logo is hidden, which also shows as LogoAusblenden being checked.
    EXPECT_FALSE(child<QWidget>("LogoPanel")->isVisible());
    EXPECT_TRUE(action("LogoAusblenden")->isChecked());
    EXPECT_TRUE(action("BildinfoAnzeigen")->isChecked());
    EXPECT_TRUE(child<QToolBar>("BefehlToolBar")->isVisible());
    EXPECT_FALSE(action("BefehlsleisteAusblenden")->isChecked());
    auto* symbols = child<QToolBar>("SymbolToolBar");
    EXPECT_TRUE(symbols->isVisible());
    EXPECT_NE(symbols->findChild<QToolButton*>("EffectToolButton30"), nullptr);

    openPicture(makeSource("a.jpg"));
    // Each toggle is flipped once here. The closing write must record the result, with Show_Logo=0
    // for the logo shown again, Show_Befehle=1 for the command bar now hidden, and GoodQuallity=1.
    action("LogoAusblenden")->trigger();            // shown again
    action("BefehlsleisteAusblenden")->trigger();   // hidden
    action("HoheBearbeitungsqualitaet")->trigger(); // on
    EXPECT_TRUE(child<QWidget>("LogoPanel")->isVisible());
    EXPECT_FALSE(action("LogoAusblenden")->isChecked());
    EXPECT_FALSE(child<QToolBar>("BefehlToolBar")->isVisible());
    EXPECT_TRUE(action("BefehlsleisteAusblenden")->isChecked());
    EXPECT_TRUE(window().session()->highQuality());

    // Clearing the modified flag keeps the unsaved-changes question away, so close() succeeds and
    // the settings are written.
    window().session()->setModified(false);
    ASSERT_TRUE(window().close());
    const QByteArray ini = programIni();
    for (const char* line : {"Show_Logo=0\r\n", "Show_Befehle=1\r\n", "Show_Symbols=0\r\n",
                             "GoodQuallity=1\r\n", "BildInfo=1\r\n", "RibbonMode=0\r\n"})
        EXPECT_TRUE(ini.contains(line)) << line << "\n" << ini.toStdString();
}

TEST_F(EditorInterfaceTest, HiddenToolButtonsStayHiddenWhenAToolStarts)
{
    // Show_Buttons=1 hides the effects panel. Starting a tool must not show it again, although the
    // tool ran, as the undo step proves.
    writeBytes(user_ + "program.ini", "[SETTINGS]\r\nShow_Buttons=1\r\n");
    openPicture(makeSource("a.jpg"));
    auto* panel = child<QWidget>("EffectsPanel");
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(action("ButtonsAusblenden")->isChecked());
    action("BitBtnNew1")->trigger();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(window().session()->canUndo());

    action("ButtonsAusblenden")->trigger();
    EXPECT_TRUE(panel->isVisible());
    // Every tool button of the panel shows its command's action.
    auto* crop = child<QToolButton>("BitBtnNew7");
    EXPECT_EQ(crop->defaultAction(), action("BitBtnNew7"));
    EXPECT_TRUE(crop->isEnabled());
    EXPECT_FALSE(child<QToolButton>("BitBtnNew14")->isEnabled()); // no window yet
}

TEST_F(EditorInterfaceTest, EnabledStatesWithoutPictureWithPictureAndWithUndoSteps)
{
    // Each step runs its action and then checks only the actions it lists. The steps share one
    // window in order: no picture, a picture opened, one command applied, that command undone.
    struct Step {
        const char* name;
        std::function<void()> act;
        std::vector<std::pair<const char*, bool>> expect;
    };
    const Step steps[] = {
        {"no picture", [] {},
         {{"BildOeffnen", true}, {"NeuesBild", true}, {"Hilfedatei", true}, {"BildSpeichern", false},
          {"BitBtnNew1", false}, {"BitBtnNew7", false}, {"Undo", false}, {"ExifAnzeigen", false}}},
        {"picture", [this] { openPicture(makeSource("a.jpg")); },
         {{"BildSpeichern", true}, {"BitBtnNew1", true}, {"BitBtnNew7", true}, {"PapierabzuegeVorbereiten", true},
          {"ExifAnzeigen", true}, {"Undo", false}, {"UndoBitBtnNew", false}, {"BilderserieSpeichern", false},
          {"BitBtnNew28", false}, {"DuzarirevovStarten", false}, {"BilderPerEMail", false}}},
        {"undo step", [this] { action("BitBtnNew0")->trigger(); },
         {{"Undo", true}, {"UndoBitBtnNew", true}, {"BildSpeichern", true}}},
        {"undone", [this] { action("Undo")->trigger(); }, {{"Undo", false}, {"UndoBitBtnNew", false}}},
    };
    // Builds the window before the first step, whose action does nothing.
    window();
    for (const Step& step : steps) {
        step.act();
        for (const auto& [id, on] : step.expect)
            EXPECT_EQ(action(id)->isEnabled(), on) << step.name << ": " << id;
    }
    // The classic menus follow the same states.
    for (const char* menu : {"BildrotationMenu", "EinstellungenMenu", "DruckenMenu"})
        EXPECT_TRUE(child<QMenu>(menu)->menuAction()->isEnabled()) << menu;
}

TEST_F(EditorInterfaceTest, ApplicationMenuListsPresentRecentPicturesAndOpensTheChosenOne)
{
    const QString a = makeSource("a.jpg");
    const QString b = makeSource("b.jpg");
    // Three entries are recorded, but the middle file was never created. The menu lists only
    // existing files, newest first: b, then a.
    editor::recordRecent(user_ + "history1.ini", a);
    editor::recordRecent(user_ + "history1.ini", dir_.filePath("source/gone.jpg"));
    editor::recordRecent(user_ + "history1.ini", b);
    auto* ribbon = child<widgets::Ribbon>("dxRibbon1");
    EXPECT_EQ(ribbon->recentFilePaths(), QStringList({b, a}));

    // The second listed entry is a. Opening it moves it to the front.
    ribbon->findChild<QAction*>("RecentPicture2")->trigger();
    ASSERT_EQ(window().session()->entries().size(), 1u);
    EXPECT_EQ(window().session()->entries()[0].sourcePath, a);
    EXPECT_EQ(ribbon->recentFilePaths(), QStringList({a, b}));

    // Opened through the dialog, or saved: the menu lists it when it opens next.
    const QString c = makeSource("c.jpg");
    // A picture opened through the dialog and a saved copy are both recorded.
    dialogs().queueOpenFile(c);
    action("BildOeffnen")->trigger();
    const QString saved = dir_.filePath("source/saved.jpg");
    action("BitBtnNew1")->trigger();
    dialogs().queueSaveFile(saved, 1);
    dialogs().queueMessage(widgets::DialogKind::Information); // "Bild wurde gespeichert!"
    action("BildSpeichern")->trigger();
    ASSERT_TRUE(QFileInfo::exists(saved));
    QMenu* menu = ribbon->applicationMenu();
    // The list is refreshed when the application menu opens, so it is popped up and hidden before
    // the check. The saved file comes first, then c.
    menu->popup(QPoint(0, 0));
    menu->hide();
    EXPECT_EQ(ribbon->recentFilePaths().mid(0, 2), QStringList({saved, c}));
}

TEST_F(EditorInterfaceTest, EscapeInTheUnsavedChangesWindowCancelsClosingAndOpening)
{
    const QString a = makeSource("a.jpg");
    const QString b = makeSource("b.jpg");
    openPicture(a);
    // The edit marks the session modified, so closing and opening first ask about unsaved changes.
    action("BitBtnNew1")->trigger();
    const QByteArray edited = fileBytes(window().session()->workingFile());
    // Checks that the modal dialog is the unsaved-changes window and answers it with Escape.
    const auto pressEscape = [](QDialog* d) {
        ASSERT_NE(qobject_cast<editor::TSaveWizzard*>(d), nullptr);
        QTest::keyClick(d, Qt::Key_Escape);
    };

    // Escape cancels closing: close() returns false, and the edit, its undo step and the working
    // file are untouched.
    dialogs().queueModal(pressEscape);
    EXPECT_FALSE(window().close());
    EXPECT_TRUE(window().isVisible());
    EXPECT_TRUE(window().session()->modified());
    EXPECT_TRUE(window().session()->canUndo());
    EXPECT_EQ(fileBytes(window().session()->workingFile()), edited);

    // Escape also stops opening before the file dialog, so no file answer is queued and the
    // session still holds only a.
    dialogs().queueModal(pressEscape); // no open dialog follows
    action("BildOeffnen")->trigger();
    ASSERT_EQ(window().session()->entries().size(), 1u);
    EXPECT_EQ(window().session()->entries()[0].sourcePath, a);
    EXPECT_TRUE(window().session()->modified());

    // The close button of the window's frame and "Abbrechen" cancel as Escape does.
    dialogs().queueModal([](QDialog* d) { d->close(); });
    EXPECT_FALSE(window().close());
    dialogs().queueModal([](QDialog* d) {
        auto* question = qobject_cast<editor::TSaveWizzard*>(d);
        EXPECT_EQ(question->cancelButton()->text(), QStringLiteral("Abbrechen"));
        EXPECT_TRUE(question->cancelButton()->isVisible());
        question->cancelButton()->click();
    });
    EXPECT_FALSE(window().close());
    EXPECT_TRUE(window().session()->modified());
    Q_UNUSED(b);
}

TEST_F(EditorInterfaceTest, HelpUpdateInfoExifAndPhotoManager)
{
    // The page is looked up under the program folder. It does not exist yet.
    const QString help = dir_.filePath("program/help_GR/help.html");
    window();
    dialogs().clearLog();
    // Without the page the help command opens nothing and shows exactly one warning whose text
    // contains the page's path.
    dialogs().queueMessage(widgets::DialogKind::Warning);
    action("Hilfedatei")->trigger(); // missing page: said in one sentence
    EXPECT_TRUE(opened_.isEmpty());
    ASSERT_EQ(dialogs().log().size(), 1u);
    EXPECT_EQ(dialogs().log()[0].kind, widgets::DialogKind::Warning);
    EXPECT_TRUE(dialogs().log()[0].text.contains(help));

    writeBytes(help, "<html></html>");
    // With the page written, help and support both open it, and both update commands open the same
    // web address; opened_ records them in order.
    action("Hilfedatei")->trigger();
    action("KontaktSupport")->trigger();
    action("UpdatePruefen")->trigger();
    action("UpdateBeimStart")->trigger();
    EXPECT_EQ(opened_, QStringList({help, help, "www.example.org", "www.example.org"}));

    // No photo manager: the command is hidden; with one it starts with no shell in between.
    QStringList started;
    // Replaces the program starter with a recorder that reports success, so nothing is really
    // launched.
    window().setProgramStarter([&](const QString& program, const QStringList& arguments) {
        started << program << arguments;
        return true;
    });
    // An empty photo manager path hides the command. A path shows it, and triggering it starts
    // exactly that program with no arguments.
    window().setPhotoManager(QString());
    EXPECT_FALSE(action("Fotoverwaltung")->isVisible());
    window().setPhotoManager(QStringLiteral("/usr/bin/shotwell"));
    EXPECT_TRUE(action("Fotoverwaltung")->isVisible());
    action("Fotoverwaltung")->trigger();
    EXPECT_EQ(started, QStringList({"/usr/bin/shotwell"}));

    openPicture(makeSource("a.jpg"));
    // The memo stays hidden until the checkable command shows it, and a second trigger hides it
    // again.
    auto* memo = child<QPlainTextEdit>("EXIFMemo");
    EXPECT_FALSE(memo->isVisible());
    action("ExifAnzeigen")->trigger();
    EXPECT_TRUE(memo->isVisible());
    EXPECT_TRUE(action("ExifAnzeigen")->isChecked());
    EXPECT_TRUE(memo->toPlainText().startsWith("EXIF sind Daten"));
    action("ExifAnzeigen")->trigger();
    EXPECT_FALSE(memo->isVisible());
}

// In a series the panel shows the camera data of the entry chosen in the list, and its texts
// follow the interface language.
TEST_F(EditorInterfaceTest, CameraDataPanelShowsTheChosenEntryInASeriesInTheInterfaceLanguage)
{
    KORVANI_REQUIRE_SAMPLE(camera, "digicam_corpus/Canon/PowerShot S40/IMG_0102.JPG");
    const QString folder = dir_.filePath("series");
    QDir().mkpath(folder);
    // The file names order the series so that row 1 is the camera picture, as the Canon check then
    // shows.
    ASSERT_TRUE(QFile::copy(camera, folder + "/b_camera.jpg"));
    editortest::writePicture(folder + "/a_plain.jpg", editortest::patternPicture(40, 30));
    window().ReadSeries(folder);
    ASSERT_EQ(window().session()->entries().size(), 2u);
    auto* memo = child<QPlainTextEdit>("EXIFMemo");
    auto* list = child<QListWidget>("FileListBox");
    list->setCurrentRow(1);
    // The list handler is called directly after the row is set, so the memo is rebuilt for that
    // entry.
    window().FileListBoxClick(1);
    EXPECT_TRUE(memo->toPlainText().contains("Canon")) << memo->toPlainText().toStdString();

    // After switching to language 2, clicking row 0 and then row 1 rebuilds the camera panel and
    // the hover line in the new language.
    ASSERT_TRUE(app::installTranslatorFor(2, testsupport::programDir()));
    window().FileListBoxClick(0);
    window().FileListBoxClick(1);
    EXPECT_TRUE(memo->toPlainText().startsWith("EXIF is data")) << memo->toPlainText().toStdString();
    EXPECT_TRUE(window().session()->hoverInfo(1).formatLine.contains("Bit colours"))
        << window().session()->hoverInfo(1).formatLine.toStdString();
    // Language 1 is put back so later tests in the process see their expected texts.
    app::installTranslatorFor(1, QString());
}

// The scale setting scales the editor's texts as it scales its panels.
TEST_F(EditorInterfaceTest, ScalingAppliesToTheFonts)
{
    // Scaling=150 in scale.ini makes the window's and the status label's point size 1.5 times the
    // application font's.
    writeBytes(user_ + "scale.ini", "[SETTINGS]\r\nScaling=150\r\n");
    const double desktop = QApplication::font().pointSizeF();
    EXPECT_DOUBLE_EQ(window().font().pointSizeF(), desktop * 1.5);
    EXPECT_DOUBLE_EQ(child<QLabel>("StatusPanel1")->font().pointSizeF(), desktop * 1.5);
}

} // namespace

// A settings change that ends the program starts it again after the normal close, with the
// pictures that were open, once the session's folders are gone; "Abbrechen" in the question
// about unsaved changes keeps the editor open and starts nothing.
TEST_F(EditorInterfaceTest, ASettingsChangeRestartsTheProgramWithThePicturesThatWereOpen)
{
    const QString folder = dir_.filePath("series") + '/';
    QDir().mkpath(folder);
    editortest::writePicture(folder + "a.jpg", editortest::patternPicture(40, 30, 1));
    editortest::writePicture(folder + "b.jpg", editortest::patternPicture(30, 40, 2));
    std::vector<QStringList> started;
    QStringList sessionFoldersAtStart;
    // Records each start's arguments and lists the user folder's temp* folders at that moment, to
    // prove the session folders are gone before the restart.
    window().setProgramStarter([&](const QString&, const QStringList& arguments) {
        started.push_back(arguments);
        sessionFoldersAtStart = QDir(user_).entryList({"temp*"}, QDir::Dirs | QDir::NoDotAndDotDot);
        return true;
    });
    window().ReadSeries(folder);
    ASSERT_EQ(window().session()->entries().size(), 2u);
    // An edit, so ending the program first asks about unsaved changes.
    action("BitBtnNew1")->trigger();

    // Yes to ending the program, then "Abbrechen" in the unsaved-changes window: the editor stays
    // open and nothing is started.
    dialogs().queueQuestion(true); // "Programm beenden?"
    dialogs().queueModal([](QDialog* d) { qobject_cast<editor::TSaveWizzard*>(d)->cancelButton()->click(); });
    action("SpracheEnglish")->trigger();
    EXPECT_TRUE(window().isVisible());
    EXPECT_TRUE(started.empty());

    // Yes, then "don't save": the window closes, and exactly one start follows with the series
    // folder as its only argument.
    dialogs().queueQuestion(true);
    dialogs().queueModal([](QDialog* d) { qobject_cast<editor::TSaveWizzard*>(d)->dontSaveButton()->click(); });
    action("SpracheItaliano")->trigger();
    EXPECT_FALSE(window().isVisible());
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0], QStringList{folder});
    EXPECT_TRUE(sessionFoldersAtStart.isEmpty()) << sessionFoldersAtStart.join(' ').toStdString();
    app::installTranslatorFor(1, QString());

    // The new run, given the folder, shows the series again.
    editor::EditorStartValues values = startValues();
    // The recorded folder is handed to a new window as the picture to open. processEvents lets the
    // opening run, and the series comes back with both entries.
    values.pictureToOpen = started[0].value(0);
    editor::TBildModulForm restarted(values, tools_);
    restarted.show();
    QCoreApplication::processEvents();
    ASSERT_NE(restarted.session(), nullptr);
    EXPECT_EQ(restarted.session()->entries().size(), 2u);
    restarted.close();
}
