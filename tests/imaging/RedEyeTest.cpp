// Red-eye removal: which pixels count as red, what they become, and that nothing outside the
// marked rectangle changes.
#include "PixelFixtures.h"

#include "imaging/RedEye.h"

#include <algorithm>

using pixeltest::Pixel;

namespace {

// The rule written out independently: red dominates when r / max(g, b) > 256 / threshold.
bool referenceRed(Pixel p, int threshold)
{
    // Pixels are laid out blue, green, red, alpha, so index 2 is red and index 3 is alpha.
    const int b = p[0], g = p[1], r = p[2];
    const double strongest = std::max(g, b);
    // Red must be at least 40, so dark shadows stay as they are. A pixel with no green or blue
    // counts at once, which also avoids dividing by zero. With threshold 143 the bound is 256 /
    // 143 ≈ 1.79, so red 200 over max(40, 50) gives 4 and counts. A larger threshold lowers the
    // bound and admits more pixels.
    return r >= 40 && (strongest == 0 || double(r) / strongest > 256.0 / threshold);
}

// Expected result for one pixel. Non-red pixels come back unchanged. Red ones take the eye colour
// plus the mean of green and blue, scaled by lightness / 200, and keep their alpha. With eye blue
// 196, a green of 40 and blue of 50 give shade 45, and lightness 100 gives (196 + 45) * 100 / 200
// = 120.
Pixel reference(Pixel p, const imaging::RedEyeSettings& s)
{
    if (!referenceRed(p, s.threshold))
        return p;
    const int b = p[0], g = p[1];
    const int shade = (g + b) / 2;
    // The eye colour is unpacked in the same blue, green, red order as the pixel, so each channel
    // lines up by index.
    const int eye[3] = {qBlue(s.eyeColour), qGreen(s.eyeColour), qRed(s.eyeColour)};
    return {(eye[0] + shade) * s.lightness / 200, (eye[1] + shade) * s.lightness / 200,
            (eye[2] + shade) * s.lightness / 200, p[3]};
}

// Reds, skin, greys and near-blacks side by side: every row and column differs.
imaging::Picture mixedPicture(int bits = 24)
{
    // Blue runs 0 to 119, green 0 to 139 and red 20 to 255, so some reds fall under the floor of
    // 40. Alpha 90 + x lets the 32-bit case see whether alpha is kept.
    return pixeltest::generate(32, 24, bits, [](int x, int y) -> Pixel {
        return {(x * 7 + y * 3) % 120, (x * 5 + y * 11) % 140, 20 + (x * 13 + y * 17) % 236, 90 + x};
    });
}

// Counts over the whole picture with the library's own isRedEyePixel, which takes red, green and
// blue in that order. The threshold test compares this count with a full-picture removal.
int countRed(const imaging::Picture& p, int threshold)
{
    int n = 0;
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x) {
            const Pixel v = pixeltest::at(p, x, y);
            n += imaging::isRedEyePixel(v[2], v[1], v[0], threshold);
        }
    return n;
}

} // namespace

TEST(RedEye, RecoloursOnlyRedPixelsInsideTheRectangle)
{
    struct Case {
        const char* name;
        QRgb eye;
        int threshold;
        int lightness;
        int bits;
    };
    // Eye colour, threshold and lightness all vary between cases, and the last case runs at 32
    // bits so the kept alpha is checked.
    const Case cases[] = {
        {"black pupil, start values", qRgb(0, 0, 0), 143, 75, 24},
        {"blue, lowest threshold", qRgb(104, 150, 196), 80, 95, 24},
        {"brown, highest threshold", qRgb(18, 10, 7), 180, 100, 24},
        {"green at 32 bits keeps alpha", qRgb(120, 155, 119), 160, 90, 32},
    };
    // Covers x 5 to 24 and y 3 to 17. QRect's right() and bottom() are inclusive, which is why the
    // loops below use <=.
    const QRect area(5, 3, 20, 15);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const imaging::Picture before = mixedPicture(c.bits);
        imaging::Picture after = before;
        const imaging::RedEyeSettings settings{c.eye, c.threshold, c.lightness};
        int expectedChanges = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                expectedChanges += referenceRed(pixeltest::at(before, x, y), c.threshold);
        // removeRedEye returns how many pixels it changed, and that must match the reference count
        // for the rectangle.
        const int changed = imaging::removeRedEye(after, area, settings);
        EXPECT_GT(changed, 0);
        EXPECT_EQ(changed, expectedChanges);
        // Checks every pixel of the 32 by 24 picture, so any change outside the rectangle fails.
        EXPECT_TRUE(pixeltest::matches(after, 32, 24, [&](int x, int y) {
            const Pixel p = pixeltest::at(before, x, y);
            return area.contains(x, y) ? reference(p, settings) : p;
        }));
    }
}

