// The radial stretch window's slider rules: "R=G=B" and automatic d.

#include "expert/RadialSliders.h"

#include <gtest/gtest.h>

TEST(RadialSliders, FollowTheOptions)
{
    expert::RadialSliders s;
    s.moved(0, 500); // red a
    EXPECT_EQ(s.positions[3], 500);  // red d automatic
    EXPECT_EQ(s.positions[4], 500);  // green a follows
    EXPECT_EQ(s.positions[11], 500); // blue d automatic too
    EXPECT_EQ(s.parameters().blue, (fx::RadialCoefficients{0.5, 0, 0, 0.5}));

    // d limited to the slider range.
    s.moved(1, 1000);
    s.moved(2, 1000);
    EXPECT_EQ(s.positions[3], -1000);

    // Own channels: only red changes, green and blue keep theirs.
    expert::RadialSliders own;
    own.sameForAll = false;
    own.moved(0, 200);
    EXPECT_EQ(own.parameters().red, (fx::RadialCoefficients{0.2, 0, 0, 0.8}));
    EXPECT_EQ(own.parameters().green, (fx::RadialCoefficients{0, 0, 0, 1}));

    // Without automatic d, "R=G=B" copies d as well and d stays where it is put.
    expert::RadialSliders manual;
    manual.automaticD = false;
    manual.moved(3, 900);
    manual.moved(0, 300);
    EXPECT_EQ(manual.positions[3], 900);
    EXPECT_EQ(manual.positions[7], 900);
    EXPECT_EQ(manual.positions[8], 300);
}
