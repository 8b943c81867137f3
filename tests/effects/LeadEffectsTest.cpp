// The adjustment dialog's logic: rounding of labels and blur radius, colour factors, sepia,
// sharpness, black-and-white, previews from the original, and handing the preview back.

#include "../editor/HandOverFixture.h"
#include "editor/ToolHandOver.h"
#include "effects/LeadEffects.h"
#include "imaging/Filters.h"
#include "imaging/ParallelRows.h"

#include <gtest/gtest.h>

using namespace editortest;
using effects::LeadEffects;

namespace {

// Blue, green, red of the pixel at (x, y).
std::array<int, 3> bgr(const imaging::Picture& p, int x, int y) { return pixelAt(p, x, y); }

LeadEffects loaded(const imaging::Picture& picture, std::uint8_t mode)
{
    LeadEffects lead;
    lead.FMode = mode;
    lead.loadPicture(picture);
    lead.FormActivate();
    return lead;
}

} // namespace

TEST(LeadEffectsRounding, LabelAndBlurRadiusRoundHalfToEven)
{
    struct Case {
        int position, label;
    };
    for (const Case c : {Case{25, 2}, {35, 4}, {15, 2}, {45, 4}, {-25, -2}, {-35, -4}, {4, 0},
                         {6, 1}, {-5, 0}, {1000, 100}, {-1000, -100}, {0, 0}})
        EXPECT_EQ(effects::sharpnessLabelValue(c.position), c.label) << c.position;

    struct Radius {
        int position, radius;
    };
    for (const Radius c : {Radius{-1000, 200}, {-2, 0}, {-3, 1}, {-5, 1}, {-12, 2}, {-13, 3},
                           {-500, 100}})
        EXPECT_EQ(effects::blurRadiusForSharpness(c.position), c.radius) << c.position;

    EXPECT_EQ(effects::percentLabel(QStringLiteral("Rot: "), 100), QStringLiteral("Rot: 100%"));
    EXPECT_EQ(effects::percentLabel(QStringLiteral("Wert: "), -4), QStringLiteral("Wert: -4%"));
}

TEST(LeadEffectsColour, EachChannelIsMultipliedByItsOwnFactorWithoutMixing)
{
    imaging::Picture picture(3, 1);
    uchar* row = picture.scanLine(0);
    const uchar pixels[9] = {200, 100, 50, /**/ 0, 0, 255, /**/ 255, 255, 255}; // blue, green, red
    std::copy(std::begin(pixels), std::end(pixels), row);

    effects::applyColourFactors(picture, {50, 80, 10}); // red, green, blue
    EXPECT_EQ(bgr(picture, 0, 0), (std::array<int, 3>{20, 80, 25}));
    EXPECT_EQ(bgr(picture, 1, 0), (std::array<int, 3>{0, 0, 128})); // 127.5 -> 128 (even)
    EXPECT_EQ(bgr(picture, 2, 0), (std::array<int, 3>{26, 204, 128})); // 25.5 -> 26, 204, 127.5 -> 128

    imaging::Picture unchanged = patternPicture(20, 10);
    const imaging::Picture before = unchanged;
    effects::applyColourFactors(unchanged, {100, 100, 100});
    EXPECT_EQ(unchanged, before);
}

TEST(LeadEffectsColour, SepiaStoresItsFactorsAndTintsFromTheOriginalWithoutMovingSliders)
{
    const imaging::Picture grey(4, 3, 24, qRgb(200, 200, 200));
    LeadEffects lead = loaded(grey, effects::kColourMode);
    lead.setRedTrackBar(40);
    lead.FPreviewStale = true;
    lead.UpdatePreview(); // a darker red preview first: sepia must not build on it

    lead.SepiaButtonClick();
    EXPECT_EQ(lead.FRedValue, 100);
    EXPECT_EQ(lead.FGreenValue, 83);
    EXPECT_EQ(lead.FBlueValue, 34);
    EXPECT_EQ(lead.trackBars().red, 40);
    EXPECT_EQ(lead.trackBars().green, 100);
    EXPECT_TRUE(allNear(lead.preview(), qRgb(200, 166, 68), 0));
    EXPECT_EQ(lead.original(), grey);
}

