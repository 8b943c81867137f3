// "Experten Funktionen" from the editor: the chooser, and each expert window's way back into
// the editor (a new picture, a change with one undo step, or nothing).

#include "editor/HandOverFixture.h"
#include "editor/ui/EditorWindowFixture.h"

#include "editor/fBildModul.h"
#include "expert/fAutoGeraderichten.h"
#include "expert/fAutoGeraderichten_Absicherung.h"
#include "expert/fCloneBrush.h"
#include "expert/fEffektpinsel.h"
#include "expert/fExpertEffects.h"
#include "expert/fHistogramm.h"
#include "expert/fHistogrammData.h"
#include "expert/fRadialStretch.h"
#include "expert/fSeletctExpertEffects.h"
#include "expert/ui/ExpertCommands.h"
#include "expert/ui/HistogramBox.h"
#include "fx/RadialStretch.h"
#include "fx/Histogram.h"
#include "fx/Skew.h"
#include "imaging/Geometry.h"
#include "widgets/ui/BrushMouseTool.h"
#include "widgets/ui/LayeredView.h"
#include "widgets/ui/PictureDrag.h"
#include "widgets/ui/RegionMouseTool.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QRadioButton>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTest>

namespace {

using namespace expert;

// Fixture for the expert tool tests. SetUp adds the expert commands to the base fixture's tools
// and writes a 200 by 150 pattern picture to source/a.bmp. Each test opens that picture and then
// triggers "BitBtnNew30". Handlers are queued before the trigger, and the fake dialogs call them
// in queue order as each modal window appears.
class ExpertToolsTest : public EditorWindowTest {
protected:
    void SetUp() override
    {
        EditorWindowTest::SetUp();
        // Runs after the base SetUp, so the expert commands join tools that the base fixture has
        // already prepared.
        expert::registerExpertCommands(tools_);
        source_ = dir_.filePath("source/a.bmp");
        editortest::writePicture(source_, editortest::patternPicture(200, 150));
    }
    void openPicture()
    {
        // The open dialog answers from its queue, so the file is queued before the action runs.
        // The ASSERT below ends only this helper on failure, not the calling test.
        dialogs().queueOpenFile(source_);
        action("BildOeffnen")->trigger();
        ASSERT_FALSE(session().workingPicture().isNull());
    }
    // The chooser opens the tile; `act` then drives the tool window the tile opens.
    template <class Window>
    void throughTile(ExpertTile tile, std::function<void(Window&)> act)
    {
        // Both handlers are queued in the order the windows appear: first the chooser, then the
        // window its tile opens. The caller must trigger "BitBtnNew30" afterwards, or neither
        // handler runs.
        dialogs().queueModal([tile](QDialog* d) {
            auto* chooser = qobject_cast<TSeletctExpertEffectsForm*>(d);
            ASSERT_NE(chooser, nullptr);
            QTest::mouseClick(chooser->tileCaption(tile), Qt::LeftButton);
        });
        // `act` is captured by copy because this handler runs when the action is triggered, after
        // throughTile has already returned.
        dialogs().queueModal([act](QDialog* d) {
            auto* window = qobject_cast<Window*>(d);
            ASSERT_NE(window, nullptr);
            act(*window);
        });
    }
    // Collects the text of every dialog record logged so far. A const_cast is used because
    // dialogs() is only reached through the non-const fixture.
    QStringList messages() const
    {
        QStringList texts;
        for (const widgets::DialogRecord& r : const_cast<ExpertToolsTest*>(this)->dialogs().log())
            texts << r.text;
        return texts;
    }

