/*
 * Runs one shared list of effects through two property checks. The first check runs each effect on
 * tiny pictures and requires that no byte outside the picture changes. The second check requires
 * results that match byte for byte across worker thread counts and with or without a message pump.
 * everyEffect builds the list of named effects, and GuardedPicture wraps a target in guard bytes.
 * The ThreadCount fixture resets the worker thread setting after each test, so the counts set
 * inside one test do not reach the tests that follow.
 */
#include "PaintFxTestSupport.h"

#include "fx/DrawImageOperations.h"
#include "fx/zudPaintFX.h"
#include "imaging/ParallelRows.h"

#include <cstring>
#include <functional>

using namespace fx;
using namespace paintfx_test;

namespace {

// An operation on a picture view, with an unaltered copy for the warps to read.
using Effect = std::function<void(TjanPaintFX&, Bitmap24 picture, ConstBitmap24 copy)>;

// Builds a new list on every call, so each caller can append to its own copy. The warps read from
// the copy argument and write into the picture view. PlasmaWarp receives the copy as both of its
// first two arguments. The entries with parameters 0, 1e30 and 1e300 run the effects at degenerate
// and extreme settings.
std::vector<std::pair<std::string, Effect>> everyEffect()
{
    // Static, so the captureless LightCurve lambda can refer to it without a capture, and it
    // outlives the returned list.
    static const CurveTable curve;
    std::vector<std::pair<std::string, Effect>> list = {
        {"LightnessShift", [](TjanPaintFX& fx, Bitmap24 p, ConstBitmap24) { fx.LightnessShift(p, -120); }},
        {"ContrastAdjust", [](TjanPaintFX& fx, Bitmap24 p, ConstBitmap24) { fx.ContrastAdjust(p, 200); }},
        {"SaturationAdjust", [](TjanPaintFX& fx, Bitmap24 p, ConstBitmap24) { fx.SaturationAdjust(p, 400); }},
        {"ColorNoise", [](TjanPaintFX& fx, Bitmap24 p, ConstBitmap24) { fx.ColorNoise(p, 200); }},
        {"MonoNoise", [](TjanPaintFX& fx, Bitmap24 p, ConstBitmap24) { fx.MonoNoise(p, 200); }},
        {"SolarizeAbove", [](TjanPaintFX& fx, Bitmap24 p, ConstBitmap24) { fx.SolarizeAbove(p, 90); }},
        {"PosterizeStep", [](TjanPaintFX& fx, Bitmap24 p, ConstBitmap24) { fx.PosterizeStep(p, 40); }},
        {"ChannelBand", [](TjanPaintFX& fx, Bitmap24 p, ConstBitmap24) { fx.ChannelBand(p, PaintChannel::Red, 1, 128, true); }},
        {"LightCurve", [](TjanPaintFX&, Bitmap24 p, ConstBitmap24) { LightCurve(p, 10, curve); }},
        {"RepeatedBlur", [](TjanPaintFX& fx, Bitmap24 p, ConstBitmap24) { fx.RepeatedBlur(p, 2); }},
        {"QuadBlur 9", [](TjanPaintFX& fx, Bitmap24 p, ConstBitmap24) { fx.QuadBlur(p, 9); }},
        {"ReliefShade", [](TjanPaintFX& fx, Bitmap24 p, ConstBitmap24) { fx.ReliefShade(p); }},
        {"EdgeWrapBlend 1", [](TjanPaintFX& fx, Bitmap24 p, ConstBitmap24) { fx.EdgeWrapBlend(p, 1); }},
        {"EdgeWrapBlend 5", [](TjanPaintFX& fx, Bitmap24 p, ConstBitmap24) { fx.EdgeWrapBlend(p, 5); }},
        {"EdgeWrapBlend 0", [](TjanPaintFX& fx, Bitmap24 p, ConstBitmap24) { fx.EdgeWrapBlend(p, 0); }},
        {"BlockMosaic", [](TjanPaintFX& fx, Bitmap24 p, ConstBitmap24) { fx.BlockMosaic(p, 15); }},
        {"BlockMosaic 0", [](TjanPaintFX& fx, Bitmap24 p, ConstBitmap24) { fx.BlockMosaic(p, 0); }},
        {"SwirlWarp", [](TjanPaintFX& fx, Bitmap24 p, ConstBitmap24 c) { fx.SwirlWarp(c, p, 192); }},
        {"SwirlWarp 0", [](TjanPaintFX& fx, Bitmap24 p, ConstBitmap24 c) { fx.SwirlWarp(c, p, 0); }},
        {"FisheyeWarp", [](TjanPaintFX& fx, Bitmap24 p, ConstBitmap24 c) { fx.FisheyeWarp(c, p, 0.99); }},
        {"FisheyeWarp 0", [](TjanPaintFX& fx, Bitmap24 p, ConstBitmap24 c) { fx.FisheyeWarp(c, p, 0); }},
        {"FisheyeWarp 1e30", [](TjanPaintFX& fx, Bitmap24 p, ConstBitmap24 c) { fx.FisheyeWarp(c, p, 1e30); }},
        {"PlasmaWarp", [](TjanPaintFX& fx, Bitmap24 p, ConstBitmap24 c) { fx.PlasmaWarp(c, c, p, 50, 10); }},
        {"PlasmaWarp 1e300", [](TjanPaintFX& fx, Bitmap24 p, ConstBitmap24 c) { fx.PlasmaWarp(c, c, p, 1e300, 1e300); }},
        {"TileGrid", [](TjanPaintFX& fx, Bitmap24 p, ConstBitmap24) { fx.TileGrid(p, 3); }},
        {"TileOverlap", [](TjanPaintFX& fx, Bitmap24 p, ConstBitmap24) { fx.TileOverlap(p, 3); }},
    };
    return list;
}

// A picture inside a guard frame: padding after each row and a row above and below, so a write
// outside the picture shows.
struct GuardedPicture {
    // Every byte outside the picture area starts as this value, and guardIntact fails on any such
    // byte that no longer holds it.
    static constexpr std::uint8_t guard = 0xA5;
    int width, height;
    // Each row is 3 * width picture bytes followed by 8 padding bytes.
    std::ptrdiff_t stride;
    // Holds height + 2 rows of stride bytes: the first and last rows are guard rows, and the
    // picture occupies the rows between them.
    std::vector<std::uint8_t> bytes;

