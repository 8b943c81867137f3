// The colour and sharpness series runs through the adjustment dialog's stored values.

#include "../editor/HandOverFixture.h"
#include "editor/SeriesRun.h"
#include "effects/LeadEffectsSeries.h"
#include "imaging/Codecs.h"

using namespace editortest;

namespace {

class LeadEffectsSeriesTest : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        for (int i = 0; i < 3; ++i)
            writePicture(sourceFile(QString("p%1.bmp").arg(i)), patternPicture(30 + i, 20, i));
        ASSERT_EQ(session().readSeries(source_).listed, 3);
        session().setHighQuality(true); // the run writes exact working files
        for (int i = 0; i < 3; ++i)
            before_.push_back(entryPicture(i));
    }
    imaging::Picture entryPicture(int index)
    {
        imaging::Picture p = imaging::loadPicture(session().entries()[index].workingFile);
        p.convertTo(24);
        return p;
    }
    std::vector<imaging::Picture> before_;
};

} // namespace

TEST_F(LeadEffectsSeriesTest, AfterSepiaEveryPictureGetsTheSepiaFactors)
{
    effects::LeadEffects dialog;
    dialog.loadPicture(session().workingPicture());
    dialog.SepiaButtonClick();

    const auto result = editor::runSeries(session(), effects::colourCorrectionSeriesOperation(dialog));
    EXPECT_EQ(result.visited, 3);
    EXPECT_TRUE(result.failed.isEmpty());
    for (int i = 0; i < 3; ++i) {
        imaging::Picture expected = before_[i];
        effects::applyColourFactors(expected, effects::kSepiaFactors);
        EXPECT_EQ(entryPicture(i), expected) << i;
    }
}

TEST_F(LeadEffectsSeriesTest, SharpnessRunUsesTheSliderPositionLeftInTheDialog)
{
    effects::LeadEffects dialog;
    dialog.FMode = effects::kSharpnessMode;
    dialog.setSharpenTrackBar(400);

    const auto result = editor::runSeries(session(), effects::sharpnessSeriesOperation(dialog));
    EXPECT_EQ(result.visited, 3);
    for (int i = 0; i < 3; ++i) {
        imaging::Picture expected = before_[i];
        effects::applySharpness(expected, 400);
        EXPECT_EQ(entryPicture(i), expected) << i;
    }
    EXPECT_EQ(dialog.FSharpenValue, 400);
}
