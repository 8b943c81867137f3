/*
 * Tests SizeCalculator, which holds a width and height in pixels and can keep their ratio. It
 * shows them as centimetres, millimetres or inches at a resolution, and accept() refuses sizes
 * above 25 million pixels. Pixels stay the reference: typed lengths turn into pixels only on a
 * unit change or on accept(). Each test sets the lock, calls start() with the current size, then
 * uses setters or a fixed format, and reads width(), height(), the lengths or accept().
 */
#include "editor/SizeCalculator.h"

#include <gtest/gtest.h>

using editor::SizeCalculator;
using editor::SizeUnit;

namespace {

SizeCalculator started(int w, int h, bool lock = true)
{
    SizeCalculator calc;
    // The lock is set before start() so that the first size already follows it.
    calc.setKeepProportion(lock);
    calc.start(w, h);
    return calc;
}

struct LockCase {
    int startW, startH;
    bool setWidth;  // else set height
    int value;
    int expectW, expectH;
};

class SizeLock : public ::testing::TestWithParam<LockCase> {};

// In the table, halves round to even: 2.5 becomes 2 and 3.5 becomes 4. Setting width 100 on
// 20000x10 gives 0.05, which is held at 1. A width of 30000 on 100x100 is held at 20000, and the
// locked height follows.
TEST_P(SizeLock, OtherSideFollowsRoundedHalfToEven)
{
    const LockCase c = GetParam();
    SizeCalculator calc = started(c.startW, c.startH);
    if (c.setWidth)
        calc.setWidth(c.value);
    else
        calc.setHeight(c.value);
    EXPECT_EQ(calc.width(), c.expectW);
    EXPECT_EQ(calc.height(), c.expectH);
}

INSTANTIATE_TEST_SUITE_P(Cases, SizeLock,
                         ::testing::Values(LockCase{4000, 3000, true, 2000, 2000, 1500},
                                           LockCase{4000, 3000, false, 1500, 2000, 1500},
                                           LockCase{4, 2, true, 5, 5, 2},    // 2.5 -> 2
                                           LockCase{4, 2, true, 7, 7, 4},    // 3.5 -> 4
                                           LockCase{2, 4, false, 5, 2, 5},   // 2.5 -> 2
                                           LockCase{20000, 10, true, 100, 100, 1}, // never 0
                                           LockCase{100, 100, true, 30000, 20000, 20000}));

TEST(SizeCalculator, WithoutLockOnlyTheNamedSideChanges)
{
    SizeCalculator calc = started(4000, 3000, false);
    calc.setWidth(2000);
    EXPECT_EQ(calc.height(), 3000);
    calc.setHeight(100);
    EXPECT_EQ(calc.width(), 2000);
}

TEST(SizeCalculator, LimitIsTwentyFiveMillionPixels)
{
    struct Case { int w, h; bool accepted; };
    // The limit itself is accepted: 5000 * 5000 and 20000 * 1250 both make exactly 25,000,000. One
    // more row or column is refused.
    for (const Case c : {Case{5000, 5000, true}, Case{5001, 5000, false}, Case{20000, 1250, true},
                         Case{20000, 1251, false}}) {
        SizeCalculator calc = started(c.w, c.h, false);
        const auto size = calc.accept();
        EXPECT_EQ(size.has_value(), c.accepted) << c.w << " x " << c.h;
        if (size)
            EXPECT_EQ(*size, QSize(c.w, c.h));
    }
}

TEST(SizeCalculator, LimitCountsLengthsAfterConversion)
{
    // 5000 x 5000 pixels are shown as centimetres; the typed width makes 6000 x 6000.
    SizeCalculator calc = started(5000, 5000);
    calc.setUnit(SizeUnit::Centimetre);
    // At 300 dpi, 50.8 cm becomes 6000 pixels. The lock makes that 6000x6000, or 36 million
    // pixels, so it is refused, yet the converted width stays set.
    calc.setLengthWidth(6000 / 300.0 * 2.54);
    EXPECT_FALSE(calc.accept().has_value());
    EXPECT_EQ(calc.width(), 6000);
}

TEST(SizeCalculator, UnitChangesKeepThePixelsAsReference)
{
    SizeCalculator calc = started(4000, 3000);
    ASSERT_EQ(calc.dpi(), 300);
    // At start the hidden length fields show centimetres.
    EXPECT_DOUBLE_EQ(calc.lengthWidth(), 33.87);

    calc.setUnit(SizeUnit::Millimetre);
    EXPECT_DOUBLE_EQ(calc.lengthWidth(), 338.67);
    EXPECT_DOUBLE_EQ(calc.lengthHeight(), 254.0);
    calc.setUnit(SizeUnit::Pixel);
    EXPECT_EQ(calc.width(), 4000);
    EXPECT_EQ(calc.height(), 3000);
    calc.setUnit(SizeUnit::Inch);
    EXPECT_DOUBLE_EQ(calc.lengthWidth(), 13.33);  // pixels / dpi, not ten times that
    EXPECT_DOUBLE_EQ(calc.lengthHeight(), 10.0);
    calc.setUnit(SizeUnit::Pixel);
    // The shown length is what converts back: 13.33 * 300 = 3999, and 9.99... gives 2999 the same
    // way.
    EXPECT_EQ(calc.width(), 3999);  // 13.33 inch at 300 dpi
    EXPECT_EQ(calc.height(), 2999);
}

TEST(SizeCalculator, TypedLengthsFollowTheLockAndBecomePixels)
{
    SizeCalculator calc = started(4000, 3000);
    calc.setUnit(SizeUnit::Centimetre);
    calc.setLengthWidth(10);
    EXPECT_DOUBLE_EQ(calc.lengthHeight(), 7.5);
    EXPECT_EQ(calc.width(), 4000);  // pixels follow only on conversion
    const auto size = calc.accept();
    ASSERT_TRUE(size);
    EXPECT_EQ(*size, QSize(1181, 886));  // round(10 / 2.54 * 300), round(1181 * 0.75)

    // A typed length survives a change to another length unit.
    SizeCalculator typed = started(4000, 3000, false);
    typed.setUnit(SizeUnit::Centimetre);
    typed.setLengthWidth(10);
    typed.setLengthHeight(5);
    typed.setUnit(SizeUnit::Millimetre);
    // A typed 10 cm and 5 cm are converted to 100 mm and 50 mm, not worked out again from the
    // pixels.
    EXPECT_DOUBLE_EQ(typed.lengthWidth(), 100.0);
    EXPECT_DOUBLE_EQ(typed.lengthHeight(), 50.0);
}

TEST(SizeCalculator, ResolutionChangeKeepsLengths)
{
    SizeCalculator calc = started(3000, 1500);
    calc.setUnit(SizeUnit::Inch);
    EXPECT_DOUBLE_EQ(calc.lengthWidth(), 10.0);
    calc.setDpi(150);
    // A change of resolution keeps 10 inches. The pixels become 10 * 150 = 1500 and 5 * 150 = 750.
    EXPECT_DOUBLE_EQ(calc.lengthWidth(), 10.0);
    EXPECT_EQ(calc.width(), 1500);
    EXPECT_EQ(calc.height(), 750);
}

struct FormatCase {
    const char* name;
    bool portrait;
    int w, h;
    SizeUnit unit;
};

class FixedFormats : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FixedFormats, GiveTheListedPixels)
{
    const FormatCase c = GetParam();
    const auto formats = editor::fixedFormats();
    int index = -1;
    // The format is found by its name; if a name occurred twice, the last match would win.
    for (std::size_t i = 0; i < formats.size(); ++i)
        if (QString::fromUtf8(formats[i].name) == QLatin1String(c.name))
            index = int(i);
    ASSERT_GE(index, 0) << c.name;

