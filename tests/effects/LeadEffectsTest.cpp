// The adjustment dialog's logic: rounding of labels, sepia, black-and-white, previews from the
// original, the values kept between uses, and handing the preview back. The pixel work itself
// is tested in tests/fx.

#include "../editor/HandOverFixture.h"
#include "editor/ToolHandOver.h"
#include "effects/LeadEffects.h"
#include "fx/ColourFactors.h"
#include "fx/Sharpness.h"
#include "imaging/ParallelRows.h"

#include <gtest/gtest.h>

using namespace editortest;
using effects::LeadEffects;
using effects::LeadEffectsValues;

namespace {

// Blue, green, red of the pixel at (x, y).
std::array<int, 3> bgr(const imaging::Picture& p, int x, int y) { return pixelAt(p, x, y); }

// Builds a dialog on the caller's values, with a picture loaded and the dialog activated. FMode is
// set before FormActivate because activation resets only the current mode's sliders and values, as
// ActivationResetsTheModesOwnSlidersAndValues shows.
LeadEffects loaded(LeadEffectsValues& values, const imaging::Picture& picture, std::uint8_t mode)
{
    LeadEffects lead(values);
    lead.FMode = mode;
    lead.loadPicture(picture);
    lead.FormActivate();
    return lead;
}

} // namespace

// The label is the slider position divided by 10, with ties going to the even neighbour: 25 gives
// 2.5 and so 2, 35 gives 3.5 and so 4, and -5 gives -0.5 and so 0, while 6 gives 0.6 and so 1.
TEST(LeadEffectsRounding, LabelRoundsHalfToEven)
{
    struct Case {
        int position, label;
    };
    for (const Case c : {Case{25, 2}, {35, 4}, {15, 2}, {45, 4}, {-25, -2}, {-35, -4}, {4, 0},
                         {6, 1}, {-5, 0}, {1000, 100}, {-1000, -100}, {0, 0}})
        EXPECT_EQ(effects::sharpnessLabelValue(c.position), c.label) << c.position;

    // The prefix is kept as given, and the sign of a negative value stays in front of the number.
    EXPECT_EQ(effects::percentLabel(QStringLiteral("Rot: "), 100), QStringLiteral("Rot: 100%"));
    EXPECT_EQ(effects::percentLabel(QStringLiteral("Wert: "), -4), QStringLiteral("Wert: -4%"));
}

// On grey 200, the sepia factors of 100, 83 and 34 percent give (200, 166, 68). Had sepia built on
// the 40 % red preview, red would be 80 instead. The sliders keep red 40 and green 100 although
// the values now hold the sepia factors.
TEST(LeadEffectsColour, SepiaStoresItsFactorsAndTintsFromTheOriginalWithoutMovingSliders)
{
    const imaging::Picture grey(4, 3, 24, qRgb(200, 200, 200));
    LeadEffectsValues values;
    LeadEffects lead = loaded(values, grey, effects::kColourMode);
    lead.setRedTrackBar(40);
    values.FPreviewStale = true;
    lead.UpdatePreview(); // a darker red preview first: sepia must not build on it

    lead.SepiaButtonClick();
    EXPECT_EQ(values.FRedValue, 100);
    EXPECT_EQ(values.FGreenValue, 83);
    EXPECT_EQ(values.FBlueValue, 34);
    EXPECT_EQ(lead.trackBars().red, 40);
    EXPECT_EQ(lead.trackBars().green, 100);
    EXPECT_TRUE(allNear(lead.preview(), qRgb(200, 166, 68), 0));
    EXPECT_EQ(lead.original(), grey);
}

// Without FPreviewStale, the slider move reaches neither the preview, the label nor the stored
// value, and UpdatePreview reports false.
TEST(LeadEffectsPreview, NothingHappensUnlessAPreviewIsDue)
{
    const imaging::Picture source = patternPicture(20, 10);
    LeadEffectsValues values;
    LeadEffects lead = loaded(values, source, effects::kColourMode);
    lead.setRedTrackBar(30);
    EXPECT_FALSE(lead.UpdatePreview());
    EXPECT_EQ(lead.preview(), source);
    EXPECT_EQ(lead.labels().red, 100);
    EXPECT_EQ(values.FRedValue, 100);
}

