/*
 * Checks the table of crop buttons and the parser for a typed ratio. Every fixed format gives its
 * width-to-height ratio when horizontal and the inverse when vertical; formats without a fixed
 * ratio give -1 both ways and have no orientation. The parser accepts digits with at most one
 * comma or point and surrounding spaces, and refuses everything else, including zero.
 */
#include "editor/CropFormats.h"

#include <gtest/gtest.h>

namespace {

using editor::CropFormat;
using editor::CropOrientation;

TEST(CropFormats, RatioOfEveryButtonInBothOrientations)
{
    struct Row {
        CropFormat format;
        double horizontal;
        double vertical;
    };
    const Row rows[] = {
        {CropFormat::Format9x13, 13.0 / 9, 9.0 / 13},   {CropFormat::Format10x15, 1.5, 2.0 / 3},
        {CropFormat::Format13x18, 18.0 / 13, 13.0 / 18}, {CropFormat::Format20x30, 1.5, 2.0 / 3},
        {CropFormat::Format2x3Inch, 1.5, 2.0 / 3},       {CropFormat::Format4x6Inch, 1.5, 2.0 / 3},
        {CropFormat::Format5x7Inch, 1.4, 5.0 / 7},       {CropFormat::Square, 1.0, 1.0},
        {CropFormat::Wide16x9, 16.0 / 9, 0.5625},        {CropFormat::Free, -1, -1},
        {CropFormat::Other, -1, -1},                     {CropFormat::Perspective, -1, -1},
    };
    // One row per format, so a new format fails here until it is added to the table.
    ASSERT_EQ(std::size(rows), std::size_t(editor::kCropFormatCount));
    for (const Row& r : rows) {
        EXPECT_NEAR(editor::cropFormatRatio(r.format, CropOrientation::Horizontal), r.horizontal, 1e-12) << int(r.format);
        EXPECT_NEAR(editor::cropFormatRatio(r.format, CropOrientation::Vertical), r.vertical, 1e-12) << int(r.format);
        // Exactly the formats with a positive ratio offer an orientation.
        EXPECT_EQ(editor::cropFormatHasOrientation(r.format), r.horizontal > 0) << int(r.format);
    }
}

TEST(CropFormats, TypedRatioTakesCommaOrPointAndNothingElse)
{
    const std::pair<const char*, double> good[] = {
        {"0,5", 0.5}, {"0.5", 0.5}, {"1,25", 1.25}, {" 2 ", 2.0}, {"3.", 3.0}, {",75", 0.75}, {"16", 16.0},
    };
    for (const auto& [text, value] : good) {
        const auto r = editor::parseTypedRatio(QString::fromUtf8(text));
        ASSERT_TRUE(r.has_value()) << text;
        EXPECT_DOUBLE_EQ(*r, value) << text;
    }
    // A colon, a sign, letters, exponents, two separators, nothing, and zero (no frame can have
    // that ratio) are all refused.
    for (const char* text : {"4:3", "-1", "+1", "1e3", "abc", "1,2,3", "1.2.3", "", "   ", "0", "0,0", ",", "١"})
        EXPECT_FALSE(editor::parseTypedRatio(QString::fromUtf8(text)).has_value()) << text;
}

} // namespace