TEST(LeadEffectsSharpness, SliderPositionChoosesBlurOrSharpen)
{
    const imaging::Picture source = patternPicture(40, 30);
    const auto sharpened = [&](int position) {
        imaging::Picture p = source;
        effects::applySharpness(p, position);
        return p;
    };
    imaging::Picture blurred200 = source;
    imaging::gaussianBlur(blurred200, 200);
    imaging::Picture blurred1 = source;
    imaging::gaussianBlur(blurred1, 1);
    imaging::Picture sharp300 = source;
    imaging::sharpenPicture(sharp300, 300);

    EXPECT_EQ(sharpened(-1000), blurred200);
    EXPECT_EQ(sharpened(-2), source); // radius 0
    EXPECT_EQ(sharpened(-3), blurred1);
    EXPECT_EQ(sharpened(0), source);
    EXPECT_EQ(sharpened(300), sharp300);
    EXPECT_NE(sharpened(300), source);

    imaging::Picture empty;
    EXPECT_THROW(effects::applySharpness(empty, 100), imaging::ImagingError);
}

TEST(LeadEffectsPreview, NothingHappensUnlessAPreviewIsDue)
{
    const imaging::Picture source = patternPicture(20, 10);
    LeadEffects lead = loaded(source, effects::kColourMode);
    lead.setRedTrackBar(30);
    EXPECT_FALSE(lead.UpdatePreview());
    EXPECT_EQ(lead.preview(), source);
    EXPECT_EQ(lead.labels().red, 100);
    EXPECT_EQ(lead.FRedValue, 100);
}

TEST(LeadEffectsPreview, PreviewsStartFromTheOriginalEveryTime)
{
    const imaging::Picture source = patternPicture(30, 20);

    // Colour mode: reads the sliders into values and labels, then clears the due flag.
    LeadEffects colour = loaded(source, effects::kColourMode);
    colour.setRedTrackBar(50);
    colour.setBlueTrackBar(70);
    imaging::Picture expected = source;
    effects::applyColourFactors(expected, {50, 100, 70});
    for (int i = 0; i < 2; ++i) {
        colour.FPreviewStale = true;
        EXPECT_TRUE(colour.UpdatePreview());
        EXPECT_EQ(colour.preview(), expected) << "round " << i;
    }
    EXPECT_FALSE(colour.FPreviewStale);
    EXPECT_EQ(colour.labels().red, 50);
    EXPECT_EQ(colour.labels().blue, 70);
    EXPECT_EQ(colour.FBlueValue, 70);
    EXPECT_EQ(colour.original(), source);

    // Sharpness mode: the flag stays set, so later moves keep updating.
    LeadEffects sharp = loaded(source, effects::kSharpnessMode);
    sharp.setSharpenTrackBar(-35);
    sharp.FPreviewStale = true;
    EXPECT_TRUE(sharp.UpdatePreview());
    EXPECT_TRUE(sharp.UpdatePreview());
    imaging::Picture soft = source;
    effects::applySharpness(soft, -35);
    EXPECT_EQ(sharp.preview(), soft);
    EXPECT_TRUE(sharp.FPreviewStale);
    EXPECT_EQ(sharp.FSharpenValue, -35);
    EXPECT_EQ(sharp.labels().sharpen, -4);

    // The preset path uses its own source and does not ask for the flag.
    LeadEffects preset = loaded(source, effects::kColourMode);
    preset.setGreenTrackBar(20);
    const imaging::Picture other = patternPicture(30, 20, 3);
    preset.UpdatePresetPreview(other);
    imaging::Picture otherExpected = other;
    effects::applyColourFactors(otherExpected, {100, 20, 100});
    EXPECT_EQ(preset.preview(), otherExpected);
}

TEST(LeadEffectsPreview, ActivationResetsTheModesOwnSlidersAndValues)
{
    LeadEffects lead;
    lead.FMode = effects::kColourMode;
    lead.setRedTrackBar(20);
    lead.setSharpenTrackBar(400);
    lead.FRedValue = 20;
    lead.FSharpenValue = 400;
    lead.FAborted = true;
    lead.FormActivate();
    EXPECT_FALSE(lead.FAborted);
    EXPECT_EQ(lead.trackBars().red, 100);
    EXPECT_EQ(lead.FRedValue, 100);
    EXPECT_EQ(lead.trackBars().sharpen, 400); // not this mode's slider

    lead.FMode = effects::kSharpnessMode;
    lead.FormActivate();
    EXPECT_EQ(lead.trackBars().sharpen, 0);
    EXPECT_EQ(lead.FSharpenValue, 0);

    lead.setRedTrackBar(5);      // below the range
    lead.setSharpenTrackBar(5000); // above
    EXPECT_EQ(lead.trackBars().red, 10);
    EXPECT_EQ(lead.trackBars().sharpen, 1000);
}