TEST(LeadEffectsPreview, PreviewsStartFromTheOriginalEveryTime)
{
    const imaging::Picture source = patternPicture(30, 20);

    // Colour mode: reads the sliders into values and labels, then clears the due flag.
    LeadEffectsValues colourValues;
    LeadEffects colour = loaded(colourValues, source, effects::kColourMode);
    colour.setRedTrackBar(50);
    colour.setBlueTrackBar(70);
    imaging::Picture expected = source;
    fx::applyColourFactors(expected, {50, 100, 70});
    // Two rounds with the same sliders must give the same picture; a preview built on the previous
    // one would have its red halved twice.
    for (int i = 0; i < 2; ++i) {
        colourValues.FPreviewStale = true;
        EXPECT_TRUE(colour.UpdatePreview());
        EXPECT_EQ(colour.preview(), expected) << "round " << i;
    }
    EXPECT_FALSE(colourValues.FPreviewStale);
    EXPECT_EQ(colour.labels().red, 50);
    EXPECT_EQ(colour.labels().blue, 70);
    EXPECT_EQ(colourValues.FBlueValue, 70);
    EXPECT_EQ(colour.original(), source);

    // Sharpness mode: the flag stays set, so later moves keep updating.
    LeadEffectsValues sharpValues;
    LeadEffects sharp = loaded(sharpValues, source, effects::kSharpnessMode);
    // -35 is -3.5 on the label, which rounds to the even -4.
    sharp.setSharpenTrackBar(-35);
    sharpValues.FPreviewStale = true;
    EXPECT_TRUE(sharp.UpdatePreview());
    EXPECT_TRUE(sharp.UpdatePreview());
    imaging::Picture soft = source;
    fx::applySharpness(soft, {-35});
    EXPECT_EQ(sharp.preview(), soft);
    EXPECT_TRUE(sharpValues.FPreviewStale);
    EXPECT_EQ(sharpValues.FSharpenValue, -35);
    EXPECT_EQ(sharp.labels().sharpen, -4);

    // The preset path uses its own source and does not ask for the flag.
    LeadEffectsValues presetValues;
    LeadEffects preset = loaded(presetValues, source, effects::kColourMode);
    preset.setGreenTrackBar(20);
    const imaging::Picture other = patternPicture(30, 20, 3);
    // The other picture is tinted with green at 20 % and red and blue at 100 %, without
    // FPreviewStale being set.
    preset.UpdatePresetPreview(other);
    imaging::Picture otherExpected = other;
    fx::applyColourFactors(otherExpected, {100, 20, 100});
    EXPECT_EQ(preset.preview(), otherExpected);
}

TEST(LeadEffectsPreview, ActivationResetsTheModesOwnSlidersAndValues)
{
    LeadEffectsValues values;
    LeadEffects lead(values);
    lead.FMode = effects::kColourMode;
    lead.setRedTrackBar(20);
    lead.setSharpenTrackBar(400);
    values.FRedValue = 20;
    values.FSharpenValue = 400;
    // Activation clears the abort mark left by an earlier use.
    values.FAborted = true;
    lead.FormActivate();
    EXPECT_FALSE(values.FAborted);
    EXPECT_EQ(lead.trackBars().red, 100);
    EXPECT_EQ(values.FRedValue, 100);
    EXPECT_EQ(lead.trackBars().sharpen, 400); // not this mode's slider

    lead.FMode = effects::kSharpnessMode;
    lead.FormActivate();
    EXPECT_EQ(lead.trackBars().sharpen, 0);
    EXPECT_EQ(values.FSharpenValue, 0);

    // The setters clamp: 5 becomes the red minimum of 10, and 5000 becomes the sharpness maximum
    // of 1000.
    lead.setRedTrackBar(5);      // below the range
    lead.setSharpenTrackBar(5000); // above
    EXPECT_EQ(lead.trackBars().red, 10);
    EXPECT_EQ(lead.trackBars().sharpen, 1000);
}

TEST(LeadEffectsValues, TheNextUseStartsFromWhatTheLastOneKept)
{
    const imaging::Picture source = patternPicture(20, 10);
    LeadEffectsValues values;
    {
        LeadEffects first = loaded(values, source, effects::kSharpnessMode);
        first.setSharpenTrackBar(300);
        first.SepiaButtonClick();
        values.FAborted = true; // left with "Abbrechen"
    }
    EXPECT_TRUE(values.FAborted);
    // The sepia factors stay in the values after the dialog is gone.
    EXPECT_EQ(values.colourFactors(), fx::kSepiaFactors);

    // The next use in colour mode resets its own sliders and factors, not the sharpness slider.
    LeadEffects second = loaded(values, source, effects::kColourMode);
    EXPECT_FALSE(values.FAborted);
    EXPECT_EQ(values.colourFactors(), fx::ColourFactors{});
    EXPECT_EQ(second.trackBars().sharpen, 300);
    // The preview starts as the loaded picture until a render is due.
    EXPECT_EQ(second.preview(), source);
}

