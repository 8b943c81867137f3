// "Kopieren && Einfügen - Profi-Methode" from the expert chooser: cutting out in the draw
// window, the chroma key timer of the paste window, and its merge with the question about parts
// beyond the picture; the result comes back as a new picture.

#include "editor/HandOverFixture.h"
#include "editor/ui/EditorWindowFixture.h"

#include "editor/fBildModul.h"
#include "expert/CutOutExamples.h"
#include "expert/PasteComposition.h"
#include "expert/fFreistellen_Draw.h"
#include "expert/fFreistellen_Paste.h"
#include "expert/fSeletctExpertEffects.h"
#include "expert/ui/ExpertCommands.h"
#include "widgets/ui/BrushMouseTool.h"
#include "widgets/ui/LayeredView.h"
#include "widgets/ui/PictureDrag.h"

#include <QAction>
#include <algorithm>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

using namespace expert;
using widgetstest::dragOver;

// Each test starts with a 200 by 150 pattern picture open in the editor and the expert commands
// registered. Modal handlers are queued in the order the dialogs will open, and the chooser, draw
// and paste windows each take the next one when the test triggers BitBtnNew30.
class CutOutWindowsTest : public EditorWindowTest {
protected:
    void SetUp() override
    {
        EditorWindowTest::SetUp();
        expert::registerExpertCommands(tools_);
        const QString source = dir_.filePath("source/a.bmp");
        editortest::writePicture(source, editortest::patternPicture(200, 150));
        dialogs().queueOpenFile(source);
        action("BildOeffnen")->trigger();
        ASSERT_FALSE(session().workingPicture().isNull());
    }
    // The chooser opens the cut-out; `draw` drives the draw window.
    void throughCutOut(std::function<void(TFreistellen_DrawForm&)> draw)
    {
        // The chooser's handler clicks the cut-out tile, which opens the draw window that the
        // second queued handler receives.
        dialogs().queueModal([](QDialog* d) {
            auto* chooser = qobject_cast<TSeletctExpertEffectsForm*>(d);
            ASSERT_NE(chooser, nullptr);
            QTest::mouseClick(chooser->tileCaption(ExpertTile::CutOut), Qt::LeftButton);
        });
        dialogs().queueModal([draw](QDialog* d) {
            auto* window = qobject_cast<TFreistellen_DrawForm*>(d);
            ASSERT_NE(window, nullptr);
            draw(*window);
        });
    }
    // Steps 1 to 3: the crop (refused once without a rectangle), green as key colour, the left
    // part painted; then "Weiter" opens the paste window that `paste` drives.
    void cutOut(TFreistellen_DrawForm& w, std::function<void(TFreistellen_PasteForm&)> paste)
    {
        EXPECT_EQ(w.step(), TFreistellen_DrawForm::Step::Crop);
        // Queued for the message the crop button shows when no rectangle has been drawn; the step
        // must stay at Crop.
        dialogs().queueMessage();
        w.CropBtn->click();
        EXPECT_EQ(w.step(), TFreistellen_DrawForm::Step::Crop) << "no rectangle: the step stays";
        // A drag from (10, 10) to (150, 110) marks the rectangle, so the crop leaves 140 by 100.
        dragOver(w.ImageEnView, {{10, 10}, {150, 110}});
        w.CropBtn->click();
        EXPECT_EQ(w.picture().size(), QSize(140, 100));
        ASSERT_EQ(w.step(), TFreistellen_DrawForm::Step::Colour);
        // A click on the picture during the colour step only shows a message. The colour comes
        // from the third panel, which gives pure green as the paint colour.
        dialogs().queueMessage();
        dragOver(w.ImageEnView, {{20, 20}}); // a click on the picture asks for a colour
        w.BKGColorPanel[2]->click();
        ASSERT_EQ(w.step(), TFreistellen_DrawForm::Step::Brush);
        EXPECT_EQ(w.keyPaintColour(), qRgb(0, 255, 0));
        EXPECT_FALSE(w.UndoBtn->isEnabled());
        // Undo stays off until something is painted. After the brush size is chosen, four strokes
        // at y = 0, 30, 60 and 90 run from x = 20 to 40 and enable it.
        w.SizeButtons[12 + 10]->click(); // 90, hard
        for (int y = 0; y <= 100; y += 30)
            dragOver(w.ImageEnView, {{20, y}, {40, y}});
        EXPECT_TRUE(w.UndoBtn->isEnabled());
        // The paste handler must be queued before Weiter is clicked. Processing events first lets
        // pending events of the new paste window run before the callback reads its state.
        dialogs().queueModal([paste](QDialog* d) {
            auto* window = qobject_cast<TFreistellen_PasteForm*>(d);
            ASSERT_NE(window, nullptr);
            QApplication::processEvents();
            paste(*window);
        });
        w.NextBtn->click();
    }
};

