// The adjustment dialog as the user meets it: previews only after the mouse is released,
// keyboard moves, the buttons, Enter and Escape.

#include "editor/EditorFixture.h"
#include "editor/ui/WindowTestFixture.h"

#include "effects/fBildModulLeadEffects.h"
#include "widgets/ui/PictureView.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

namespace {

using effects::LeadEffects;
using effects::LeadEffectsValues;
using effects::TLeadEffectsForm;

// Each test builds its dialog through open(), which loads the fixture's source picture into the
// shared state and creates a non-modal form on it. The tests can then inspect the widgets and
// values_ while the form is still showing.
class LeadEffectsFormTest : public WindowTest {
protected:
    // A form on a fresh state, shown (not modal) in the given mode.
    TLeadEffectsForm& open(std::uint8_t mode)
    {
        // The mode goes into the state before the form is created, because the form reads the
        // state when it is built; the panel visibility checks depend on that order.
        state_.FMode = mode;
        state_.loadPicture(source_);
        // Assigning a new form destroys any form a previous open() left in form_. The case loop in
        // EnterAcceptsEscapeAndAbbrechenAbort relies on this when it opens one form per case.
        form_ = std::make_unique<TLeadEffectsForm>(state_, look());
        form_->show();
        // Lets the show and layout events run, so visibility checks and the slider geometry used
        // by handleCentre are settled before the test acts.
        QCoreApplication::processEvents();
        return *form_;
    }
    // Both helpers read what the two views render, not the state's pictures, so they check what
    // the user actually sees.
    QImage previewShown() const { return form_->LEADImage1->displayedImage(); }
    QImage originalShown() const { return form_->LEADImage2->displayedImage(); }

    // Fills a style option from the slider's current settings so the style computes the handle
    // rectangle exactly where the slider paints it. Pressing its centre grabs the handle and
    // starts a drag rather than a click on the groove.
    static QPoint handleCentre(QSlider* slider)
    {
        QStyleOptionSlider option;
        option.initFrom(slider);
        option.orientation = slider->orientation();
        option.minimum = slider->minimum();
        option.maximum = slider->maximum();
        option.sliderPosition = slider->sliderPosition();
        option.sliderValue = slider->value();
        option.singleStep = slider->singleStep();
        option.pageStep = slider->pageStep();
        option.tickPosition = slider->tickPosition();
        option.tickInterval = slider->tickInterval();
        option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
        return slider->style()
            ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider)
            .center();
    }

    // A 60 by 40 pattern, loaded afresh into the state by each open(); tests compare previews
    // against copies of it.
    imaging::Picture source_ = editortest::patternPicture(60, 40);
    LeadEffectsValues values_;
    // Declared after values_, so values_ is constructed first. The state works on values_, and the
    // tests read values_ to see what the form stored.
    LeadEffects state_{values_};
    std::unique_ptr<TLeadEffectsForm> form_;
};

TEST_F(LeadEffectsFormTest, ColourModeShowsItsPanelAtStartValues)
{
    // The check further down expects 100, so opening the colour mode puts the stored red value
    // back to its start.
    values_.FRedValue = 40; // left from an earlier use
    TLeadEffectsForm& form = open(effects::kColourMode);
    EXPECT_TRUE(form.RGBPanel->isVisible());
    EXPECT_FALSE(form.SharpenPanel->isVisible());
    EXPECT_EQ(form.RedTrackBar->minimum(), 10);
    EXPECT_EQ(form.RedTrackBar->maximum(), 100);
    EXPECT_EQ(form.RedTrackBar->tickInterval(), 5);
    EXPECT_EQ(form.RedTrackBar->tickPosition(), QSlider::TicksBothSides);
    EXPECT_EQ(form.BlueTrackBar->value(), 100);
    EXPECT_EQ(form.RedLabel->text(), QStringLiteral("Rot: 100%"));
    EXPECT_EQ(form.GreenLabel->text(), QStringLiteral("Grün: 100%"));
    EXPECT_EQ(values_.FRedValue, 100);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Korvani 2018"));
    EXPECT_EQ(form.LEADImage1->mode(), widgets::PictureView::Mode::Fit);
    // With no slider moved, the preview view shows the same image as the original view.
    EXPECT_EQ(previewShown(), originalShown());
}

