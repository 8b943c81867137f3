// The colour and sharpness series runs with the parameters the adjustment dialog kept.

#include "../editor/HandOverFixture.h"
#include "editor/SeriesRun.h"
#include "effects/LeadEffectsSeries.h"
#include "imaging/Codecs.h"

using namespace editortest;

namespace {

// Three source pictures are read as one series in high quality. before_ keeps each entry's working
// picture as it was before any run, so a test can build its expected result from it.
class LeadEffectsSeriesTest : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        // Widths 30, 31 and 32 give each entry its own size.
        for (int i = 0; i < 3; ++i)
            writePicture(sourceFile(QString("p%1.bmp").arg(i)), patternPicture(30 + i, 20, i));
        // This is an assertion, so a failed read ends the test before entries() is indexed.
        ASSERT_EQ(session().readSeries(source_).listed, 3);
        session().setHighQuality(true); // the run writes exact working files
        for (int i = 0; i < 3; ++i)
            before_.push_back(entryPicture(i));
    }
    imaging::Picture entryPicture(int index)
    {
        imaging::Picture p = imaging::loadPicture(session().entries()[index].workingFile);
        // Both sides of each comparison are brought to 24 bits, whatever depth the working file
        // was written in.
        p.convertTo(24);
        return p;
    }
    std::vector<imaging::Picture> before_;
};

} // namespace

TEST_F(LeadEffectsSeriesTest, AfterSepiaEveryPictureGetsTheSepiaFactors)
{
    effects::LeadEffectsValues values;
    effects::LeadEffects dialog(values);
    dialog.loadPicture(session().workingPicture());
    dialog.SepiaButtonClick();

    // The factors come from the values object the dialog wrote to, so the run sees what the dialog
    // kept rather than the dialog itself.
    const fx::ColourFactors factors = effects::colourFactorsForSeries(values);
    EXPECT_EQ(factors, fx::kSepiaFactors);
    const auto result = editor::runSeries(session(), effects::colourCorrectionSeriesOperation(factors));
    EXPECT_EQ(result.visited, 3);
    EXPECT_TRUE(result.failed.isEmpty());
    for (int i = 0; i < 3; ++i) {
        imaging::Picture expected = before_[i];
        fx::applyColourFactors(expected, fx::kSepiaFactors);
        EXPECT_EQ(entryPicture(i), expected) << i;
    }
}

TEST_F(LeadEffectsSeriesTest, SharpnessRunUsesTheSliderPositionLeftInTheDialog)
{
    effects::LeadEffectsValues values;
    effects::LeadEffects dialog(values);
    dialog.FMode = effects::kSharpnessMode;
    dialog.setSharpenTrackBar(400); // moved, never previewed

    // The slider position reaches the values without any UpdatePreview call.
    const fx::Sharpness sharpness = effects::sharpnessForSeries(values);
    EXPECT_EQ(sharpness.level, 400);
    const auto result = editor::runSeries(session(), effects::sharpnessSeriesOperation(sharpness));
    EXPECT_EQ(result.visited, 3);
    for (int i = 0; i < 3; ++i) {
        imaging::Picture expected = before_[i];
        fx::applySharpness(expected, {400});
        EXPECT_EQ(entryPicture(i), expected) << i;
    }
}