    SizeCalculator calc = started(1024, 768, true);  // the lock must not bend a format
    calc.applyFixedFormat(index, c.portrait);
    EXPECT_EQ(calc.unit(), c.unit);
    const auto size = calc.accept();
    ASSERT_TRUE(size);
    EXPECT_EQ(*size, QSize(c.w, c.h)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FixedFormats,
    ::testing::Values(FormatCase{"A4", true, 1240, 1754, SizeUnit::Millimetre},
                      FormatCase{"A4", false, 1754, 1240, SizeUnit::Millimetre},
                      FormatCase{"A5", true, 874, 1240, SizeUnit::Millimetre},
                      FormatCase{"A5", false, 1240, 874, SizeUnit::Millimetre},
                      FormatCase{"Letter (US Standard Letter)", true, 1275, 1650, SizeUnit::Inch},
                      FormatCase{"Letter (US Standard Letter)", false, 1650, 1275, SizeUnit::Inch},
                      FormatCase{"1280 x 1024 Pixel", true, 1024, 1280, SizeUnit::Pixel},
                      FormatCase{"800 x 600 Pixel", false, 800, 600, SizeUnit::Pixel}));

TEST(SizeCalculator, PixelFormatShowsCentimetresAndSetsItsRatio)
{
    SizeCalculator calc = started(1000, 1000, false);
    // The format is picked by index 6. Its width is shown as 800 / 300 * 2.54 = 6.773 cm, rounded
    // to 6.77.
    calc.applyFixedFormat(6, false);  // "800 x 600 Pixel"
    EXPECT_DOUBLE_EQ(calc.lengthWidth(), 6.77);  // 800 / 300 * 2.54
    // The format sets a 4:3 ratio. Turning the lock on afterwards makes a width of 400 give a
    // height of 300.
    calc.setKeepProportion(true);
    calc.setWidth(400);
    EXPECT_EQ(calc.height(), 300);
}

} // namespace
