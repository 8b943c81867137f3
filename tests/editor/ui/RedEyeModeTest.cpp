// Red-eye mode of the editor window as the user meets it: the panel in place of the tool
// buttons, a dragged rectangle, the two messages, applying and undoing with the rectangle kept,
// "Fertig - Zurück" (also by Escape and by another tool), the help link and the video link.

#include "EditorFixture.h"
#include "EditorWindowFixture.h"

#include "app/MarkerFiles.h"
#include "editor/fBildModul.h"
#include "widgets/ui/PictureView.h"
#include "widgets/ui/RegionMouseTool.h"
#include "widgets/ui/Ribbon.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <cstring>
#include <memory>

namespace {

using editortest::faceWithRedEyes;

// Drives the editor window through red-eye mode. The helpers open a test face, switch modes and
// drag rectangles in picture coordinates.
class RedEyeModeTest : public EditorWindowTest {
protected:
    // Writes the red-eyed face into the source folder and answers the open-file dialog with it
    // before triggering the open command. It then requires that a working picture was loaded.
    void openFace()
    {
        const QString path = dir_.filePath("source/face.bmp");
        editortest::writePicture(path, faceWithRedEyes());
        dialogs().queueOpenFile(path);
        window().commandAction("BildOeffnen")->trigger();
        ASSERT_FALSE(window().session()->workingPicture().isNull());
    }
    void enterRedeyeMode()
    {
        // This command is the one that switches the window into red-eye mode.
        window().commandAction("BitBtnNew18")->trigger();
        ASSERT_TRUE(window().redeyeMode());
    }
    // Drags with the left button from one picture pixel to another.
    void drag(QPoint from, QPoint to)
    {
        auto* view = child<widgets::PictureView>("ViewLEADImage");
        // Converts picture pixels into viewport positions, so the drag lands on the same pixels
        // whatever the zoom. The extra move to the midpoint gives the tool a movement between
        // press and release.
        const auto at = [view](QPoint p) { return view->pictureToViewport(QPointF(p)).toPoint(); };
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, at(from));
        QTest::mouseMove(view->viewport(), at((from + to) / 2));
        QTest::mouseMove(view->viewport(), at(to));
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at(to));
    }
    widgets::RegionMouseTool* regionTool() { return child<widgets::RegionMouseTool>("RedeyeRegionTool"); }
    // Returns a reference into the session, so tests copy it into a local Picture when they need a
    // "before" value.
    const imaging::Picture& picture() { return window().session()->workingPicture(); }

};

TEST_F(RedEyeModeTest, ThePanelTakesThePlaceOfTheToolButtonsWithItsStartValues)
{
    openFace();
    EXPECT_TRUE(window().commandAction("BitBtnNew18")->isEnabled());
    enterRedeyeMode();
    EXPECT_TRUE(child<QWidget>("RedeyePanel")->isVisible());
    EXPECT_FALSE(child<QWidget>("EffectsPanel")->isVisible());
    EXPECT_FALSE(child<QListWidget>("FileListBox")->isEnabled());
    EXPECT_FALSE(child<widgets::Ribbon>("dxRibbon1")->isVisible());
    EXPECT_EQ(child<widgets::PictureView>("ViewLEADImage")->tool(), regionTool());
    // The eye-colour list starts on its first entry, and it has six entries in all.
    EXPECT_EQ(child<QComboBox>("EyeColorComboBox")->currentText(), QStringLiteral("Pupillenfarbe (Schwarz)"));
    EXPECT_EQ(child<QComboBox>("EyeColorComboBox")->count(), 6);
    EXPECT_EQ(child<QSlider>("ThersholdTrackBar")->value(), 143);
    EXPECT_EQ(child<QSlider>("LighnessTrackBar")->value(), 95);
    EXPECT_EQ(child<QLabel>("TresholdLabel")->text(), QStringLiteral("143"));
    // Moving the lightness slider must update its label straight away.
    child<QSlider>("LighnessTrackBar")->setValue(80);
    EXPECT_EQ(child<QLabel>("LightnessLabel")->text(), QStringLiteral("80"));
    // Undo stays disabled until something has been applied.
    EXPECT_FALSE(child<QPushButton>("RedeyeUndoBitBtn")->isEnabled());
    EXPECT_TRUE(child<QLabel>("RoteAugenVideoLabel")->isVisible());
}

