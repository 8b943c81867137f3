// The effect host: it shows what the effect functions make of its picture, never accumulates,
// keeps the adjustment values last applied, draws new noise each time from its seed, and takes
// back only through a hand-over.

#include "fx/FxTestPictures.h"
#include "manual/ZudDrawImage.h"

#include <gtest/gtest.h>

namespace {

using fx::ManualEffect;
using manual::TjanDrawImage;

using fxtest::testPicture;

TEST(EffectHost, AdjustmentsAndEffectsStartFromThePictureAndTellThePreview)
{
    TjanDrawImage host;
    host.Picture() = testPicture();
    int told = 0;
    host.setPreviewChanged([&] { ++told; });

    // The expected pictures come straight from the fx functions applied to a fresh test picture,
    // independent of the host.
    const imaging::Picture adjusted = fx::applyAdjustments(testPicture(), {40, 350, -30});
    host.ApplyAdjustments(40, 350, -30);
    host.ApplyAdjustments(40, 350, -30);
    // Two identical calls must match a single adjustment, so each call starts from Picture()
    // rather than from the last result.
    EXPECT_EQ(host.WorkBitmap(), adjusted) << "twice gives the same, from the untouched picture";
    EXPECT_EQ(host.lastAdjustments(), (fx::AdjustValues{40, 350, -30}));

    const imaging::Picture swirled = fx::applyManualEffect(testPicture(), {ManualEffect::Swirl, 192, 1});
    host.ApplyEffect(ManualEffect::Swirl, 192, 1);
    host.ApplyEffect(ManualEffect::Swirl, 192, 1);
    // Two calls are expected to equal a single application of the swirl to the test picture.
    EXPECT_EQ(host.WorkBitmap(), swirled) << "a second call accumulates";
    EXPECT_EQ(host.lastAdjustments(), (fx::AdjustValues{40, 350, -30})) << "an effect is no adjustment";
    EXPECT_EQ(host.Picture(), testPicture());
    // Four calls give four notices: each adjustment and each effect tells the preview once.
    EXPECT_EQ(told, 4);
}

TEST(EffectHost, NoiseDrawsNewValuesEachTimeAndFollowsTheSeed)
{
    // Both hosts get seed 7, so their first noise must match.
    TjanDrawImage a(7), b(7);
    a.Picture() = testPicture();
    b.Picture() = testPicture();
    for (ManualEffect noise : {ManualEffect::ColourNoise, ManualEffect::MonoNoise}) {
        a.ApplyEffect(noise, 100, 1);
        const imaging::Picture first = a.WorkBitmap();
        b.ApplyEffect(noise, 100, 1);
        EXPECT_EQ(b.WorkBitmap(), first) << "same seed, same noise";
        a.ApplyEffect(noise, 100, 1);
        EXPECT_NE(a.WorkBitmap(), first);
        // Keeps b in step with a, so both have drawn twice before the next kind of noise.
        b.ApplyEffect(noise, 100, 1);
    }
}

TEST(EffectHost, TakingBackWithoutAHandOverFails)
{
    TjanDrawImage host;
    // A fresh host has received no hand-over, so HandBack reports Failed.
    EXPECT_EQ(host.HandBack(false).status, editor::HandOverStatus::Failed);
}

} // namespace
