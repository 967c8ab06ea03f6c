// Macro primitives in the engine's custom-aperture items: each maps to the same shape.
#include "platform/camvyro/gerber/CustomItems.h"

#include <gtest/gtest.h>

using namespace camvyro;

namespace {

struct TItemCase {
    const char* what;
    // The primitive's code, then its parameters in the order a macro gives them, lengths in the
    // file's units.
    MacroPrimitive primitive;
    // The expected text: each item ends in "*", and an empty string means that nothing is drawn.
    // Items begin with 1 for a circle, 3 for a line and 0 for an outline, followed by the
    // exposure.
    const char* items;
};

// Rotation is worked into the points: the vector line's end (0.1, 0) turned by 90 degrees becomes
// (0, 0.1). The moire takes 2 * (0.1 + 0.2) off the diameter for each ring, so 1.0 is followed by
// 0.4, and -0.2 ends it before the allowed five rings.
const TItemCase kItemCases[] = {
    {"circle", {1, {1, 0.05, 0.1, -0.2}}, "1,1,0.05,0.1,-0.2*"},
    {"clear circle", {1, {0, 0.05, 0, 0}}, "1,0,0.05,0,0*"},
    {"vector line rotated a quarter turn", {20, {1, 0.01, 0, 0, 0.1, 0, 90}}, "3,1,0.01,0,0,0,0.1*"},
    {"centre line along its width", {21, {1, 0.2, 0.1, 0, 0, 0}}, "3,1,0.1,-0.1,0,0.1,0*"},
    {"lower-left line", {22, {1, 0.2, 0.1, 0, 0, 0}}, "3,1,0.1,0,0.05,0.2,0.05*"},
    {"closed outline drops its repeated point",
     {4, {1, 3, 0, 0, 0.5, 0, 0.5, 0.5, 0, 0, 0}},
     "0,1,3,0,0,0.5,0,0.5,0.5*"},
    {"open outline keeps every point", {4, {1, 2, 0, 0, 1, 0, 1, 1, 0}}, "0,1,3,0,0,1,0,1,1*"},
    {"square polygon", {5, {1, 4, 0, 0, 2, 0}}, "0,1,4,1,0,0,1,-1,0,0,-1*"},
    {"moire: rings until the diameter is used up, then the cross-hair",
     {6, {0, 0, 1.0, 0.1, 0.2, 5, 0.01, 1.2, 0}},
     "1,1,1,0,0*1,0,0.8,0,0*1,1,0.4,0,0*1,0,0.2,0,0*"
     "3,1,0.01,-0.6,0,0.6,0*3,1,0.01,0,-0.6,0,0.6*"},
    {"thermal: ring, hole and both gaps",
     {7, {0, 0, 1.0, 0.6, 0.1, 0}},
     "1,1,1,0,0*1,0,0.6,0,0*3,0,0.1,-0.5,0,0.5,0*3,0,0.1,0,-0.5,0,0.5*"},
    {"thermal without hole or gap is a disc", {7, {0, 0, 1.0, 0, 0, 0}}, "1,1,1,0,0*"},
    {"polygon with too few vertices draws nothing", {5, {1, 2, 0, 0, 1, 0}}, ""},
    {"outline with a huge point count draws nothing", {4, {1, 1e12, 0, 0}}, ""},
    {"unknown primitive", {3, {1, 2, 3}}, ""},
};

TEST(CustomItems, EachMacroPrimitiveBecomesTheItemsOfTheSameShape) {
    for (const TItemCase& c : kItemCases) EXPECT_EQ(CustomItemsOf({c.primitive}), c.items) << c.what;
}

// The order matters because a clear item erases what was drawn before it: the 0.05 circle cuts a
// hole in the 0.1 disc that precedes it.
TEST(CustomItems, PrimitivesFollowOneAnotherInTheirOrder) {
    EXPECT_EQ(CustomItemsOf({{1, {1, 0.1, 0, 0}}, {1, {0, 0.05, 0, 0}}}), "1,1,0.1,0,0*1,0,0.05,0,0*");
}

} // namespace
