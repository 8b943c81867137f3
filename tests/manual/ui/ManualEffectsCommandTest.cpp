// The editor's commands on the manual effects window: enabled with a picture, the effects
// sub-menu's preselected entry, Enter and Escape, the non-modal automatic improvement, and one
// undo step for every picture taken back.

#include "editor/EditorFixture.h"
#include "editor/ui/EditorWindowFixture.h"

#include "app/MarkerFiles.h"
#include "editor/fBildModul.h"
#include "manual/fBildModulZudEffects.h"
#include "fx/ManualEffectEntries.h"
#include "manual/ui/ManualEffectsCommands.h"
#include "manual/ui/ManualEffectsTool.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <memory>

namespace {

using editortest::patternPicture;
using editortest::writePicture;

class ManualEffectsCommandTest : public EditorWindowTest {
protected:
    // Registers the manual effects commands with tools_ before window() is called, so the window
    // the tests drive is made after the commands are in place.
    void SetUp() override
    {
        EditorWindowTest::SetUp();
        manual::registerManualEffectsCommands(tools_);
        window();
    }
    // Writes a 60 x 40 pattern JPEG and queues its path for the open-file dialog that BildOeffnen
    // shows. It then keeps the opened working picture in before_, which later checks compare
    // against.
    void openPicture()
    {
        const QString path = dir_.filePath("source/a.jpg");
        writePicture(path, patternPicture(60, 40));
        dialogs().queueOpenFile(path);
        action("BildOeffnen")->trigger();
        ASSERT_FALSE(window_->session()->workingPicture().isNull());
        before_ = window_->session()->workingPicture();
    }
    // Each picture the effects window hands back should add exactly one entry to the session's
    // undo ring, so this count is the number of takebacks.
    int undoSteps() { return window_->session()->undoRing().count(); }

