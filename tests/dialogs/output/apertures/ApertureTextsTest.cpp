// The parameter hints of the aperture grid, read back from the cell text.
#include "dialogs/output/apertures/ApertureTexts.h"
#include "camdata/ApertureShapes.h"

#include <gtest/gtest.h>

namespace {

using namespace dialogs;

// Runs ParamsHint over one table of shape, parameter text and expected hint, with "mm" as the
// unit. A text that does not parse gives an empty hint, while a shape without numeric parameters
// gives "No Parameters".
TEST(ApertureTexts, ParameterHintsNameTheValuesOfEachShape) {
    struct Case {
        int32_t shape;
        const char *params, *hint;
    };
    // The corner number is a bit mask: UpperLeft 1, UpperRight 2, LowerLeft 4, LowerRight 8. So 6
    // names UpperRight and LowerLeft, 0 reads None, and 16, which has none of these bits, reads
    // Unknown. Lengths show one decimal: 2.54 becomes 2.5.
    const Case cases[] = {
        {kShapeOctagon, "2.54", "Corner Width: 2.5 mm"},
        {kShapeOctagon, "wide", ""},
        {kShapeRectangleRounded, "1.0,6", "Corner Radius: 1.0 mm\n\rRounded Corners: UpperRight+LowerLeft"},
        {kShapeRectangleChamfered, "1.0,0", "Corner Width: 1.0 mm\n\rChamfered Corners: None"},
        {kShapeRectangleChamfered, "1.0,15",
         "Corner Width: 1.0 mm\n\rChamfered Corners: UpperLeft+UpperRight+LowerLeft+LowerRight"},
        {kShapeRectangleRounded, "1.0,16", "Corner Radius: 1.0 mm\n\rRounded Corners: Unknown"},
        {kShapeThermalRectangle, "45,4,0.5,0.3",
         "Spoke Angle: 45.0\n\rNumber Of Spokes: 4\n\rSpokes Gap: 0.5 mm\n\rAir Gap: 0.3 mm"},
        {kShapeMoire, "1,2,3,4",
         "Ring Width: 1.0 mm\n\rRing Gap: 2.0 mm\n\rNumber Of Rings: 3\n\rLine Width: 4.0 mm"},
        {kShapeCustom, "PAD1", "No Parameters"},
        {kShapeRound, "", "No Parameters"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.params);
        EXPECT_EQ(ParamsHint(c.shape, c.params, "mm"), c.hint);
    }
}

} // namespace
