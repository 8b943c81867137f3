// "Farbkorrektur RGB" and "Schärfer / Weichzeichner" from the editor: the adjustment dialog
// on a copy of the working picture, one undo step after "OK", none after "Abbrechen".

#include "editor/HandOverFixture.h"
#include "editor/ui/EditorWindowFixture.h"

#include "app/MarkerFiles.h"
#include "editor/fBildModul.h"
#include "effects/ui/LeadEffectsTool.h"
#include "effects/LeadEffects.h"
#include "effects/fBildModulLeadEffects.h"
#include "fx/Sharpness.h"

#include <QAction>
#include <QGroupBox>
#include <QPushButton>
#include <QSlider>
#include <QTest>

namespace {

using effects::TLeadEffectsForm;
using editortest::fileBytes;

class LeadEffectsToolTest : public EditorWindowTest {
protected:
    void SetUp() override
    {
        EditorWindowTest::SetUp();
        effects::registerLeadEffectsCommands(tools_);
        source_ = dir_.filePath("source/a.bmp");
        editortest::writePicture(source_, editortest::patternPicture(48, 32));
    }
    void openPicture()
    {
        dialogs().queueOpenFile(source_);
        action("BildOeffnen")->trigger();
        ASSERT_FALSE(session().workingPicture().isNull());
    }
    // Queues the user's part for the next opening of the dialog.
    void user(std::function<void(TLeadEffectsForm&)> act)
    {
        dialogs().queueModal([act](QDialog* d) {
            auto* form = qobject_cast<TLeadEffectsForm*>(d);
            ASSERT_NE(form, nullptr);
            act(*form);
        });
    }

    QString source_;

};

TEST_F(LeadEffectsToolTest, CommandsNeedAPictureAndOpenTheDialogInTheirMode)
{
    EXPECT_FALSE(action("BitBtnNew12")->isEnabled());
    EXPECT_FALSE(action("BitBtnNew13")->isEnabled());
    openPicture();
    EXPECT_TRUE(action("BitBtnNew12")->isEnabled());
    EXPECT_TRUE(action("BitBtnNew13")->isEnabled());

    // The values the dialog keeps belong to the editor: both commands share one set, and it
    // outlives the dialog.
    effects::LeadEffectsValues* kept = nullptr;
    for (const char* id : {"BitBtnNew12", "BitBtnNew13"}) {
        const bool colour = QLatin1String(id) == QLatin1String("BitBtnNew12");
        effects::LeadEffectsValues* values = nullptr;
        user([colour, &values](TLeadEffectsForm& form) {
            EXPECT_EQ(form.RGBPanel->isVisible(), colour);
            EXPECT_EQ(form.SharpenPanel->isVisible(), !colour);
            values = &form.state().values();
            form.AbortBitBtn->click();
        });
        action(id)->trigger();
        ASSERT_NE(values, nullptr) << id;
        EXPECT_TRUE(values->FAborted) << id;
        if (kept) {
            EXPECT_EQ(values, kept) << id;
        }
        kept = values;
    }
}

TEST_F(LeadEffectsToolTest, OkHandsThePreviewBackWithOneUndoStepAbbrechenChangesNothing)
{
    openPicture();
    const imaging::Picture before = session().workingPicture();
    const QByteArray fileBefore = fileBytes(session().workingFile());

    // Untouched sliders: the picture comes back unchanged, still one undo step.
    user([](TLeadEffectsForm& form) { QTest::keyClick(form.RedTrackBar, Qt::Key_Return); });
    action("BitBtnNew12")->trigger();
    EXPECT_EQ(session().undoRing().count(), 1);
    EXPECT_EQ(session().workingPicture(), before);
    EXPECT_TRUE(session().modified());

    // Cancelled after a sepia preview: nothing changes.
    const QByteArray fileAfterOk = fileBytes(session().workingFile());
    user([](TLeadEffectsForm& form) {
        form.SepiaButton->click();
        QTest::keyClick(form.SepiaButton, Qt::Key_Escape);
    });
    action("BitBtnNew12")->trigger();
    EXPECT_EQ(session().undoRing().count(), 1);
    EXPECT_EQ(session().workingPicture(), before);
    EXPECT_EQ(fileBytes(session().workingFile()), fileAfterOk);

    // Sharpness mode: a softened picture goes in and can be undone.
    const effects::LeadEffectsValues* values = nullptr;
    user([&values](TLeadEffectsForm& form) {
        values = &form.state().values();
        QSlider* sharpen = form.SharpenTrackBar;
        QTest::mousePress(sharpen, Qt::LeftButton, {}, QPoint(4, sharpen->height() / 2));
        QTest::mouseRelease(sharpen, Qt::LeftButton, {}, QPoint(4, sharpen->height() / 2));
        form.SaveBitBtn->click();
    });
    action("BitBtnNew13")->trigger();
    EXPECT_EQ(session().undoRing().count(), 2);
    ASSERT_NE(values, nullptr);
    imaging::Picture soft = before;
    fx::applySharpness(soft, {values->FSharpenValue});
    ASSERT_LT(values->FSharpenValue, 0);
    EXPECT_EQ(session().workingPicture(), soft);
    EXPECT_NE(fileBytes(session().workingFile()), fileBefore);
    action("Undo")->trigger();
    EXPECT_EQ(session().workingPicture(), before);
}

} // namespace