TEST(LeadEffectsPreview, BlackAndWhiteStaysInItsModeAndGoesBackAs24BitGrey)
{
    imaging::Picture source(2, 1, 24, qRgb(255, 0, 0));
    LeadEffectsValues values;
    LeadEffects lead = loaded(values, source, effects::kColourMode);
    // ButtonClick switches to black-and-white and renders at once: the preview is 8-bit grey and
    // the due flag is left clear.
    lead.ButtonClick();
    EXPECT_EQ(lead.FMode, effects::kBlackWhiteMode);
    EXPECT_FALSE(values.FPreviewStale);
    EXPECT_EQ(lead.preview().bitsPerPixel(), 8);
    EXPECT_EQ(lead.preview().scanLine(0)[0], 76); // (299 * 255 + 500) / 1000

    // A slider move in mode 2 recomputes grey, not colour.
    lead.setRedTrackBar(10);
    values.FPreviewStale = true;
    lead.UpdatePreview();
    EXPECT_EQ(lead.preview().scanLine(0)[0], 76);

    // Handing back widens the grey to 24 bits, with blue, green and red all at 76.
    const imaging::Picture back = lead.handBackPicture();
    EXPECT_EQ(back.bitsPerPixel(), 24);
    EXPECT_EQ(bgr(back, 1, 0), (std::array<int, 3>{76, 76, 76}));
}

TEST(LeadEffectsApply, ApplySharpenWorksOnThePreviewAsItIs)
{
    const imaging::Picture original = patternPicture(30, 20);
    const imaging::Picture batchCopy = patternPicture(30, 20, 2);
    LeadEffectsValues values;
    LeadEffects lead = loaded(values, original, effects::kSharpnessMode);
    lead.setSharpenTrackBar(-50);
    // The preview is replaced by a different picture; ApplySharpen must sharpen that one, not the
    // original, and store -50 in the values.
    lead.setPreview(batchCopy);
    lead.ApplySharpen();
    imaging::Picture expected = batchCopy;
    fx::applySharpness(expected, {-50});
    EXPECT_EQ(lead.preview(), expected);
    EXPECT_EQ(values.FSharpenValue, -50);

    // A dialog with no picture loaded throws ImagingError from both apply calls.
    LeadEffectsValues emptyValues;
    LeadEffects empty(emptyValues);
    EXPECT_THROW(empty.ApplyColourFactors(), imaging::ImagingError);
    EXPECT_THROW(empty.ApplySharpen(), imaging::ImagingError);
}

class LeadEffectsSessionTest : public HandOverFixture {};

TEST_F(LeadEffectsSessionTest, ApplyToWorkingPictureRecordsOneUndoStepAndPutsThePreviewIn)
{
    const imaging::Picture before = session().workingPicture();
    LeadEffectsValues values;
    LeadEffects lead = loaded(values, before, effects::kColourMode);
    // Only the values are set, with no slider moved, so ApplyColourFactors takes its red factor of
    // 50 from the values.
    values.FRedValue = 50;
    lead.ApplyColourFactors();
    lead.ApplyToWorkingPicture(session());
    EXPECT_EQ(undoSteps(), 1);
    EXPECT_EQ(session().workingPicture(), lead.preview());

    // Through a bitmap copy: the undo step and the result are only asked for.
    editor::BitmapCopyReturn back;
    // A BitmapCopyReturn records the undo request and the result instead of changing a session.
    lead.ApplyToWorkingPicture(back);
    EXPECT_TRUE(back.undoRequested());
    ASSERT_TRUE(back.result().has_value());
    EXPECT_EQ(*back.result(), lead.preview());
}

TEST(LeadEffectsThreads, LargePreviewsOfASharedPictureMatchOneThreadAndLeaveTheOriginal)
{
    // Large enough for the kernels to split rows across threads; the preview starts as a copy
    // sharing its pixels with the original.
    const imaging::Picture source = patternPicture(1600, 1000);
    // copy() makes a deep copy, so a write through the preview into the shared pixels would show
    // up as a difference below.
    const QImage sourcePixels = source.image().copy();
    struct Case {
        std::uint8_t mode;
        int red, sharpen;
    };
    // The cases are colour at red 40, sharpening at +600, softening at -300, and black-and-white.
    // Each case renders once with one worker thread and once with four.
    for (const Case c : {Case{effects::kColourMode, 40, 0}, {effects::kSharpnessMode, 100, 600},
                         {effects::kSharpnessMode, 100, -300}, {effects::kBlackWhiteMode, 100, 0}}) {
        imaging::setWorkerThreads(1);
        LeadEffectsValues oneValues;
        LeadEffects one = loaded(oneValues, source, c.mode);
        one.setRedTrackBar(c.red);
        one.setSharpenTrackBar(c.sharpen);
        oneValues.FPreviewStale = true;
        one.UpdatePreview();

        imaging::setWorkerThreads(4);
        LeadEffectsValues severalValues;
        LeadEffects several = loaded(severalValues, source, c.mode);
        several.setRedTrackBar(c.red);
        several.setSharpenTrackBar(c.sharpen);
        severalValues.FPreviewStale = true;
        several.UpdatePreview();
        imaging::setWorkerThreads(0);

        EXPECT_EQ(several.preview(), one.preview()) << int(c.mode) << " " << c.sharpen;
        // Each case must change the picture, so the equality above is not between two untouched
        // copies.
        EXPECT_NE(several.preview(), source) << int(c.mode) << " " << c.sharpen;
        EXPECT_EQ(source.image(), sourcePixels);
    }
}