    // The vector constructor fills every byte with guard first; the loop then copies only the 3 *
    // width picture bytes of each row, leaving the padding and the outer rows as guard.
    GuardedPicture(const imaging::Picture& from)
        : width(from.width()), height(from.height()), stride(3 * width + 8),
          bytes(static_cast<size_t>(stride) * (height + 2), guard)
    {
        for (int y = 0; y < height; ++y)
            std::memcpy(view().row(y), from.scanLine(y), static_cast<size_t>(width) * 3);
    }
    // Skips the first guard row, so row y of the view is byte row y + 1 of the buffer.
    Bitmap24 view() { return Bitmap24(bytes.data() + stride, width, height, stride); }

    bool guardIntact() const
    {
        for (size_t i = 0; i < bytes.size(); ++i) {
            // Maps a byte index back to its view row and column. For a 1 x 1 picture (stride 11),
            // index 11 gives row 0, column 0, which is inside; index 14 gives column 3, which is
            // padding; index 0 gives row -1, the top guard row.
            const std::ptrdiff_t row = static_cast<std::ptrdiff_t>(i) / stride - 1;
            const std::ptrdiff_t col = static_cast<std::ptrdiff_t>(i) % stride;
            const bool inside = row >= 0 && row < height && col < 3 * width;
            if (!inside && bytes[i] != guard)
                return false;
        }
        return true;
    }
};

// The sizes include a single pixel, a single row, a single column and other small pictures, where
// neighbour and block arithmetic reaches the edges at once. Each effect gets a new guarded target
// and a new TjanPaintFX.
TEST(PaintFxProperties, EveryEffectStaysInsideTinyPictures)
{
    for (auto [w, h] : {std::pair{1, 1}, std::pair{1, 9}, std::pair{9, 1}, std::pair{2, 2}, std::pair{3, 2}, std::pair{4, 7}}) {
        const imaging::Picture original = distinctPicture(w, h);
        for (const auto& [name, effect] : everyEffect()) {
            GuardedPicture target(original);
            TjanPaintFX fx;
            // The copy argument is the unguarded original, so the warps read unaltered pixels
            // while they write into the guarded target.
            effect(fx, target.view(), ConstBitmap24(original));
            EXPECT_TRUE(target.guardIntact()) << name << " on " << w << "x" << h;
        }
        // SkewRows works on a whole Picture rather than a view, so it cannot be guarded; only its
        // size is checked, for parameters 0, 50 and 100.
        for (int p : {0, 50, 100}) {
            imaging::Picture skewed = original;
            SkewRows(skewed, p);
            EXPECT_EQ(skewed.size(), original.size()) << "SkewRows on " << w << "x" << h;
        }
    }
}

class ThreadCount : public ::testing::Test {
protected:
    // Runs even when an assertion ends the test early, so a thread count set inside the test does
    // not leak into later tests.
    void TearDown() override { imaging::setWorkerThreads(0); }
};

TEST_F(ThreadCount, ResultsDoNotDependOnThreadsOrTheMessagePump)
{
    // Large enough for every effect that may use threads to be split into bands.
    const imaging::Picture original = distinctPicture(640, 480);
    // Applies an effect to a fresh copy of original with the given thread count. When pump is true
    // it installs a message pump that increments *pumped, and it returns the result.
    auto run = [&](const Effect& effect, int threads, bool pump, int* pumped) {
        imaging::setWorkerThreads(threads);
        imaging::Picture p = original;
        TjanPaintFX fx;
        if (pump)
            fx.setMessagePump([pumped] { ++*pumped; });
        effect(fx, Bitmap24(p), ConstBitmap24(original));
        return p;
    };
    auto list = everyEffect();
    // Fisheye with pixels exactly on its radius, where s and k carry over from earlier pixels.
    list.push_back({"FisheyeWarp 0.1", [](TjanPaintFX& fx, Bitmap24 p, ConstBitmap24 c) { fx.FisheyeWarp(c, p, 0.1); }});
    for (const auto& [name, effect] : list) {
        int pumped = 0;
        // The single-threaded run without a pump is the reference for the two runs after it.
        const imaging::Picture single = run(effect, 1, false, &pumped);
        EXPECT_TRUE(sameBytes(run(effect, 3, false, &pumped), single)) << name;
        EXPECT_TRUE(sameBytes(run(effect, 4, true, &pumped), single)) << name << " with message pump";
    }
    int pumped = 0;
    const Effect swirl = [](TjanPaintFX& fx, Bitmap24 p, ConstBitmap24 c) { fx.SwirlWarp(c, p, 192); };
    run(swirl, 2, true, &pumped);
    // 480 rows in groups of 16 give 30 groups, so at least 30 pump calls are expected.
    EXPECT_GE(pumped, 480 / 16) << "the swirl pumps messages between groups of rows";
}

} // namespace