TEST(LeadEffectsPreview, BlackAndWhiteStaysInItsModeAndGoesBackAs24BitGrey)
{
    imaging::Picture source(2, 1, 24, qRgb(255, 0, 0));
    LeadEffects lead = loaded(source, effects::kColourMode);
    lead.ButtonClick();
    EXPECT_EQ(lead.FMode, effects::kBlackWhiteMode);
    EXPECT_FALSE(lead.FPreviewStale);
    EXPECT_EQ(lead.preview().bitsPerPixel(), 8);
    EXPECT_EQ(lead.preview().scanLine(0)[0], 76); // (299 * 255 + 500) / 1000

    // A slider move in mode 2 recomputes grey, not colour.
    lead.setRedTrackBar(10);
    lead.FPreviewStale = true;
    lead.UpdatePreview();
    EXPECT_EQ(lead.preview().scanLine(0)[0], 76);

    const imaging::Picture back = lead.handBackPicture();
    EXPECT_EQ(back.bitsPerPixel(), 24);
    EXPECT_EQ(bgr(back, 1, 0), (std::array<int, 3>{76, 76, 76}));
}

TEST(LeadEffectsApply, ApplySharpenWorksOnThePreviewAsItIs)
{
    const imaging::Picture original = patternPicture(30, 20);
    const imaging::Picture batchCopy = patternPicture(30, 20, 2);
    LeadEffects lead = loaded(original, effects::kSharpnessMode);
    lead.setSharpenTrackBar(-50);
    lead.setPreview(batchCopy);
    lead.ApplySharpen();
    imaging::Picture expected = batchCopy;
    effects::applySharpness(expected, -50);
    EXPECT_EQ(lead.preview(), expected);
    EXPECT_EQ(lead.FSharpenValue, -50);

    LeadEffects empty;
    EXPECT_THROW(empty.ApplyColourFactors(), imaging::ImagingError);
    EXPECT_THROW(empty.ApplySharpen(), imaging::ImagingError);
}

class LeadEffectsSessionTest : public HandOverFixture {};

TEST_F(LeadEffectsSessionTest, ApplyToWorkingPictureRecordsOneUndoStepAndPutsThePreviewIn)
{
    const imaging::Picture before = session().workingPicture();
    LeadEffects lead = loaded(before, effects::kColourMode);
    lead.FRedValue = 50;
    lead.ApplyColourFactors();
    lead.ApplyToWorkingPicture(session());
    EXPECT_EQ(undoSteps(), 1);
    EXPECT_EQ(session().workingPicture(), lead.preview());

    // Through a bitmap copy: the undo step and the result are only asked for.
    editor::BitmapCopyReturn back;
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
    const QImage sourcePixels = source.image().copy();
    struct Case {
        std::uint8_t mode;
        int red, sharpen;
    };
    for (const Case c : {Case{effects::kColourMode, 40, 0}, {effects::kSharpnessMode, 100, 600},
                         {effects::kSharpnessMode, 100, -300}, {effects::kBlackWhiteMode, 100, 0}}) {
        imaging::setWorkerThreads(1);
        LeadEffects one = loaded(source, c.mode);
        one.setRedTrackBar(c.red);
        one.setSharpenTrackBar(c.sharpen);
        one.FPreviewStale = true;
        one.UpdatePreview();

        imaging::setWorkerThreads(4);
        LeadEffects several = loaded(source, c.mode);
        several.setRedTrackBar(c.red);
        several.setSharpenTrackBar(c.sharpen);
        several.FPreviewStale = true;
        several.UpdatePreview();
        imaging::setWorkerThreads(0);

        EXPECT_EQ(several.preview(), one.preview()) << int(c.mode) << " " << c.sharpen;
        EXPECT_NE(several.preview(), source) << int(c.mode) << " " << c.sharpen;
        EXPECT_EQ(source.image(), sourcePixels);
    }
}