TEST_F(CutOutWindowsTest, KeyTimerComputesOnceFromTheCutOutAndTheMergeCutsBackOnYes)
{
    QSize background;
    throughCutOut([&](TFreistellen_DrawForm& w) {
        cutOut(w, [&](TFreistellen_PasteForm& p) {
            widgets::LayeredPicture& layers = p.View->picture();
            ASSERT_EQ(layers.layerCount(), 1);
            background = layers.background().size();
            // The cropped object is 140 by 100, wider than tall, so the default background is
            // scaled to 2 × 140 = 280 wide. The object is centred at x = (280 − 140) / 2 = 70.
            EXPECT_EQ(background.width(), 2 * 140) << "the default background at twice the object's width";
            EXPECT_EQ(layers.layer(1).frame, QRectF(70, (background.height() - 100) / 2, 140, 100));
            EXPECT_GT(qGreen(p.keyColour()), 200) << "the estimate finds the painted green";
            EXPECT_EQ(p.lstBackgrounds->count(), 3) << "examples made at first use";
            EXPECT_TRUE(p.rdbMoveForeground->isChecked());

            // Three changes within the timer's delay: one computation, from the cut-out as loaded.
            const imaging::Picture master = p.objectMaster();
            const int runs = p.keyRuns();
            // Three changes within the delay restart the timer. After 300 ms exactly one more key
            // run has happened, and the layer equals keyedObject applied to the master with the
            // parameters now set.
            p.trkSaturation->setValue(10);
            p.edtEdgeFeather->setValue(0);
            p.trkTolerance->setValue(400);
            EXPECT_TRUE(p.keyTimer()->isActive());
            QTest::qWait(300);
            EXPECT_EQ(p.keyRuns(), runs + 1);
            EXPECT_TRUE(p.objectMaster() == master);
            const imaging::Picture expected = keyedObject(master, p.keyParameters(), {});
            EXPECT_EQ(layers.layer(1).pixels, expected.image());
            // (25, 10) lies in a painted stroke and becomes transparent; (120, 50) is unpainted
            // object and stays opaque.
            EXPECT_EQ(qAlpha(layers.layer(1).pixels.pixel(25, 10)), 0) << "the painted part is transparent";
            EXPECT_EQ(qAlpha(layers.layer(1).pixels.pixel(120, 50)), 255);

            // The object dragged half over the right edge.
            const QPointF centre = layers.layer(1).frame.center();
            // Dragging the frame centre 150 to the right pushes the object's right edge past the
            // background.
            dragOver(p.View, {centre.toPoint(), centre.toPoint() + QPoint(150, 0)});
            EXPECT_GT(layers.layer(1).frame.right(), background.width());
            // The answers are consumed in order: first whether to keep the cut-out, then whether
            // to cut what stands outside.
            dialogs().queueQuestion(false); // do not keep the cut-out
            dialogs().queueQuestion(true);  // cut what stands beyond the picture
            QTest::keyClick(&p, Qt::Key_Return);
        });
    });
    // Triggering runs the whole queued chain. On acceptance, the result is added as a second
    // session entry, cut back to the background size.
    action("BitBtnNew30")->trigger();
    ASSERT_EQ(session().entries().size(), 2u);
    EXPECT_EQ(session().workingPicture().size(), background);
    // The last dialog shown is the question about parts beyond the picture.
    EXPECT_TRUE(dialogs().log().back().text.startsWith(QStringLiteral("Teile vom Objekte")));
    // The cut-out was not kept, so foregrounds holds only the three examples.
    EXPECT_TRUE(QDir(session().userDataFolder() + "foregrounds").entryList(QDir::Files).size() == 3);
}

TEST_F(CutOutWindowsTest, AnObjectInsideAsksNothingAndTheCutOutCanBeKept)
{
    QSize background;
    throughCutOut([&](TFreistellen_DrawForm& w) {
        cutOut(w, [&](TFreistellen_PasteForm& p) {
            background = p.View->picture().background().size();
            // The object stays inside, so only the question about keeping the cut-out is asked;
            // answering yes adds a fourth file to foregrounds.
            dialogs().queueQuestion(true); // keep the cut-out
            p.SaveBitBtn->click();
        });
    });
    action("BitBtnNew30")->trigger();
    ASSERT_EQ(session().entries().size(), 2u);
    EXPECT_EQ(session().workingPicture().size(), background);
    EXPECT_EQ(QDir(session().userDataFolder() + "foregrounds").entryList(QDir::Files).size(), 4)
        << "three examples and the kept cut-out";
}