TEST_F(RedEyeModeTest, WithoutRegionOrColourAMessageAndNoChange)
{
    openFace();
    enterRedeyeMode();
    const imaging::Picture before = picture();
    // Each message box needs a queued answer. The first apply without any rectangle must warn
    // instead of changing anything.
    dialogs().queueMessage(widgets::DialogKind::Information);
    QTest::mouseClick(child<QPushButton>("DoBitBtn"), Qt::LeftButton);
    ASSERT_FALSE(dialogs().log().empty());
    EXPECT_TRUE(dialogs().log().back().text.startsWith("Sie müssen zuerst einem Bereich markieren!"));

    drag({8, 8}, {32, 16});
    // Index -1 clears the colour choice, so the second message is about the missing colour even
    // though a rectangle now exists.
    child<QComboBox>("EyeColorComboBox")->setCurrentIndex(-1);
    dialogs().queueMessage(widgets::DialogKind::Information);
    QTest::mouseClick(child<QPushButton>("DoBitBtn"), Qt::LeftButton);
    EXPECT_EQ(dialogs().log().back().text, QStringLiteral("Bitte wählen Sie zuerst eine Augenfarbe aus!"));
    EXPECT_TRUE(picture() == before);
    // Neither refused apply leaves an undo step behind.
    EXPECT_FALSE(window().session()->canUndo());
}

TEST_F(RedEyeModeTest, TwoApplicationsAndTwoUndosRestoreThePictureAndKeepTheRegion)
{
    openFace();
    enterRedeyeMode();
    const imaging::Picture opened = picture();
    // The drag reaches past the right edge: the region ends at the picture's edge.
    drag({8, 8}, {45, 16});
    const QRect region = regionTool()->region();
    // The face is 40 pixels wide, so the rectangle ends at x = 40: a width of 40 - 8 = 32 and a
    // height of 16 - 8 = 8.
    EXPECT_EQ(region, QRect(8, 8, 32, 8));

    QTest::mouseClick(child<QPushButton>("DoBitBtn"), Qt::LeftButton);
    const imaging::Picture black = picture();
    EXPECT_FALSE(black == opened);
    // Pixel (11, 11) lies inside the rectangle. With 3 bytes per pixel it starts at byte 33 of row
    // 11, and byte 2 of that pixel is the one checked as red.
    const uchar* pupil = black.scanLine(11) + 3 * 11;
    EXPECT_LT(pupil[2], 40) << "the pupil is no longer red";
    EXPECT_TRUE(child<QPushButton>("RedeyeUndoBitBtn")->isEnabled());
    EXPECT_TRUE(window().session()->modified());
    // Outside the region nothing changed.
    for (int y : {0, 5, 20, 29})
        EXPECT_EQ(std::memcmp(black.scanLine(y), opened.scanLine(y), 3 * 40), 0) << y;

    // A second application with another colour and a higher threshold must keep the same
    // rectangle.
    child<QComboBox>("EyeColorComboBox")->setCurrentIndex(1);
    child<QSlider>("ThersholdTrackBar")->setValue(180);
    QTest::mouseClick(child<QPushButton>("DoBitBtn"), Qt::LeftButton);
    EXPECT_EQ(regionTool()->region(), region);

    // Undos step back one application at a time: first to the black result, then to the opened
    // picture.
    QTest::mouseClick(child<QPushButton>("RedeyeUndoBitBtn"), Qt::LeftButton);
    EXPECT_TRUE(picture() == black);
    QTest::mouseClick(child<QPushButton>("RedeyeUndoBitBtn"), Qt::LeftButton);
    EXPECT_TRUE(picture() == opened);
    // After the undos, the rectangle, the tool and the mode all remain, and the undo button is
    // disabled again.
    EXPECT_EQ(regionTool()->region(), region);
    EXPECT_EQ(child<widgets::PictureView>("ViewLEADImage")->tool(), regionTool());
    EXPECT_FALSE(child<QPushButton>("RedeyeUndoBitBtn")->isEnabled());
    EXPECT_TRUE(window().redeyeMode());

    // Pressed again with other settings, the kept region is used at once.
    child<QComboBox>("EyeColorComboBox")->setCurrentIndex(0);
    // These are the settings of the first application, so the result must equal the first black
    // picture.
    child<QSlider>("ThersholdTrackBar")->setValue(143);
    // Enter applies unless a button of the panel has the focus.
    child<QSlider>("LighnessTrackBar")->setFocus();
    // Return on the focused slider triggers the apply without any button being clicked.
    QTest::keyClick(child<QSlider>("LighnessTrackBar"), Qt::Key_Return);
    EXPECT_TRUE(window().session()->canUndo());
    EXPECT_TRUE(picture() == black);
}

