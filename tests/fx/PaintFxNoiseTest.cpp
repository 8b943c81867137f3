/*
 * Tests the seeded generator PaintRandom and the two noise passes. It checks ranges, repeats for a
 * seed, batch filling, and the draw order within a pixel. It also checks that splitting rows over
 * threads gives the same bytes and final generator state as drawing in turn. The noise reference
 * draws from its own generator with the same seed, so any change in draw order or count shows up
 * as different pixels.
 */
#include "PaintFxTestSupport.h"

#include "fx/zudPaintFX.h"
#include "imaging/ParallelRows.h"

using namespace fx;
using namespace paintfx_test;

namespace {

TEST(PaintFxNoise, GeneratorGivesUniformValuesInRangeAndRepeatsPerSeed)
{
    PaintRandom a(7), b(7), c(8);
    std::vector<int> counts(5, 0);
    bool differs = false;
    for (int i = 0; i < 5000; ++i) {
        const int v = a(5);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 5);
        ++counts[v];
        EXPECT_EQ(b(5), v);
        differs |= c(5) != v;
    }
    EXPECT_TRUE(differs);
    // 5000 draws over 5 values expect 1000 of each; the margin of 150 leaves room for chance.
    for (int n : counts)
        EXPECT_NEAR(n, 1000, 150);
    EXPECT_EQ(a(0), 0);
    EXPECT_EQ(a(1), 0);
}

TEST(PaintFxNoise, FillGivesTheValuesAndStateOfSingleDraws)
{
    // 1431655766 rejects about a third of the draws, 2^31 - 1 almost none.
    for (int n : {1, 7, 200, 1431655766, 2147483647}) {
        for (int count : {1, 3, 4, 5, 1001}) {
            PaintRandom many(n), single(n);
            std::vector<std::int32_t> values(count);
            many.fill(n, values.data(), count);
            for (int i = 0; i < count; ++i)
                ASSERT_EQ(values[i], single(n)) << "n " << n << " count " << count << " value " << i;
            // The states must match too, so draws made after a fill carry on the same sequence as
            // single draws.
            EXPECT_TRUE(many == single) << "n " << n << " count " << count;
        }
    }
}

// The noise passes from their rules, drawing from a generator with the same seed.
Pixels referenceNoise(const imaging::Picture& original, int n, bool mono, std::uint64_t seed)
{
    PaintRandom random(seed);
    Pixels px = toPixels(original);
    for (int y = 0; y < px.height; ++y)
        for (int x = 0; x < px.width; ++x) {
            // Mono draws one offset per pixel for all three channels, colour one per channel;
            // offsets run from -n/2 to n - 1 - n/2, e.g. -100 to 99 for n 200.
            const int shared = mono ? random(n) - n / 2 : 0;
            for (int c = 0; c < 3; ++c)
                px.at(x, y, c) = clampByte(px.at(x, y, c) + (mono ? shared : random(n) - n / 2));
        }
    return px;
}

TEST(PaintFxNoise, DrawsInPixelOrderBlueGreenRed)
{
    const imaging::Picture original = distinctPicture(7, 5);
    for (bool mono : {false, true}) {
        for (int n : {1, 2, 51, 200}) {
            imaging::Picture p = original;
            TjanPaintFX fx(99);
            if (mono)
                fx.MonoNoise(Bitmap24(p), n);
            else
                fx.ColorNoise(Bitmap24(p), n);
            EXPECT_EQ(firstDifference(p, referenceNoise(original, n, mono, 99)), "") << "mono " << mono << " n " << n;
        }
    }
}

class PaintFxNoiseThreads : public ::testing::Test {
protected:
    void TearDown() override { imaging::setWorkerThreads(0); }
};

TEST_F(PaintFxNoiseThreads, BandsAfterARejectedDrawAreDrawnAgainFromTheRightState)
{
    // With this seed the draw for value 448383 of range 200 is rejected and drawn again, so the
    // bands after it start one draw later than their count of values says.
    constexpr std::uint64_t seed = 47;
    PaintRandom counted(seed), skipped(seed);
    for (int i = 0; i <= 448383; ++i)
        counted(200);
    // skip counts raw draws, so after the rejection at value 448383 it stays one draw behind the
    // generator that gave 448384 values; the assertion proves this seed still reaches that case.
    skipped.skip(448384);
    ASSERT_FALSE(counted == skipped);

    const imaging::Picture original = distinctPicture(1024, 700);
    for (bool mono : {false, true}) {
        for (int threads : {2, 3}) {
            imaging::setWorkerThreads(threads);
            imaging::Picture p = original;
            TjanPaintFX fx(seed);
            if (mono)
                fx.MonoNoise(Bitmap24(p), 200);
            else
                fx.ColorNoise(Bitmap24(p), 200);
            SCOPED_TRACE(std::string(mono ? "mono, " : "colour, ") + std::to_string(threads) + " threads");
            EXPECT_EQ(firstDifference(p, referenceNoise(original, 200, mono, seed)), "");
            PaintRandom drawnInTurn(seed);
            // Colour noise takes three values per pixel and mono one: 2150400 or 716800 draws in
            // turn.
            for (int i = 0; i < 1024 * 700 * (mono ? 1 : 3); ++i)
                drawnInTurn(200);
            EXPECT_TRUE(fx.random() == drawnInTurn);
        }
    }
}

TEST(PaintFxNoise, FixedSeedRepeatsAndLaterCallsDrawNewValues)
{
    const imaging::Picture original = distinctPicture(16, 16);
    imaging::Picture first = original, second = original, third = original;
    TjanPaintFX a(5), b(5);
    a.ColorNoise(Bitmap24(first), 60);
    b.ColorNoise(Bitmap24(second), 60);
    EXPECT_TRUE(sameBytes(first, second));
    a.ColorNoise(Bitmap24(third), 60); // the generator goes on, it is not reseeded
    EXPECT_FALSE(sameBytes(first, third));
}

} // namespace