TEST_F(LeadEffectsFormTest, DraggingComputesNoPreviewUntilTheButtonIsReleased)
{
    TLeadEffectsForm& form = open(effects::kColourMode);
    QSlider* red = form.RedTrackBar;
    const QImage before = previewShown();
    const QPoint grip = handleCentre(red);
    // Presses on the handle itself, then makes two moves to the left, by a quarter and by a half
    // of the slider width, all with the button held.
    QTest::mousePress(red, Qt::LeftButton, {}, grip);
    QTest::mouseMove(red, grip - QPoint(red->width() / 4, 0));
    QTest::mouseMove(red, grip - QPoint(red->width() / 2, 0));
    ASSERT_LT(red->value(), 100);
    // Moving only marks the preview stale: neither the preview nor the label is recomputed while
    // the button is down.
    EXPECT_TRUE(values_.FPreviewStale);
    EXPECT_EQ(previewShown(), before);
    EXPECT_EQ(form.RedLabel->text(), QStringLiteral("Rot: 100%"));

    // Releasing commits once: the stale mark goes, the stored red value and the label take the
    // slider's value, and the preview is recomputed.
    QTest::mouseRelease(red, Qt::LeftButton, {}, grip - QPoint(red->width() / 2, 0));
    EXPECT_FALSE(values_.FPreviewStale);
    EXPECT_EQ(values_.FRedValue, red->value());
    EXPECT_EQ(form.RedLabel->text(), QStringLiteral("Rot: %1%").arg(red->value()));
    EXPECT_NE(previewShown(), before);
    // The expected preview applies the slider's red, with green and blue at their start of 100, to
    // a copy of the source; the original must stay untouched.
    imaging::Picture expected = source_;
    fx::applyColourFactors(expected, {red->value(), 100, 100});
    EXPECT_EQ(state_.preview(), expected);
    EXPECT_EQ(state_.original(), source_);
}

TEST_F(LeadEffectsFormTest, KeyboardMovesAloneLeavePreviewAndLabelAsTheyWere)
{
    TLeadEffectsForm& form = open(effects::kColourMode);
    form.GreenTrackBar->setFocus();
    // Left moves by a single step and PageDown by a page step. The value drops, but without a
    // mouse release neither the label, the preview nor the stored green value follows.
    QTest::keyClick(form.GreenTrackBar, Qt::Key_Left);
    QTest::keyClick(form.GreenTrackBar, Qt::Key_PageDown);
    EXPECT_LT(form.GreenTrackBar->value(), 100);
    EXPECT_EQ(form.GreenLabel->text(), QStringLiteral("Grün: 100%"));
    EXPECT_EQ(state_.preview(), source_);
    EXPECT_EQ(values_.FGreenValue, 100);
}

TEST_F(LeadEffectsFormTest, SharpnessModeButtonsAndReset)
{
    TLeadEffectsForm& form = open(effects::kSharpnessMode);
    EXPECT_FALSE(form.RGBPanel->isVisible());
    EXPECT_TRUE(form.SharpenPanel->isVisible());
    EXPECT_EQ(form.SharpenTrackBar->minimum(), -1000);
    EXPECT_EQ(form.SharpenTrackBar->maximum(), 1000);
    EXPECT_EQ(form.SharpenTrackBar->tickInterval(), 50);
    EXPECT_EQ(form.SharpenLabel->text(), QStringLiteral("Wert: 0%"));

    // A click on the groove while the button is down, released: one preview.
    QSlider* sharpen = form.SharpenTrackBar;
    // x = 4 is on the groove far left of the handle, which starts at 0 in the range -1000 to 1000,
    // so the press moves the value below zero; the preview still waits for the release.
    QTest::mousePress(sharpen, Qt::LeftButton, {}, QPoint(4, sharpen->height() / 2));
    const int pressed = sharpen->value();
    ASSERT_LT(pressed, 0);
    EXPECT_EQ(state_.preview(), source_);
    QTest::mouseRelease(sharpen, Qt::LeftButton, {}, QPoint(4, sharpen->height() / 2));
    imaging::Picture soft = source_;
    fx::applySharpness(soft, {pressed});
    EXPECT_EQ(state_.preview(), soft);
    // The label shows sharpnessLabelValue of the position, not the raw slider value.
    EXPECT_EQ(form.SharpenLabel->text(),
              QStringLiteral("Wert: %1%").arg(effects::sharpnessLabelValue(pressed)));

    // Reset puts the slider, label, stored value and preview back to their start.
    form.Button1->click(); // "Zurücksetzen"
    EXPECT_EQ(sharpen->value(), 0);
    EXPECT_EQ(form.SharpenLabel->text(), QStringLiteral("Wert: 0%"));
    EXPECT_EQ(state_.preview(), source_);
    EXPECT_EQ(values_.FSharpenValue, 0);
}