TEST_F(CutOutWindowsTest, TheColourPaintedIsTheKeyEvenAroundAWhiteObject)
{
    // A white disc on grey: the estimate alone would take the even white as the key.
    imaging::Picture disc(120, 90, 24, qRgb(120, 110, 100));
    // Draws a white disc of radius 30 around (60, 45) on grey; fill_n writes the three bytes of
    // each 24-bit pixel inside it.
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 120; ++x)
            if ((x - 60) * (x - 60) + (y - 45) * (y - 45) < 30 * 30)
                std::fill_n(disc.scanLine(y) + 3 * x, 3, uchar(255));
    const QString file = dir_.filePath("source/disc.bmp");
    editortest::writePicture(file, disc);
    dialogs().queueOpenFile(file);
    action("BildOeffnen")->trigger();
    throughCutOut([&](TFreistellen_DrawForm& w) {
        w.SkipCropBtn->click();
        // The first panel gives magenta. Strips from x = 0 to 25, every 10 rows, paint the left
        // edge with it, away from the disc.
        w.BKGColorPanel[0]->click(); // magenta
        w.SizeButtons[12 + 3]->click(); // 20, hard
        for (int y = 5; y <= 85; y += 10)
            dragOver(w.ImageEnView, {{0, y}, {25, y}});
        dialogs().queueModal([](QDialog* d) {
            auto* p = qobject_cast<TFreistellen_PasteForm*>(d);
            ASSERT_NE(p, nullptr);
            // The paste window takes the painted magenta as its key, so the disc stays opaque and
            // the painted strip goes transparent; reset keeps that key.
            EXPECT_EQ(p->keyColour(), qRgb(255, 0, 255));
            const QImage& object = p->View->picture().layer(1).pixels;
            EXPECT_EQ(qAlpha(object.pixel(60, 45)), 255) << "the white disc stays";
            EXPECT_EQ(qAlpha(object.pixel(10, 45)), 0) << "the painted part goes";
            p->btnReset->click();
            EXPECT_EQ(p->keyColour(), qRgb(255, 0, 255));
            QTest::keyClick(p, Qt::Key_Escape);
        });
        w.NextBtn->click();
    });
    action("BitBtnNew30")->trigger();
}

TEST_F(CutOutWindowsTest, OwnBackgroundAndObjectPlaceSurviveGoingBackAndTheKeyIsPickedByClick)
{
    const QString own = dir_.filePath("source/own.bmp");
    editortest::writePicture(own, imaging::Picture(500, 400, 24, qRgb(20, 40, 200)));
    QRectF moved;
    throughCutOut([&](TFreistellen_DrawForm& w) {
        cutOut(w, [&](TFreistellen_PasteForm& p) {
            // The open-file answer is queued before the click, so the file dialog returns the own
            // 500 by 400 picture.
            dialogs().queueOpenFile(own);
            p.btnOwnBackground->click();
            widgets::LayeredPicture& layers = p.View->picture();
            EXPECT_EQ(layers.background().size(), QSize(500, 400)) << "an own background keeps its size";
            EXPECT_EQ(layers.layer(1).frame, QRectF(0, 0, 140, 100));
            // Dragging from (70, 50) to (170, 90) moves the frame by (100, 40), from the origin to
            // (100, 40).
            dragOver(p.View, {{70, 50}, {170, 90}});
            moved = layers.layer(1).frame;
            EXPECT_EQ(moved.topLeft(), QPointF(100, 40));

            // A click on the object's pixel at (120, 50) takes its colour as the key.
            p.rdbSetBackground->click();
            EXPECT_TRUE(p.cmbSetBackground->isEnabled());
            dragOver(p.View, {{220, 90}});
            const uchar* c = p.objectMaster().scanLine(50) + 4 * 120;
            EXPECT_EQ(p.keyColour(), qRgb(c[2], c[1], c[0]));
            EXPECT_EQ(moved, layers.layer(1).frame) << "picking does not move the object";
            // Going back to drawing closes this paste window. The next queued handler receives the
            // paste window that the second Weiter opens, with its background and place kept.
            p.btnBackToDrawing->click();
        });
        dialogs().queueModal([&](QDialog* d) {
            auto* p = qobject_cast<TFreistellen_PasteForm*>(d);
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->View->picture().background().size(), QSize(500, 400));
            EXPECT_EQ(p->View->picture().layer(1).frame, moved) << "the place is remembered";
            QTest::keyClick(p, Qt::Key_Escape);
        });
        w.NextBtn->click();
    });
    action("BitBtnNew30")->trigger();
    // Escape cancels, so the session keeps only its first entry.
    EXPECT_EQ(session().entries().size(), 1u);
}

