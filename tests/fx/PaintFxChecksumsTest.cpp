// The point operations and the noise against checksums of their output as it was before they
// were rewritten for speed: the bytes must not change, for any size or thread count. Each
// checksum covers one operation over all the pictures below, in turn on one TjanPaintFX, so the
// noise cases also hold the generator's state after each picture.

#include "fx/zudPaintFX.h"
#include "imaging/ParallelRows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

using namespace fx;

namespace {

// Tiny and odd pictures, widths that are no multiple of 16 pixels, and pictures large enough to
// be split over threads.
const QSize kSizes[] = {{1, 1}, {3, 2}, {17, 5}, {83, 7}, {301, 203}, {1203, 611}};

// Noise with smooth parts, greys and saturated colours, so every branch and clamp is reached.
imaging::Picture testPicture(QSize size)
{
    imaging::Picture p(size.width(), size.height(), 24);
    std::uint32_t noise = 2463534242u + static_cast<std::uint32_t>(size.width() * 31 + size.height());
    for (int y = 0; y < size.height(); ++y) {
        std::uint8_t* row = p.scanLine(y);
        for (int i = 0; i < size.width() * 3; ++i) {
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            const int x = i / 3;
            const int smooth = ((x / 9 + y / 7) % 2) ? 200 - x % 50 : 30 + y % 60;
            row[i] = static_cast<std::uint8_t>((noise >> 24) % 4 == 0 ? noise >> 8 : smooth + (noise >> 29));
        }
        if (y % 5 == 1) // grey pixels
            for (int x = 0; x < size.width(); ++x)
                row[3 * x + 1] = row[3 * x + 2] = row[3 * x];
    }
    return p;
}

// FNV-1a over the size and every row's pixel bytes.
void addToChecksum(std::uint64_t& h, const imaging::Picture& p)
{
    auto add = [&h](std::uint8_t byte) { h = (h ^ byte) * 1099511628211ull; };
    for (int v : {p.width(), p.height()})
        for (int k = 0; k < 4; ++k)
            add(static_cast<std::uint8_t>(v >> (8 * k)));
    for (int y = 0; y < p.height(); ++y)
        for (int i = 0; i < p.width() * 3; ++i)
            add(p.scanLine(y)[i]);
}

using Operation = std::function<void(TjanPaintFX&, Bitmap24)>;

struct ChecksumCase {
    const char* name;
    Operation run;
    std::uint64_t expected;
};

Operation saturation(int f) { return [=](TjanPaintFX& fx, Bitmap24 p) { fx.SaturationAdjust(p, f); }; }
Operation adjust(int l, int s, int c) { return [=](TjanPaintFX& fx, Bitmap24 p) { fx.AdjustColours(p, l, s, c); }; }
Operation solarise(int t) { return [=](TjanPaintFX& fx, Bitmap24 p) { fx.SolarizeAbove(p, t); }; }
Operation colourNoise(int n) { return [=](TjanPaintFX& fx, Bitmap24 p) { fx.ColorNoise(p, n); }; }
Operation monoNoise(int n) { return [=](TjanPaintFX& fx, Bitmap24 p) { fx.MonoNoise(p, n); }; }

// A range with 2^32 mod range near range itself: about a third of the generator's draws are
// rejected and drawn again, so draws and values fall out of step early in every picture.
constexpr int kRejectingRange = 1431655766;

const std::vector<ChecksumCase>& checksumCases()
{
    static const std::vector<ChecksumCase> cases = {
        {"saturation 0", saturation(0), 0xa38a94765fdc2a14ull},
        {"saturation 100", saturation(100), 0x6b29f4635b48d64bull},
        {"saturation 250", saturation(250), 0xa3b225b01d79dcdcull},
        {"saturation 254", saturation(254), 0x5cd40fd0fdb50734ull},
        {"saturation 270", saturation(270), 0xfc54962ed82f40efull},
        {"saturation 373", saturation(373), 0xf4bbb10d615577c6ull},
        {"saturation 500", saturation(500), 0x1ea7281774c85d72ull},
        {"saturation -300", saturation(-300), 0x08a16a706e942731ull},
        {"saturation 40000", saturation(40000), 0x0fa5d5fae5d111d4ull},
        {"adjust 40 350 -30", adjust(40, 350, -30), 0xf3927f2765dc2974ull},
        {"adjust -255 0 255", adjust(-255, 0, 255), 0xf5feca91ebbe796eull},
        {"adjust 255 500 -255", adjust(255, 500, -255), 0xbd0944023136c0eeull},
        {"adjust -90 31 90", adjust(-90, 31, 90), 0x879ecd478c82d2ddull},
        {"adjust 0 120 37", adjust(0, 120, 37), 0xb1fa5ad6b6e30eeaull},
        {"adjust -20 250 0", adjust(-20, 250, 0), 0x25b37850fe0643d3ull},
        {"adjust 300 200 -600", adjust(300, 200, -600), 0xc9223297fd5ff185ull},
        {"solarise -1", solarise(-1), 0xfacc1c719b785d0dull},
        {"solarise 0", solarise(0), 0x9461bfd8ea5bbbc3ull},
        {"solarise 1", solarise(1), 0x86f1da6b6e2807a0ull},
        {"solarise 128", solarise(128), 0x8dde34d55598f05eull},
        {"solarise 254", solarise(254), 0x70fe909292ea7cb0ull},
        {"colour noise 7", colourNoise(7), 0x921d03734680b51bull},
        {"colour noise 50", colourNoise(50), 0x4388381f59d09cf8ull},
        {"colour noise 200", colourNoise(200), 0xa979539a53e4688bull},
        {"colour noise, rejecting draws", colourNoise(kRejectingRange), 0x8df7e7e8e1b270c6ull},
        {"mono noise 60", monoNoise(60), 0xbfda254a47743d70ull},
        {"mono noise 255", monoNoise(255), 0x3ff338b3cd9030aeull},
        {"mono noise, rejecting draws", monoNoise(kRejectingRange), 0xc89520d987342e00ull},
    };
    return cases;
}

std::uint64_t checksumOf(const ChecksumCase& c)
{
    std::uint64_t h = 14695981039346656037ull;
    TjanPaintFX fx(0x5eed);
    for (QSize size : kSizes) {
        imaging::Picture p = testPicture(size);
        c.run(fx, Bitmap24(p));
        addToChecksum(h, p);
    }
    return h;
}

class PaintFxChecksums : public ::testing::Test {
protected:
    void TearDown() override { imaging::setWorkerThreads(0); }
};

} // namespace

TEST_F(PaintFxChecksums, OutputBytesStayTheSameForAnyThreadCount)
{
    for (const ChecksumCase& c : checksumCases())
        for (int threads : {1, 2, 3}) {
            imaging::setWorkerThreads(threads);
            SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(threads) + " threads");
            const std::uint64_t h = checksumOf(c);
            EXPECT_EQ(h, c.expected) << std::hex << "0x" << h;
        }
}