    // Path of the picture that openPicture loads. The straightening test overwrites it with its
    // own picture before opening.
    QString source_;
};

TEST_F(ExpertToolsTest, ChooserOffersTheToolsThatExist)
{
    // The expert action stays disabled until a picture is open.
    EXPECT_FALSE(action("BitBtnNew30")->isEnabled());
    openPicture();
    ASSERT_TRUE(action("BitBtnNew30")->isEnabled());
    dialogs().queueModal([](QDialog* d) {
        auto* chooser = qobject_cast<TSeletctExpertEffectsForm*>(d);
        ASSERT_NE(chooser, nullptr);
        for (ExpertTile tile : {ExpertTile::Masks, ExpertTile::CutOut, ExpertTile::CloneBrush, ExpertTile::EffectBrush, ExpertTile::Radial,
                                ExpertTile::RadialStretch, ExpertTile::Straighten, ExpertTile::Histogram})
            EXPECT_TRUE(chooser->tileFrame(tile)->isEnabled()) << int(tile);
        // In a Qt label caption, "&&" shows a single literal ampersand rather than marking a
        // shortcut key.
        EXPECT_EQ(chooser->tileCaption(ExpertTile::Masks)->text(),
                  QStringLiteral("Masken Effekte / Kopieren && Einfügen"));
        QTest::keyClick(chooser, Qt::Key_Escape);
    });
    action("BitBtnNew30")->trigger();
    // Closing the chooser with Escape must leave no undo step, and no Assign.jpg in the user data
    // folder.
    EXPECT_EQ(session().undoRing().count(), 0);
    EXPECT_FALSE(QFileInfo::exists(session().userDataFolder() + "Assign.jpg"));
}

TEST_F(ExpertToolsTest, MasksResultBecomesANewPictureAndTheOriginalStays)
{
    openPicture();
    const QString original = session().workingFile();
    const imaging::Picture before = session().workingPicture();
    throughTile<TExpertFunctionsForm>(ExpertTile::Masks, [this](TExpertFunctionsForm& w) {
        EXPECT_EQ(w.mode(), ExpertMode::Masks);
        // Save stays disabled until the picture really changes.
        EXPECT_FALSE(w.SaveBitBtn->isEnabled());
        // Commands that need a selection refuse with their message.
        dialogs().queueMessage();
        w.SplashButton->click();
        dialogs().queueMessage();
        w.FeatherButton->click();
        dialogs().queueMessage();
        w.CopyPasteButton->click();
        dialogs().queueMessage();
        w.DeleteObjectButton->click();
        EXPECT_FALSE(w.SaveBitBtn->isEnabled());

        // A selection drawn with the mouse can be undone but is no change of the picture.
        QWidget* viewport = w.View->viewport();
        // Picture points (20, 20) and (80, 60) are mapped to viewport coordinates, because the
        // mouse events go to the viewport widget.
        const QPoint from = w.View->pictureToViewport(QPointF(20, 20)).toPoint();
        const QPoint to = w.View->pictureToViewport(QPointF(80, 60)).toPoint();
        QTest::mousePress(viewport, Qt::LeftButton, {}, from);
        QTest::mouseMove(viewport, to);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
        EXPECT_TRUE(w.View->picture().mask().hasSelection());
        EXPECT_TRUE(w.UndoButton->isVisible());
        // A drawn selection enables undo, but it does not count as a picture change, so Save stays
        // off.
        EXPECT_FALSE(w.SaveBitBtn->isEnabled());

        // Copy an area: the object lies 100 right and down and is the current layer.
        w.View->picture().mask().selectRectangle(QRect(10, 10, 40, 30), 255);
        w.View->pictureChanged();
        w.CopyPasteButton->click();
        ASSERT_EQ(w.View->picture().layerCount(), 1);
        // The pasted object lies 100 right and 100 down: (10, 10) + 100 gives (110, 110), and the
        // size stays 40 by 30.
        EXPECT_EQ(w.View->picture().layer(1).frame, QRectF(110, 110, 40, 30));
        EXPECT_EQ(w.ObjectBox->count(), 2);
        EXPECT_EQ(w.ObjectBox->itemText(1), QStringLiteral("Objekt 1"));
        EXPECT_EQ(w.ObjectBox->currentIndex(), 1);
        EXPECT_TRUE(w.InfoLabel->isVisible());
        EXPECT_EQ(w.lastSelectionTool(), 1); // the ellipse tool was active
        EXPECT_TRUE(w.SaveBitBtn->isEnabled());
        EXPECT_TRUE(w.UndoButton->isVisible());
        QTest::keyClick(w.SaveBitBtn, Qt::Key_Return);
    });
    action("BitBtnNew30")->trigger();

    // Saving from Masks adds a second session entry, new-expert-1.jpg, which becomes the working
    // file.
    ASSERT_EQ(session().entries().size(), 2u);
    EXPECT_EQ(QFileInfo(session().entries().back().workingFile).fileName(), QStringLiteral("new-expert-1.jpg"));
    EXPECT_EQ(session().workingFile(), session().entries().back().workingFile);
    // The copy is in the new picture: its area at (110, 110) shows the pattern of (10, 10).
    const imaging::Picture added = session().workingPicture();
    // Pixel (125, 125) in the new picture should match pixel (25, 25) of the original, which is
    // 125 - 100 on each axis. Rows hold 3 bytes per pixel, and the 12 tolerance allows for JPEG
    // loss.
    const uchar* copied = added.scanLine(125) + 3 * 125;
    const uchar* from = before.scanLine(25) + 3 * 25;
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(copied[c], from[c], 12);
    // Going back to entry 0 shows the original file with no undo steps. The original itself is
    // untouched.
    session().selectEntry(0);
    EXPECT_EQ(session().workingFile(), original);
    EXPECT_EQ(session().undoRing().count(), 0);
}

TEST_F(ExpertToolsTest, RadialEffectsRunAroundTheSelectionAndComeBackWithOneUndoStep)
{
    // Writes a help page under program/help_GR so that "Hilfe" has a file to open. opened_ records
    // what the window asked to open.
    QDir().mkpath(dir_.filePath("program/help_GR"));
    editortest::writeBytes(dir_.filePath("program/help_GR/help.html"), "<html></html>");
    openPicture();
    const imaging::Picture before = session().workingPicture();
    throughTile<TExpertFunctionsForm>(ExpertTile::Radial, [this](TExpertFunctionsForm& w) {
        EXPECT_EQ(w.mode(), ExpertMode::Radial);
        EXPECT_TRUE(w.RadialGroup->isVisible());
        EXPECT_FALSE(w.ObjectsGroup->isVisible());
        EXPECT_EQ(w.radialEffect(), QStringLiteral("BLUR"));
        // "Hilfe" opens the help page at the radial topic.
        w.HelpButton->click();
        ASSERT_FALSE(opened_.isEmpty());
        EXPECT_TRUE(opened_.last().startsWith(QStringLiteral("file://"))) << opened_.last().toStdString();
        EXPECT_TRUE(opened_.last().endsWith(QStringLiteral("help_GR/help.html#help-radial")))
            << opened_.last().toStdString();
        EXPECT_TRUE(w.StrengthSlider->isVisible());
        // Another effect resets the sliders and hides the strength.
        w.StepsSlider->setValue(7);
        w.RadialButtons[1]->click();
        EXPECT_EQ(w.radialEffect(), QStringLiteral("VIGNETTE"));
        EXPECT_EQ(w.StepsSlider->value(), 5);
        EXPECT_FALSE(w.StrengthSlider->isVisible());

        // The first FocusButton click has no selection, so it must show the message, which is
        // answered from the queue.
        dialogs().queueMessage();
        w.FocusButton->click();
        EXPECT_TRUE(messages().contains(
            QStringLiteral("Zeichnen Sie zuerst eine Auswahl (Maske) für diesen Effekt!")));

        // This ellipse spans x 60 to 140 and y 40 to 110, centred on (100, 75). Applying the
        // effect clears the selection.
        w.View->picture().mask().selectEllipse(QRect(60, 40, 80, 70), 255);
        w.FocusButton->click();
        EXPECT_FALSE(w.View->picture().mask().hasSelection());
        w.SaveBitBtn->click();
    });
    action("BitBtnNew30")->trigger();
    // The radial effect comes back as a single undo step on the same entry, not as a new picture.
    EXPECT_EQ(session().undoRing().count(), 1);
    EXPECT_EQ(session().entries().size(), 1u);
    // The vignette darkened the far corner much more than the middle of the drawn area.
    const imaging::Picture after = session().workingPicture();
    // Green byte of pixel (2, 2), far outside the ellipse: it must drop below half its old value
    // plus 8. Pixel (100, 75), at the ellipse centre, must keep more than 60 percent.
    EXPECT_LT(after.scanLine(2)[6 + 1], before.scanLine(2)[6 + 1] / 2 + 8);
    EXPECT_GT(after.scanLine(75)[3 * 100 + 1], before.scanLine(75)[3 * 100 + 1] * 6 / 10);
}

TEST_F(ExpertToolsTest, RadialStretchAppliesUndoesAndHandsBack)
{
    openPicture();
    const imaging::Picture before = session().workingPicture();
    // Abbrechen changes nothing.
    throughTile<TRadialStretchForm>(ExpertTile::RadialStretch, [](TRadialStretchForm& w) {
        EXPECT_FALSE(w.SaveBitBtn->isEnabled());
        QTest::keyClick(w.SaveBitBtn, Qt::Key_Escape);
    });
    action("BitBtnNew30")->trigger();
    EXPECT_EQ(session().undoRing().count(), 0);

    throughTile<TRadialStretchForm>(ExpertTile::RadialStretch, [](TRadialStretchForm& w) {
        EXPECT_EQ(w.previewSource().width(), kRadialPreviewWidth);
        EXPECT_TRUE(w.SameCheckBox->isChecked());
        EXPECT_FALSE(w.ChannelGroups[1]->isEnabled());
        // Bar values are thousandths: 300 is a = 0.3. With "same for all channels" ticked, green
        // follows red. d is set to 1 - a - b - c, so 1 - 0.3 - 0 - 0 = 0.7, shown as 700 and
        // "0.700".
        w.TrackBars[0]->setValue(300); // red a; green and blue follow, d automatic
        EXPECT_EQ(w.TrackBars[4]->value(), 300);
        EXPECT_EQ(w.TrackBars[3]->value(), 700);
        EXPECT_EQ(w.Fields[3]->text(), QStringLiteral("0.700"));
        ASSERT_TRUE(w.ApplyButton->isEnabled());
        w.ApplyButton->click();
        // Undo after a single apply leaves nothing to undo, so the button turns off. The second
        // apply then gives the result that is handed back.
        w.UndoButton->click();
        EXPECT_FALSE(w.UndoButton->isEnabled());
        w.ApplyButton->click();
        w.SaveBitBtn->click();
    });
    action("BitBtnNew30")->trigger();
    EXPECT_EQ(session().undoRing().count(), 1);
    // The expected picture uses the same parameters {0.3, 0, 0, 0.7}, applied to all channels of
    // the original.
    imaging::Picture expected =
        fx::radialStretched(before, fx::RadialStretchParameters::allChannels({0.3, 0, 0, 0.7}));
    // Through the JPEG assign file: close, not equal.
    const imaging::Picture after = session().workingPicture();
    // Blue byte of pixel (150, 75), compared within 20 because the result travels through a JPEG
    // file.
    EXPECT_NEAR(after.scanLine(75)[3 * 150], expected.scanLine(75)[3 * 150], 20);
}

TEST_F(ExpertToolsTest, CloneBrushCopiesFromTheSourcePointAndComesBackWithOneUndoStep)
{
    openPicture();
    const imaging::Picture before = session().workingPicture();
    // Bytes are stored blue, green, red, so they are read in reverse order into qRgb.
    const auto pixel = [](const imaging::Picture& p, int x, int y) {
        const uchar* c = p.scanLine(y) + 3 * x;
        return qRgb(c[2], c[1], c[0]);
    };
    // Abbrechen changes nothing.
    throughTile<TCloneBrushForm>(ExpertTile::CloneBrush, [](TCloneBrushForm& w) {
        // Sets a source, paints once, then cancels. The undo step made inside the window must not
        // reach the session.
        widgetstest::dragOver(w.View, {{20, 20}});
        widgetstest::dragOver(w.View, {{100, 50}, {120, 50}});
        EXPECT_TRUE(w.UndoBtn->isEnabled());
        QTest::keyClick(&w, Qt::Key_Escape);
    });
    action("BitBtnNew30")->trigger();
    EXPECT_EQ(session().undoRing().count(), 0);

    throughTile<TCloneBrushForm>(ExpertTile::CloneBrush, [&](TCloneBrushForm& w) {
        const imaging::Picture start = w.picture(); // the assign file as the window read it
        ASSERT_EQ(start.size(), before.size());
        EXPECT_EQ(w.SizeTrackBar->value(), 50);
        EXPECT_EQ(w.RandValLabel->text(), QStringLiteral("10%"));
        EXPECT_EQ(w.TransparencyValLabel->text(), QStringLiteral("100%"));
        EXPECT_FALSE(w.SaveBitBtn->isEnabled());
        EXPECT_FALSE(w.UndoBtn->isEnabled());
        EXPECT_FALSE(w.EndCopyingBtn->isEnabled());
        EXPECT_EQ(w.ModePanel->text(), w.lblClone1->text());
        EXPECT_TRUE(w.lblClone1->font().bold());

        w.SquareRadioButton->click();
        w.RandTrackBar->setValue(0);
        w.SizeTrackBar->setValue(6);
        // The first drag only sets the source point, so the picture stays as it was read.
        widgetstest::dragOver(w.View, {{20, 20}}); // the source
        EXPECT_TRUE(w.picture() == start);
        EXPECT_EQ(w.ModePanel->text(), w.lblClone2->text());
        EXPECT_TRUE(w.lblClone2->font().bold());
        EXPECT_TRUE(w.EndCopyingBtn->isEnabled());
        EXPECT_TRUE(w.SaveBitBtn->isEnabled());

        // The offset is the source minus the first painted point: (20 - 100, 20 - 50) = (-80,
        // -30). So (110, 50) copies (30, 20), and a later stroke at (100, 100) copies (20, 70).
        widgetstest::dragOver(w.View, {{100, 50}, {120, 50}}); // offset (-80, -30)
        EXPECT_EQ(pixel(w.picture(), 110, 50), pixel(start, 30, 20));
        EXPECT_TRUE(w.UndoBtn->isEnabled());
        widgetstest::dragOver(w.View, {{100, 100}}); // the same offset
        EXPECT_EQ(pixel(w.picture(), 100, 100), pixel(start, 20, 70));

        // Ending the copy clears the source. The next drag only sets a new source and paints
        // nothing.
        w.EndCopyingBtn->click();
        EXPECT_FALSE(w.cloneTool()->hasCloneSource());
        EXPECT_EQ(w.ModePanel->text(), w.lblClone1->text());
        widgetstest::dragOver(w.View, {{150, 120}}); // a new source: nothing painted
        EXPECT_EQ(pixel(w.picture(), 150, 120), pixel(start, 150, 120));
        QTest::keyClick(&w, Qt::Key_Return);
    });
    action("BitBtnNew30")->trigger();
    EXPECT_EQ(session().undoRing().count(), 1);
    // Through the JPEG assign file: close, not equal.
    const imaging::Picture after = session().workingPicture();
    // Each channel of (110, 50) should stay within 24 of the original (30, 20), allowing for JPEG
    // loss.
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(after.scanLine(50)[3 * 110 + c], before.scanLine(20)[3 * 30 + c], 24) << c;
}

TEST_F(ExpertToolsTest, EffectBrushPaintsTheChosenEffectAndComesBackWithOneUndoStep)
{
    openPicture();
    const imaging::Picture before = session().workingPicture();
    throughTile<TEffektpinselForm>(ExpertTile::EffectBrush, [&](TEffektpinselForm& w) {
        const imaging::Picture start = w.picture();
        // Checks the window's defaults: the first effect, strength 179, size 100, randomness 20
        // and a round brush.
        EXPECT_TRUE(w.EffectRadioButtons[0]->isChecked());
        EXPECT_EQ(w.StrengthTrackBar->value(), 179);
        EXPECT_EQ(w.SizeTrackBar->value(), 100);
        EXPECT_EQ(w.RandTrackBar->value(), 20);
        EXPECT_TRUE(w.RoundRadioButton->isChecked());
        EXPECT_FALSE(w.TintColourBtn->isVisible());
        EXPECT_FALSE(w.SaveBitBtn->isEnabled());
        // Return with nothing painted does not close the window.
        QTest::keyClick(&w, Qt::Key_Return); // nothing painted yet
        EXPECT_TRUE(w.isVisible());

        // Picking an effect loads that effect's own strength and brush settings: tinting gives 180
        // and blue, and "Weniger Farbe" gives 100 and the HSL saturation blend.
        w.EffectRadioButtons[4]->click(); // Einfärben
        EXPECT_TRUE(w.TintColourBtn->isVisible());
        EXPECT_EQ(w.StrengthTrackBar->value(), 180);
        EXPECT_EQ(w.brushTool()->brush().colour, qRgb(0, 0, 255));
        w.TintColourBtn->click();
        EXPECT_EQ(w.brushTool()->brush().colour, qRgb(255, 128, 0));
        w.EffectRadioButtons[3]->click(); // Weniger Farbe
        EXPECT_FALSE(w.TintColourBtn->isVisible());
        EXPECT_EQ(w.StrengthTrackBar->value(), 100);
        EXPECT_EQ(w.brushTool()->brush().blend, fx::BrushBlend::HslSaturation);

        w.StrengthTrackBar->setValue(255);
        w.SquareRadioButton->click();
        w.RandTrackBar->setValue(0);
        w.SizeTrackBar->setValue(10);
        // A square 10-pixel brush at full strength with no randomness, dragged from (50, 50) to
        // (90, 50), covers (70, 50) completely.
        widgetstest::dragOver(w.View, {{50, 50}, {90, 50}});
        const uchar* was = start.scanLine(50) + 3 * 70;
        const uchar* now = w.picture().scanLine(50) + 3 * 70;
        EXPECT_EQ(now[0], now[1]);
        EXPECT_EQ(now[1], now[2]) << "grey";
        // Full desaturation keeps HSL lightness, (max + min) / 2 rounded. For example, channels
        // 200, 120 and 40 would each become 120.
        EXPECT_EQ(now[0], int(std::nearbyint((std::max({was[0], was[1], was[2]}) + std::min({was[0], was[1], was[2]})) / 2.0)))
            << "with the lightness it had";
        EXPECT_TRUE(w.SaveBitBtn->isEnabled());
        QTest::keyClick(&w, Qt::Key_Return);
    });
    // Queued before the trigger, because TintColourBtn asks for its colour while the window is
    // open inside the action.
    dialogs().queueColour(QColor(255, 128, 0));
    action("BitBtnNew30")->trigger();
    EXPECT_EQ(session().undoRing().count(), 1);
    // The painted stroke returns as one undo step and the picture differs from the original.
    EXPECT_FALSE(session().workingPicture() == before);
}

TEST_F(ExpertToolsTest, HistogramValuesListTheSelectionAndChangeNothing)
{
    openPicture();
    throughTile<THistogrammForm>(ExpertTile::Histogram, [this](THistogrammForm& w) {
        // Counts for the whole background, taken before any selection. They are compared with the
        // masked counts below.
        const fx::Histogram whole = fx::histogramOf(w.View->picture().background());
        w.View->picture().mask().selectEllipse(QRect(20, 20, 90, 60), 255);
        // Emitting selectionChanged makes the window recount from the new mask.
        emit w.View->selectionChanged();
        const fx::Histogram inside = fx::histogramOf(w.View->picture().background(), &w.View->picture().mask());
        EXPECT_NE(inside.red, whole.red);
        // The values window is opened twice to show it can be shown again. Each opening needs its
        // own queued handler.
        for (int shown = 0; shown < 2; ++shown) {
            dialogs().queueModal([&inside](QDialog* d) {
                auto* values = qobject_cast<TShowValuesForm*>(d);
                ASSERT_NE(values, nullptr);
                for (QListWidget* list : values->Lists)
                    EXPECT_EQ(list->count(), 256);
                // Lists[1] holds red and Lists[0] holds grey. Each of the 256 lines reads "value
                // -> count" for the selection only.
                EXPECT_EQ(values->Lists[1]->item(200)->text(), QStringLiteral("200 -> %1").arg(inside.red[200]));
                EXPECT_EQ(values->Lists[0]->item(0)->text(), QStringLiteral("0 -> %1").arg(inside.grey[0]));
                QTest::keyClick(values, Qt::Key_Return);
            });
            w.ValuesButton->click();
        }
        EXPECT_EQ(w.Boxes[1]->counts(), inside.red);
        w.SaveBitBtn->click();
    });
    // Closing the histogram with Save records no undo step, because the histogram only reads the
    // picture.
    action("BitBtnNew30")->trigger();
    EXPECT_EQ(session().undoRing().count(), 0);
}

TEST_F(ExpertToolsTest, StraighteningNeedsTheNoticeThenLevelsThePicture)
{
    // A dark line turned by 6 degrees.
    imaging::Picture tilted(300, 200, 24, qRgb(235, 235, 235));
    // A 5-row dark band, rows 98 to 102 across x 30 to 269, on a light grey ground. It is then
    // rotated and saved as the source picture.
    for (int y = 98; y < 103; ++y)
        for (int x = 30; x < 270; ++x)
            std::fill_n(tilted.scanLine(y) + 3 * x, 3, uchar(20));
    imaging::rotatePicture(tilted, 600, false, qRgb(235, 235, 235));
    editortest::writePicture(source_, tilted);
    openPicture();

    // The close box does nothing; "Abbrechen" ends without the straightening window.
    dialogs().queueModal([](QDialog* d) {
        // The first dialog is taken to be the chooser. openTile opens the straightening tile
        // without clicking its caption.
        static_cast<TSeletctExpertEffectsForm*>(d)->openTile(ExpertTile::Straighten);
    });
    dialogs().queueModal([](QDialog* d) {
        auto* notice = qobject_cast<TAbsicherungAutoGeradeForm*>(d);
        ASSERT_NE(notice, nullptr);
        // "Weiter" stays off until the box is ticked. close() leaves the notice visible, and only
        // Abort ends it, with kNoticeAbort.
        EXPECT_FALSE(notice->NextButton->isEnabled());
        notice->close();
        EXPECT_TRUE(notice->isVisible());
        notice->AbortBitBtn->click();
        EXPECT_EQ(notice->result(), kNoticeAbort);
    });
    action("BitBtnNew30")->trigger();
    EXPECT_EQ(session().undoRing().count(), 0);

    dialogs().queueModal([](QDialog* d) {
        static_cast<TSeletctExpertEffectsForm*>(d)->openTile(ExpertTile::Straighten);
    });
    dialogs().queueModal([](QDialog* d) {
        auto* notice = qobject_cast<TAbsicherungAutoGeradeForm*>(d);
        ASSERT_NE(notice, nullptr);
        notice->UnderstoodCheckBox->click();
        notice->NextButton->click();
    });
    dialogs().queueModal([](QDialog* d) {
        auto* w = qobject_cast<TAutoGeraderichtenForm*>(d);
        ASSERT_NE(w, nullptr);
        EXPECT_FALSE(w->SaveBitBtn->isEnabled());
        // The starting region is inset 3 pixels left and right and 2 pixels top and bottom: 300 -
        // 6 = 294 and 200 - 4 = 196.
        EXPECT_EQ(w->selection()->region(), QRect(3, 2, 294, 196));
        EXPECT_TRUE(w->RotationLabel->text().isEmpty());
        w->StartButton->click();
        // The measured angle is the opposite of the turn given to the picture, within 0.2 degrees.
        // Measuring clears the region.
        EXPECT_NEAR(w->measuredAngle(), -6.0, 0.2);
        EXPECT_TRUE(w->RotationLabel->text().startsWith(QStringLiteral("Rotation in Grad: ")));
        EXPECT_TRUE(w->RotationLabel->text().endsWith(QStringLiteral("°")));
        EXPECT_FALSE(w->selection()->hasRegion());
        ASSERT_TRUE(w->SaveBitBtn->isEnabled());
        w->SaveBitBtn->click();
    });
    action("BitBtnNew30")->trigger();
    EXPECT_EQ(session().undoRing().count(), 1);
    // The levelled picture comes back narrower than 300, and its measured skew is within 0.3 of
    // zero.
    EXPECT_LT(session().workingPicture().width(), 300);
    EXPECT_NEAR(fx::measureSkew(session().workingPicture()), 0.0, 0.3);

    // The ticked box stays ticked for the run: "Weiter" is enabled at once.
    dialogs().queueModal([](QDialog* d) {
        static_cast<TSeletctExpertEffectsForm*>(d)->openTile(ExpertTile::Straighten);
    });
    dialogs().queueModal([](QDialog* d) {
        auto* notice = qobject_cast<TAbsicherungAutoGeradeForm*>(d);
        ASSERT_NE(notice, nullptr);
        EXPECT_TRUE(notice->NextButton->isEnabled());
        QTest::keyClick(notice, Qt::Key_Escape);
    });
    action("BitBtnNew30")->trigger();
}

} // namespace
