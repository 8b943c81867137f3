// Series are listed as a file manager lists them.

#include "editor/NaturalOrder.h"

#include <gtest/gtest.h>

namespace {

TEST(NaturalOrder, LettersWithoutCaseAndNumbersByValue)
{
    // Expected order: "9" before "10" by value. Names equal except for case, or for leading zeros
    // ("a.JPG"/"a.jpg", "IMG_002"/"IMG_2"), still get a fixed order.
    QStringList names{"Samsung.jpg", "IMG_10.jpg", "chelsea.png", "IMG_2.jpg", "img_3.jpg", "10.jpg",
                      "9.jpg", "IMG_002.jpg", "a.JPG", "a.jpg"};
    editor::sortNaturally(names);
    EXPECT_EQ(names, QStringList({"9.jpg", "10.jpg", "a.JPG", "a.jpg", "chelsea.png", "IMG_002.jpg", "IMG_2.jpg",
                                  "img_3.jpg", "IMG_10.jpg", "Samsung.jpg"}));
}

TEST(NaturalOrder, IsATotalOrder)
{
    // The list includes the empty string and a 20-digit number, which is too large for a 64-bit
    // integer.
    const QStringList names{"x1", "x01", "X1", "x", "x10a", "x10", "x9z", "", "99999999999999999999"};
    for (const QString& a : names)
        for (const QString& b : names) {
            // A comparison gives zero only for identical strings, so "x1", "x01" and "X1" are all
            // ordered apart.
            EXPECT_EQ(editor::naturalCompare(a, b) == 0, a == b) << a.toStdString() << " " << b.toStdString();
            // Swapping the arguments must swap the sign, for every pair in the list.
            EXPECT_EQ(editor::naturalCompare(a, b) < 0, editor::naturalCompare(b, a) > 0);
        }
}

} // namespace