    // The working picture right after openPicture; it stays null in tests that never call it.
    imaging::Picture before_;
};

// Every listed command is disabled on an empty editor and enabled once a picture is open.
// Streaming the id names the action that failed.
TEST_F(ManualEffectsCommandTest, CommandsNeedAPicture)
{
    for (const char* id : {"BitBtnNew10", "BitBtnNew11", "BitBtnNew17", "Effect0", "Effect20"})
        EXPECT_FALSE(action(id)->isEnabled()) << id;
    openPicture();
    for (const char* id : {"BitBtnNew10", "BitBtnNew11", "BitBtnNew17", "Effect0", "Effect20"})
        EXPECT_TRUE(action(id)->isEnabled()) << id;
}

// The sub-menu must show the names of fx::manualEffectEntries() in the same order, with the
// Effect0 action first and Effect20 last.
TEST_F(ManualEffectsCommandTest, SubMenuListsTheEffectListInOrder)
{
    auto* menu = window_->findChild<QMenu*>("EffectsMenu");
    ASSERT_NE(menu, nullptr);
    QStringList shown;
    for (QAction* a : menu->actions())
        shown << a->text();
    QStringList names;
    for (const fx::ManualEffectEntry& entry : fx::manualEffectEntries())
        names << QString::fromUtf8(entry.name);
    EXPECT_EQ(shown, names);
    EXPECT_EQ(menu->actions().first(), action("Effect0"));
    EXPECT_EQ(menu->actions().last(), action("Effect20"));
}

TEST_F(ManualEffectsCommandTest, SubMenuEntryPreselectsItsEffectAndEnterTakesItBackEnlarged)
{
    openPicture();
    // The queued handler runs once the modal dialog is up. Effect11 should open the Effect panel
    // with row 11 and EBar at 192, and Return on the list closes it with the result.
    dialogs().queueModal([&](QDialog* dialog) {
        auto* list = dialog->findChild<QListWidget*>("ListBox1");
        auto* bar = dialog->findChild<QScrollBar*>("EBar");
        auto* window = static_cast<manual::TBildModulZudEffects*>(dialog);
        EXPECT_EQ(window->panel(), manual::EffectsPanel::Effect);
        EXPECT_EQ(list->currentRow(), 11);
        EXPECT_EQ(bar->value(), 192);
        // The working bitmap holds the swirl; the preview still the handed-over picture.
        EXPECT_NE(window->host().WorkBitmap(), window->host().Picture());
        EXPECT_EQ(window->findChild<QPushButton*>("SaveBitBtn")->isEnabled(), true);
        QTest::keyClick(list, Qt::Key_Return);
    });
    action("Effect11")->trigger();
    // The chosen entry outlives the window; the later BitBtnNew17 check relies on it still being
    // 11.
    EXPECT_EQ(manual::preselectedEffectOf(*window_), 11);
    EXPECT_EQ(undoSteps(), 1);
    // The effect keeps the 60 x 40 size but changes the pixels, and it marks the session modified.
    EXPECT_EQ(session().workingPicture().size(), before_.size());
    EXPECT_NE(session().workingPicture(), before_);
    EXPECT_TRUE(session().modified());

    // "Manuelle Effekte" opens with the entry chosen last.
    dialogs().queueModal([&](QDialog* dialog) {
        EXPECT_EQ(dialog->findChild<QListWidget*>("ListBox1")->currentRow(), 11);
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    action("BitBtnNew17")->trigger();
    // Escape closes the second window without a result, so the count stays at the one step from
    // the swirl.
    EXPECT_EQ(undoSteps(), 1) << "Escape takes nothing back";
}

TEST_F(ManualEffectsCommandTest, EnterInTheUntouchedAdjustmentPanelHandsBackTheNeutralAdjustment)
{
    openPicture();
    // In the untouched Adjust panel the colour label reads 0 and SaveBitBtn is disabled. Enter on
    // the contrast track bar still takes back a picture.
    dialogs().queueModal([&](QDialog* dialog) {
        auto* window = static_cast<manual::TBildModulZudEffects*>(dialog);
        EXPECT_EQ(window->panel(), manual::EffectsPanel::Adjust);
        EXPECT_EQ(dialog->findChild<QLabel*>("FarbeLabel")->text(), QStringLiteral("Farbe: 0"));
        EXPECT_FALSE(dialog->findChild<QPushButton*>("SaveBitBtn")->isEnabled());
        QTest::keyClick(dialog->findChild<QWidget*>("KontrastTrackBar"), Qt::Key_Enter);
    });
    action("BitBtnNew11")->trigger();
    EXPECT_EQ(undoSteps(), 1);
    EXPECT_NE(session().workingPicture(), before_) << "250/255 pulls the colours slightly to grey";
}

TEST_F(ManualEffectsCommandTest, EscapeLeavesThePictureAndTheUndoHistory)
{
    openPicture();
    // Reads the working file's bytes before the dialog opens, so the last check can show that
    // Escape left the file on disk as it was.
    const QByteArray file = editortest::fileBytes(session().workingFile());
    dialogs().queueModal([](QDialog* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    action("BitBtnNew11")->trigger();
    EXPECT_EQ(undoSteps(), 0);
    EXPECT_EQ(session().workingPicture(), before_);
    EXPECT_EQ(editortest::fileBytes(session().workingFile()), file);
}

TEST_F(ManualEffectsCommandTest, AutomaticImprovementIsShownWithoutBlockingAndOkTakesItBack)
{
    openPicture();
    // No modal handler is queued because BitBtnNew10 shows the window without blocking. trigger()
    // returns while the window is open, and the tool keeps the window for the test to reach.
    action("BitBtnNew10")->trigger();
    manual::TBildModulZudEffects* window = manual::effectsToolOf(*window_).window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->panel(), manual::EffectsPanel::Automatic);
    EXPECT_EQ(window->findChild<QLabel*>("FarbeLabel")->text(), QStringLiteral("Farbe: 100"));
    auto* ok = window->findChild<QPushButton*>("SaveBitBtn");
    EXPECT_TRUE(ok->isEnabled());
    const imaging::Picture improved = window->host().WorkBitmap();
    // OK hides the window, clears the tool's autoImproveShown flag and adds one undo step with the
    // improved picture.
    ok->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(manual::effectsToolOf(*window_).autoImproveShown());
    EXPECT_EQ(undoSteps(), 1);
    EXPECT_NE(session().workingPicture(), before_);
}

TEST_F(ManualEffectsCommandTest, AutomaticImprovementTakesNothingBackWhenThePictureChangedMeanwhile)
{
    openPicture();
    action("BitBtnNew10")->trigger();
    manual::TBildModulZudEffects* window = manual::effectsToolOf(*window_).window();
    ASSERT_NE(window, nullptr);
    // While the window waits, another command changes the working picture; the picture and undo
    // count after it are the baseline.
    action("BitBtnNew1")->trigger(); // turned right while the window waits
    const imaging::Picture turned = session().workingPicture();
    const int steps = undoSteps();
    // The message must be queued before the click, because OK on a picture that has changed
    // meanwhile raises a warning instead of taking the improvement back.
    dialogs().queueMessage(widgets::DialogKind::Warning);
    window->findChild<QPushButton*>("SaveBitBtn")->click();
    EXPECT_EQ(undoSteps(), steps);
    EXPECT_EQ(session().workingPicture(), turned);
}

TEST_F(ManualEffectsCommandTest, SeriesHookImprovesEveryPictureWithOneUndoStepEach)
{
    openPicture();
    // Both series hooks are called directly with session() and index 0; each returns true on
    // success and adds one undo step.
    manual::TjanDrawImage& host = manual::effectsToolOf(*window_).host();
    const editor::SeriesOperation improve = manual::effectsToolOf(*window_).autoImproveSeries();
    ASSERT_TRUE(improve(session(), 0));
    EXPECT_EQ(undoSteps(), 1);
    // The host records the values it applied last; the automatic improvement must use
    // fx::kAutoImproveValues.
    EXPECT_EQ(host.lastAdjustments(), fx::kAutoImproveValues);
    const imaging::Picture once = session().workingPicture();
    // reapplyAdjustmentsSeries applies the recorded adjustments again on the already improved
    // picture, so the result differs from once.
    ASSERT_TRUE(manual::effectsToolOf(*window_).reapplyAdjustmentsSeries()(session(), 0));
    EXPECT_EQ(undoSteps(), 2);
    EXPECT_NE(session().workingPicture(), once) << "applied again on the improved picture";
}

} // namespace