TEST_F(LeadEffectsFormTest, SepiaAndBlackAndWhiteShowTheirPreviews)
{
    TLeadEffectsForm& form = open(effects::kColourMode);
    // Sepia applies the constant kSepiaFactors straight to the preview and leaves the red slider
    // at 100.
    form.SepiaButton->click();
    imaging::Picture sepia = source_;
    fx::applyColourFactors(sepia, fx::kSepiaFactors);
    EXPECT_EQ(state_.preview(), sepia);
    EXPECT_EQ(previewShown(), sepia.toDisplayImage());
    EXPECT_EQ(form.RedTrackBar->value(), 100);

    // The black-and-white button switches the state's mode and gives an 8-bit preview that renders
    // all grey.
    form.Button->click(); // "Schwarz-Weiß"
    EXPECT_EQ(state_.FMode, effects::kBlackWhiteMode);
    EXPECT_EQ(state_.preview().bitsPerPixel(), 8);
    const QImage grey = previewShown();
    EXPECT_TRUE(grey.allGray());
}

TEST_F(LeadEffectsFormTest, EnterAcceptsEscapeAndAbbrechenAbort)
{
    // Each case names an action, the dialog result it must give and the FAborted value it must
    // leave.
    struct Case {
        const char* name;
        std::function<void(TLeadEffectsForm&)> act;
        int result;
        bool aborted;
    };
    const Case cases[] = {
        {"Enter on a slider", [](TLeadEffectsForm& f) { QTest::keyClick(f.RedTrackBar, Qt::Key_Return); },
         QDialog::Accepted, false},
        {"Enter on Sepia", [](TLeadEffectsForm& f) {
             f.SepiaButton->setFocus();
             QTest::keyClick(f.SepiaButton, Qt::Key_Return);
         }, QDialog::Accepted, false},
        {"OK", [](TLeadEffectsForm& f) { f.SaveBitBtn->click(); }, QDialog::Accepted, false},
        {"Escape", [](TLeadEffectsForm& f) { QTest::keyClick(f.BlueTrackBar, Qt::Key_Escape); },
         QDialog::Rejected, true},
        {"Abbrechen", [](TLeadEffectsForm& f) { f.AbortBitBtn->click(); }, QDialog::Rejected, true},
    };
    for (const Case& c : cases) {
        // FAborted starts at the opposite of its expected end value. Opening must clear it, and
        // the later check can then only pass for the aborting cases if the action itself set it.
        values_.FAborted = !c.aborted; // activation must clear it
        TLeadEffectsForm& form = open(effects::kColourMode);
        EXPECT_FALSE(values_.FAborted) << c.name;
        c.act(form);
        // Every action closes the form; Enter accepts even when focus is on a slider or on the
        // Sepia button.
        EXPECT_FALSE(form.isVisible()) << c.name;
        EXPECT_EQ(form.result(), c.result) << c.name;
        EXPECT_EQ(values_.FAborted, c.aborted) << c.name;
        // Enter on Sepia accepts without running Sepia, so the preview equals the source in all
        // five cases.
        EXPECT_EQ(state_.preview(), source_) << c.name; // Enter on Sepia did not run Sepia
    }
}

TEST_F(LeadEffectsFormTest, SupportButtonRunsTheEditorsSupportCommand)
{
    TLeadEffectsForm& form = open(effects::kColourMode);
    int runs = 0;
    // The support command is injected; the click must run it once and leave the form open.
    form.setSupportAction([&] { ++runs; });
    form.CDROMBitBtn->click();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(form.isVisible());
}

} // namespace