TEST_F(RedEyeModeTest, FertigZurueckWithoutAChangeLeavesThePictureUnmodifiedAndBringsTheToolButtonsBack)
{
    openFace();
    enterRedeyeMode();
    drag({8, 8}, {32, 16});
    // Dragging a rectangle alone is not a change to the picture.
    EXPECT_FALSE(window().session()->modified());
    const QString workingFile = window().session()->workingFile();
    // The working file's bytes are kept, to show that leaving the mode writes nothing.
    const QByteArray before = editortest::fileBytes(workingFile);
    QTest::mouseClick(child<QPushButton>("RoteAugenZurueckBitBtn"), Qt::LeftButton);
    EXPECT_EQ(window().session()->workingFile(), workingFile);
    EXPECT_EQ(editortest::fileBytes(workingFile), before);
    EXPECT_FALSE(window().session()->modified()) << "closing must not ask about changes nobody made";
    EXPECT_FALSE(window().redeyeMode());
    EXPECT_FALSE(child<QWidget>("RedeyePanel")->isVisible());
    EXPECT_TRUE(child<QWidget>("EffectsPanel")->isVisible());
    EXPECT_TRUE(child<QListWidget>("FileListBox")->isEnabled());
    EXPECT_TRUE(child<widgets::Ribbon>("dxRibbon1")->isVisible());
    // The view drops the region tool after leaving the mode, and the tool's rectangle is cleared.
    EXPECT_EQ(child<widgets::PictureView>("ViewLEADImage")->tool(), nullptr);
    EXPECT_FALSE(regionTool()->hasRegion());

    // Escape in the panel leaves the same way; so does any other tool.
    enterRedeyeMode();
    EXPECT_FALSE(regionTool()->hasRegion()) << "a new visit starts without a region";
    QTest::keyClick(child<QWidget>("RedeyePanel"), Qt::Key_Escape);
    EXPECT_FALSE(window().redeyeMode());
    enterRedeyeMode();
    // Triggering another tool command ends red-eye mode first and then runs that tool.
    window().commandAction("BitBtnNew1")->trigger();
    EXPECT_FALSE(window().redeyeMode());
    EXPECT_TRUE(child<QWidget>("EffectsPanel")->isVisible());
    EXPECT_TRUE(child<QListWidget>("FileListBox")->isEnabled());
    // The face was 40 x 30, so 30 x 40 shows that the other command turned it.
    EXPECT_EQ(picture().size(), QSize(30, 40)) << "the tool ran after leaving";
}

TEST_F(RedEyeModeTest, HelpLinkOpensTheLocalPageAndTheVideoLinkIsGermanOnly)
{
    // The help page is looked up under the program folder's help_GR subfolder.
    const QString page = dir_.filePath("program/help_GR/roteaugen.html");
    editortest::writeBytes(page, "<html></html>");
    openFace();
    enterRedeyeMode();
    emit child<QLabel>("RoteAugenHelpLabel")->linkActivated(QStringLiteral("help"));
    // opened_ records every link the window hands over for opening, in order.
    ASSERT_EQ(opened_.size(), 1);
    // Canonical paths are compared so that differences in separators or relative parts do not
    // matter.
    EXPECT_EQ(QFileInfo(opened_.first()).canonicalFilePath(), QFileInfo(page).canonicalFilePath());
    emit child<QLabel>("RoteAugenVideoLabel")->linkActivated(QStringLiteral("video"));
    EXPECT_EQ(opened_.last(), QStringLiteral("www.example.org"));

    // A missing page is reported, not opened.
    QFile::remove(page);
    // With the page removed, a warning must be answered, and nothing new is added to opened_, so
    // the count stays at 2.
    dialogs().queueMessage(widgets::DialogKind::Warning);
    emit child<QLabel>("RoteAugenHelpLabel")->linkActivated(QStringLiteral("help"));
    EXPECT_EQ(opened_.size(), 2);
}

TEST_F(RedEyeModeTest, TheEnglishInterfaceHidesTheVideoLink)
{
    // Builds the window with interface index 2. The test's name treats this as the English
    // interface, which has no video link.
    window(2);
    openFace();
    enterRedeyeMode();
    EXPECT_TRUE(child<QWidget>("RedeyePanel")->isVisible());
    EXPECT_FALSE(child<QLabel>("RoteAugenVideoLabel")->isVisible());
}

} // namespace