TEST(RedEye, ALargerThresholdTakesMorePixelsAndNeverFewer)
{
    const imaging::Picture before = mixedPicture();
    int previous = -1;
    imaging::Picture previousResult;
    // The bound 256 / threshold falls from 3.2 at 80 to about 1.42 at 180, so each step must
    // change strictly more pixels. previous starts at -1, so the first count only needs to be zero
    // or more.
    for (int threshold : {80, 110, 143, 180}) {
        imaging::Picture after = before;
        const int changed = imaging::removeRedEye(after, before.rect(), {qRgb(0, 0, 0), threshold, 75});
        EXPECT_GT(changed, previous) << threshold;
        // Every pixel the smaller threshold changed is changed the same way by the larger one.
        if (!previousResult.isNull())
            for (int y = 0; y < before.height(); ++y)
                for (int x = 0; x < before.width(); ++x)
                    if (pixeltest::at(previousResult, x, y) != pixeltest::at(before, x, y)) {
                        ASSERT_EQ(pixeltest::at(after, x, y), pixeltest::at(previousResult, x, y)) << x << "," << y;
                    }
        previous = changed;
        previousResult = after;
    }
    // After the loop previous holds the count at 180, which must equal the library's own count
    // over the whole picture.
    EXPECT_EQ(previous, countRed(before, 180));
}

TEST(RedEye, TypicalEyeSkinAndHighlight)
{
    // A red pupil, skin, a white catch light and a dark red shadow below the floor.
    imaging::Picture p(4, 1);
    pixeltest::set(p, 0, 0, {50, 40, 200, 255});
    pixeltest::set(p, 1, 0, {140, 170, 220, 255});
    pixeltest::set(p, 2, 0, {255, 255, 255, 255});
    pixeltest::set(p, 3, 0, {5, 5, 30, 255});
    // Only the pupil counts: 200 / 50 = 4 beats 256 / 180 ≈ 1.42. Skin gives 220 / 170 ≈ 1.29,
    // white gives 1, and the shadow's red of 30 is under 40.
    EXPECT_EQ(imaging::removeRedEye(p, p.rect(), {qRgb(104, 150, 196), 180, 100}), 1);
    EXPECT_EQ(pixeltest::at(p, 0, 0), (Pixel{(196 + 45) / 2, (150 + 45) / 2, (104 + 45) / 2, 255}));
    EXPECT_EQ(pixeltest::at(p, 1, 0), (Pixel{140, 170, 220, 255}));
    EXPECT_EQ(pixeltest::at(p, 2, 0), (Pixel{255, 255, 255, 255}));
    EXPECT_EQ(pixeltest::at(p, 3, 0), (Pixel{5, 5, 30, 255}));
}

TEST(RedEye, EmptyOrOutsideRectanglesGreyPicturesAndOutOfRangeSettings)
{
    const imaging::Picture before = mixedPicture();
    imaging::Picture p = before;
    EXPECT_EQ(imaging::removeRedEye(p, QRect(), {}), 0);
    EXPECT_EQ(imaging::removeRedEye(p, QRect(40, 40, 10, 10), {}), 0);
    EXPECT_EQ(p, before);

    // A rectangle reaching past the corner is clipped to the picture.
    imaging::Picture clipped = before;
    imaging::Picture inside = before;
    // Clipped to the 32 by 24 picture, this rectangle is x 20 to 31 and y 10 to 23, that is 12 by
    // 14, which is the rectangle used on the next line.
    const int n = imaging::removeRedEye(clipped, QRect(20, 10, 100, 100), {});
    EXPECT_EQ(imaging::removeRedEye(inside, QRect(20, 10, 12, 14), {}), n);
    EXPECT_GT(n, 0);
    EXPECT_EQ(clipped, inside);

    imaging::Picture grey(8, 8, 8, qRgb(90, 90, 90));
    // Equal channels give a ratio of 1, so a grey pixel can only count when 256 / threshold falls
    // below 1.
    EXPECT_EQ(imaging::removeRedEye(grey, grey.rect(), {}), 0);

    // Settings beyond their ranges are held inside them rather than overflowing a byte.
    imaging::Picture wild = before, tame = before;
    imaging::removeRedEye(wild, wild.rect(), {qRgb(255, 255, 255), 9999, 500});
    imaging::removeRedEye(tame, tame.rect(), {qRgb(255, 255, 255), 256, 100});
    // The out-of-range threshold and lightness must give exactly what 256 and 100 give. With a
    // white eye, lightness 500 would otherwise push (255 + shade) * 500 / 200 past 255.
    EXPECT_EQ(wild, tame);

    imaging::Picture none;
    // A null picture throws ImagingError even for a rectangle that is not empty.
    EXPECT_THROW(imaging::removeRedEye(none, QRect(0, 0, 1, 1), {}), imaging::ImagingError);
}
