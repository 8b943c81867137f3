// The blur, resize and free-rotation kernels against checksums of their output as it was before
// they were rewritten for speed: the bytes must not change, for any depth, size or thread count.
// Each checksum covers one operation at one depth over all the pictures below.

#include "imaging/Filters.h"
#include "imaging/Geometry.h"
#include "imaging/ParallelRows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

using namespace imaging;

namespace {

// Tiny, odd, tall and wide pictures, and one large enough to be split over threads.
const QSize kSizes[] = {{1, 1}, {3, 2}, {2, 3}, {37, 23}, {5, 61}, {83, 7}, {301, 203}};

// Noise with smooth parts and hard edges, so every branch of the kernels sees both.
Picture testPicture(QSize size, int bits)
{
    // Noise comes from a xorshift32 generator seeded from the picture's size, so each size gets
    // its own noise and every run gets the same bytes.
    Picture p(size.width(), size.height(), bits);
    // Width and height are weighted differently so transposed sizes get different seeds: 3x2 gives
    // 95 while 2x3 gives 65.
    uint32_t noise = 2463534242u + static_cast<uint32_t>(size.width() * 31 + size.height());
    for (int y = 0; y < size.height(); ++y) {
        uchar* row = p.scanLine(y);
        // The loop runs over bytes, not pixels, so every channel of a pixel takes its own noise
        // draw. The pixel column is recovered by dividing by the pixel size.
        for (int i = 0; i < size.width() * p.bytesPerPixel(); ++i) {
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            const int x = i / p.bytesPerPixel();
            // A checkerboard of 9 by 7 cells alternates between a ramp falling along x (200 down
            // to 151) and one rising along y (30 to 89).
            const int smooth = ((x / 9 + y / 7) % 2) ? 200 - x % 50 : 30 + y % 60;
            // About one byte in four, when the top two bits of noise are zero, takes a raw noise
            // byte and so makes a hard edge. The others get the smooth value plus 0..7 from the
            // top three bits, at most 207.
            row[i] = static_cast<uchar>((noise >> 24) % 4 == 0 ? noise >> 8 : smooth + (noise >> 29));
        }
    }
    return p;
}

// FNV-1a over the size, the depth and every row's pixel bytes (not the row padding).
void addToChecksum(uint64_t& h, const Picture& p)
{
    // One FNV-1a step: xor in the byte, then multiply by the 64-bit FNV prime, wrapping modulo
    // 2^64.
    auto add = [&h](uint8_t byte) { h = (h ^ byte) * 1099511628211ull; };
    // Width, height and depth each go in as four little-endian bytes, so a kernel that produces
    // the wrong output size changes the checksum.
    for (int v : {p.width(), p.height(), p.bitsPerPixel()})
        for (int k = 0; k < 4; ++k)
            add(static_cast<uint8_t>(v >> (8 * k)));
    // Only width times bytesPerPixel bytes of each row are hashed, so the row padding never
    // affects the result.
    for (int y = 0; y < p.height(); ++y) {
        const uchar* row = p.scanLine(y);
        for (int i = 0; i < p.width() * p.bytesPerPixel(); ++i)
            add(row[i]);
    }
}

struct KernelCase {
    const char* name;
    std::function<void(Picture&)> run;
    // The three values are indexed in the same order as the depths array in the test.
    uint64_t expected[3]; // 8, 24, 32 bits
};

const std::vector<KernelCase>& kernelCases()
{
    // Integer division truncates before the width gets its +1, which makes the width scale
    // differently from the height. A 37x23 picture at 2/7 becomes 11x6; a 1x1 picture stays 1x1
    // because of the max.
    auto sized = [](int numerator, int denominator, int flags) {
        return [=](Picture& p) {
            sizePicture(p, std::max(1, p.width() * numerator / denominator + 1),
                        std::max(1, p.height() * numerator / denominator), flags);
        };
    };
    // The table is built once; each run lambda works only on the picture it is given.
    static const std::vector<KernelCase> cases = {
        {"blur 1", [](Picture& p) { gaussianBlur(p, 1); }, {0x1648aa54ff147b7cull, 0xe7cc9dcac58b8915ull, 0x45a42c628a39231bull}},
        {"blur 5", [](Picture& p) { gaussianBlur(p, 5); }, {0x9b8d11adf6b70e18ull, 0xd044068c2d215563ull, 0x94d5a860667f3a08ull}},
        {"blur 40", [](Picture& p) { gaussianBlur(p, 40); }, {0x88225fd5e0bb26e2ull, 0xf87f441a92f7f79aull, 0xc2bfdb01a7aede44ull}},
        {"blur 5 in a region",
         [](Picture& p) {
             // The region starts a quarter of the way across and a third of the way down, and is
             // half the size plus one. A 37x23 picture gets (9, 7, 19, 12); a 1x1 picture gets the
             // whole pixel.
             p.setRegionRect(QRect(p.width() / 4, p.height() / 3, p.width() / 2 + 1, p.height() / 2 + 1));
             gaussianBlur(p, 5);
         },
         {0xd32847c580164b59ull, 0xfb2c00ae59970791ull, 0x365c242725460150ull}},
        {"sharpen 300", [](Picture& p) { sharpenPicture(p, 300); }, {0xb3928756ceaef405ull, 0x689b5264429eca96ull, 0x0c2b05a2d18d706full}},
        {"sharpen -700", [](Picture& p) { sharpenPicture(p, -700); }, {0x43327839060e1a22ull, 0x366e99260ebeb38bull, 0x5acad2643462cdddull}},
        {"size bicubic down", sized(2, 7, SizeBicubic), {0x41ed2b2ab023fae0ull, 0x0267768d6655f83aull, 0xa4c06f09dd62d105ull}},
        {"size bicubic up", sized(5, 3, SizeBicubic), {0xcc5923dec7490902ull, 0xd923f2e741d93ebfull, 0x579345df3cfa8f72ull}},
        {"size resample down", sized(3, 8, SizeResample), {0x42c1eafcbadcf5c2ull, 0x2e31157f847fa97eull, 0x22163017e6cf92baull}},
        {"size resample up", sized(9, 4, SizeResample), {0x0aa71932c81e4ac8ull, 0x7920d15748095d6cull, 0x7b07493cb6a6c3b7ull}},
        {"rotate 45 grow", [](Picture& p) { rotatePicture(p, 4500, true, qRgb(255, 255, 255)); }, {0xf2de537eaeb4a485ull, 0xed59c72ff3f496ddull, 0xb2a8e12f65f57583ull}},
        {"rotate -12.34 grow", [](Picture& p) { rotatePicture(p, -1234, true, qRgb(16, 32, 48)); }, {0x2a19ba055bd840c9ull, 0xe52e7344679c0df4ull, 0xff0f6ff01bc0bc8dull}},
        {"rotate 200.5 same canvas", [](Picture& p) { rotatePicture(p, 20050, false, qRgba(200, 10, 90, 60)); }, {0xbc5be04be9bbd2eeull, 0xd9674a505b119cf9ull, 0xe709db4f0ef25795ull}},
    };
    return cases;
}

// One running hash is chained over all seven sizes, starting from the FNV-1a offset basis. Each
// size gets a fresh picture, so no case sees another's output.
uint64_t checksumOf(const KernelCase& c, int bits)
{
    uint64_t h = 14695981039346656037ull;
    for (QSize size : kSizes) {
        Picture p = testPicture(size, bits);
        // The kernel changes the picture in place; the hash is taken from whatever it leaves
        // behind, size included.
        c.run(p);
        addToChecksum(h, p);
    }
    return h;
}

class KernelChecksums : public ::testing::Test {
protected:
    // The worker thread setting is put back to 0 after the test, even when an expectation failed.
    void TearDown() override { setWorkerThreads(0); }
};

} // namespace

// 13 cases times 3 depths times 3 thread counts gives 117 checksums. Every thread count must reach
// the same expected value, so splitting the rows into bands cannot change any byte.
TEST_F(KernelChecksums, OutputBytesStayTheSameForAnyThreadCount)
{
    const int depths[] = {8, 24, 32};
    for (const KernelCase& c : kernelCases())
        for (int d = 0; d < 3; ++d)
            for (int threads : {1, 2, 3}) {
                // The thread count is set before checksumOf, so all seven sizes of a case run with
                // it, including 301x203, the one large enough to split.
                setWorkerThreads(threads);
                SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(depths[d]) + " bits, " +
                             std::to_string(threads) + " threads");
                // EXPECT rather than ASSERT, so every mismatching case, depth and thread count is
                // reported in one run.
                EXPECT_EQ(checksumOf(c, depths[d]), c.expected[d]);
            }
}