TEST_F(CutOutWindowsTest, AnExampleObjectReplacesTheCutOutAfterOneQuestion)
{
    throughCutOut([&](TFreistellen_DrawForm& w) {
        cutOut(w, [&](TFreistellen_PasteForm& p) {
            // Clicks the centre of the given row in the example object list.
            const auto clickObject = [&](int row) {
                QTest::mouseClick(p.lstObjects->viewport(), Qt::LeftButton, {},
                                  p.lstObjects->visualItemRect(p.lstObjects->item(row)).center());
            };
            const QSize cutOut = p.objectMaster().size();
            // The first click on an example shows a preview panel with a yes/no question; No hides
            // it and keeps the cut-out.
            clickObject(1);
            EXPECT_TRUE(p.pnlPreview->isVisible());
            p.btnReplaceNo->click();
            EXPECT_FALSE(p.pnlPreview->isVisible());
            EXPECT_EQ(p.objectMaster().size(), cutOut);

            clickObject(1);
            // Yes swaps in the painted example, and the key colour is then estimated from it
            // rather than taken from a painted colour.
            p.btnReplaceYes->click();
            EXPECT_FALSE(p.pnlPreview->isVisible());
            EXPECT_EQ(p.objectMaster().size(), expert::paintExampleObject(1).size());
            EXPECT_GT(qRed(p.keyColour()), 240) << "the example's magenta, from the estimate";
            EXPECT_LT(qGreen(p.keyColour()), 15);
            EXPECT_GT(qBlue(p.keyColour()), 240);
            // The new key reaches the layer only after the timer fires; then (5, 5) is transparent
            // and (200, 250) opaque.
            QTest::qWait(250); // the key follows through the timer
            EXPECT_EQ(qAlpha(p.View->picture().layer(1).pixels.pixel(5, 5)), 0);
            EXPECT_EQ(qAlpha(p.View->picture().layer(1).pixels.pixel(200, 250)), 255);

            // Once an example has been accepted, a further example click replaces the object again
            // without showing the question.
            clickObject(2);
            EXPECT_FALSE(p.pnlPreview->isVisible()) << "asked only once";
            EXPECT_EQ(p.objectMaster().size(), expert::paintExampleObject(2).size());
            QTest::keyClick(&p, Qt::Key_Escape);
        });
    });
    action("BitBtnNew30")->trigger();
    EXPECT_EQ(session().entries().size(), 1u);
}

TEST_F(CutOutWindowsTest, BackToDrawingThenAbbrechenLeavesTheEditorAlone)
{
    // A help file under program/help_GR gives the help button a page to open; the opened link must
    // end with the copy-paste anchor.
    QDir().mkpath(dir_.filePath("program/help_GR"));
    editortest::writeBytes(dir_.filePath("program/help_GR/help.html"), "<html></html>");
    throughCutOut([&](TFreistellen_DrawForm& w) {
        w.HelpBtn->click();
        ASSERT_FALSE(opened_.isEmpty());
        EXPECT_TRUE(opened_.last().endsWith(QStringLiteral("help_GR/help.html#help-copy-paste")))
            << opened_.last().toStdString();
        // Back to drawing leaves the draw window visible in its brush step. The second Weiter then
        // opens a new paste window, which Escape cancels.
        cutOut(w, [&](TFreistellen_PasteForm& p) { p.btnBackToDrawing->click(); });
        EXPECT_TRUE(w.isVisible()) << "the draw window is active again";
        EXPECT_EQ(w.step(), TFreistellen_DrawForm::Step::Brush);
        dialogs().queueModal([](QDialog* d) {
            auto* paste = qobject_cast<TFreistellen_PasteForm*>(d);
            ASSERT_NE(paste, nullptr);
            QTest::keyClick(paste, Qt::Key_Escape);
        });
        w.NextBtn->click();
    });
    action("BitBtnNew30")->trigger();
    EXPECT_EQ(session().entries().size(), 1u);
    // Neither a new entry nor an undo step results.
    EXPECT_EQ(session().undoRing().count(), 0);
}

} // namespace
