/*
 * Checks how aperture definitions in Gerber text become aperture records with sizes in inches, and
 * how flashes refer to them. Each test passes a small text through GerberTextFile and Read() and
 * inspects the layer that comes back. Simple shapes fill size fields, while most polygons,
 * rectangular holes and macros become custom apertures. Those carry a text made of a name and a
 * row of drawing items, each ended by a star, where later items can clear what earlier ones drew.
 * Apertures and primitives keep the order of the file, so the tests match them by index.
 */
#include "GerberTextFile.h"

#include <cmath>
#include <numbers>
#include <sstream>

namespace camvyro {
namespace {

using testing::GerberTextFile;

// Fields not set here keep their defaults, so comparing whole records also catches a reader that
// fills in a field it should leave alone.
ApertureRecord Aperture(int32_t dcode, ApertureShapeType shape) {
    ApertureRecord record;
    record.DCode = dcode;
    record.ShapeType = shape;
    return record;
}

TEST(GerberApertures, StandardShapesFlashWithTheirSizesInInches) {
    struct Case {
        const char* definition;
        ApertureRecord expected;
    };
    std::vector<Case> cases;
    // The D-code follows from the number of cases so far: the first gets 10, the eighth 17. This
    // ties case i to aperture i and flash i, so a new case needs no numbering by hand.
    auto add = [&](const char* definition, ApertureShapeType shape, auto fill) {
        ApertureRecord record = Aperture(static_cast<int32_t>(10 + cases.size()), shape);
        fill(record);
        cases.push_back({definition, record});
    };
    add("C,0.050", ApertureShapeType::Round, [](ApertureRecord& r) { r.Diameter = 0.05; });
    // A second number after a circle's diameter is a round hole, which makes the shape a donut.
    // Rectangles and oblongs with a hole keep their shape and only gain an inner diameter.
    add("C,0.060X0.020", ApertureShapeType::Donut, [](ApertureRecord& r) {
        r.OuterDiameter = 0.06;
        r.InnerDiameter = 0.02;
    });
    add("R,0.040X0.030", ApertureShapeType::Rectangle, [](ApertureRecord& r) {
        r.Width = 0.04;
        r.Height = 0.03;
    });
    add("R,0.040X0.030X0.010", ApertureShapeType::Rectangle, [](ApertureRecord& r) {
        r.Width = 0.04;
        r.Height = 0.03;
        r.InnerDiameter = 0.01;
    });
    add("O,0.080X0.040", ApertureShapeType::Oblong, [](ApertureRecord& r) {
        r.Width = 0.08;
        r.Height = 0.04;
    });
    add("O,0.080X0.040X0.020", ApertureShapeType::Oblong, [](ApertureRecord& r) {
        r.Width = 0.08;
        r.Height = 0.04;
        r.InnerDiameter = 0.02;
    });
    // The engine's octagon is measured across the flats.
    const double flats = 0.1 * std::cos(std::numbers::pi / 8);
    // Gerber gives the diameter across the corners, so 0.1 becomes 0.1 x cos 22.5 degrees, about
    // 0.0924. An octagon repeats every 45 degrees, so the -22.5 in the next case describes the
    // same outline.
    add("P,0.100X8X22.5", ApertureShapeType::Octagon, [&](ApertureRecord& r) { r.Width = r.Height = flats; });
    add("P,0.100X8X-22.5X0.030", ApertureShapeType::Octagon, [&](ApertureRecord& r) {
        r.Width = r.Height = flats;
        r.InnerDiameter = 0.03;
    });

    std::string text = "%FSLAX24Y24*%\n%MOIN*%\n";
    for (const Case& c : cases) text += "%ADD" + std::to_string(c.expected.DCode) + c.definition + "*%\n";
    // The format has four decimals, so case 0 is flashed at X10000, which is 1 inch, and the
    // eighth at X80000, 8 inches. Y20000 is 2 inches throughout.
    for (size_t i = 0; i < cases.size(); ++i)
        text += "D" + std::to_string(cases[i].expected.DCode) + "*\nX" + std::to_string(10000 * (i + 1)) +
                "Y20000D03*\n";
    text += "M02*\n";
    const LayerRecord layer = GerberTextFile("flashes.gbr", text).Read();

    EXPECT_EQ(layer.FileName, "flashes.gbr");
    EXPECT_EQ(layer.Kind, LayerFileKind::Gerber);
    EXPECT_EQ(layer.Units, FileUnits::Inch);
    EXPECT_EQ(layer.Format.IntegerDigitsX, 2);
    EXPECT_EQ(layer.Format.DecimalDigitsY, 4);
    EXPECT_EQ(layer.Format.Zeros, ZeroOmission::Leading);
    EXPECT_FALSE(layer.Format.Incremental);
    ASSERT_EQ(layer.Apertures.size(), cases.size());
    ASSERT_EQ(layer.Primitives.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].definition);
        EXPECT_EQ(layer.Apertures[i], cases[i].expected);
        PrimitiveRecord flash;
        flash.Kind = PrimitiveKind::Flash;
        flash.DCode = cases[i].expected.DCode;
        flash.X = static_cast<double>(i + 1);
        flash.Y = 2.0;
        EXPECT_EQ(layer.Primitives[i], flash);
    }
}

// The numbers of the engine items of a custom text, one list per item ("NAME*" skipped).
std::vector<std::vector<double>> CustomItems(const std::string& text) {
    std::vector<std::vector<double>> items;
    // Cutting after the first star removes the name. The star that ends the last item adds no
    // empty one, since getline then finds the stream at its end: "CIRCLE*1,1,0.1,0,0*" gives one
    // list of five numbers.
    std::istringstream stream(text.substr(text.find('*') + 1));
    for (std::string item; std::getline(stream, item, '*');) {
        std::vector<double>& fields = items.emplace_back();
        std::istringstream numbers(item);
        for (std::string field; std::getline(numbers, field, ',');) fields.push_back(std::stod(field));
    }
    return items;
}

TEST(GerberApertures, PolygonsOfEveryVertexCountKeepDiameterRotationAndHole) {
    struct Case {
        int vertices;
        double rotation, hole;
    };
    std::vector<Case> cases;
    // The rotation changes with the vertex count: 22.5 degrees for 3, 60 for 8. For an octagon 60
    // is the same as 15, not 22.5, so this one stays custom too.
    for (int n = 3; n <= 12; ++n) cases.push_back({n, n * 7.5, 0});
    cases.push_back({8, 0, 0});      // vertices on the axes: not the engine's octagon
    cases.push_back({12, 15, 0.03}); // the longest outline, with a hole
    cases.push_back({5, 0, 0.02});
    std::string text = "%FSLAX24Y24*%\n%MOMM*%\n";
    // The file is in millimetres: 2.54 is the 0.1 inch diameter expected below, and a hole of 0.03
    // inch is written as 0.762.
    for (size_t i = 0; i < cases.size(); ++i)
        text += "%ADD" + std::to_string(10 + i) + "P,2.54X" + std::to_string(cases[i].vertices) + "X" +
                std::to_string(cases[i].rotation) +
                (cases[i].hole > 0 ? "X" + std::to_string(cases[i].hole * 25.4) : "") + "*%\nD" +
                std::to_string(10 + i) + "*\nX0Y0D03*\n";
    const LayerRecord layer = GerberTextFile("polygons.gbr", text + "M02*\n").Read();
    ASSERT_EQ(layer.Apertures.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const ApertureRecord& a = layer.Apertures[i];
        SCOPED_TRACE(std::to_string(c.vertices) + " vertices at " + std::to_string(c.rotation));
        EXPECT_EQ(a.ShapeType, ApertureShapeType::Custom);
        EXPECT_EQ(a.MacroName, "POLYGON");
        EXPECT_DOUBLE_EQ(a.CustomXSize, 0.1);
        const std::vector<std::vector<double>> items = CustomItems(a.CustomText);
        ASSERT_EQ(items.size(), c.hole > 0 ? 2u : 1u) << a.CustomText;
        const std::vector<double>& outline = items[0];
        // Three numbers lead the outline and each vertex adds an x and y pair, so 12 vertices make
        // 27 numbers. The assertion protects the indexing in the loop.
        ASSERT_EQ(outline.size(), 3u + 2 * c.vertices);
        EXPECT_EQ(outline[1], 1);
        for (int k = 0; k < c.vertices; ++k) {
            // Vertex 0 lies at the rotation angle and the others follow counterclockwise in equal
            // steps, on a radius of 0.05 inch. The tolerance leaves room for coordinates rounded
            // to six decimals in the text.
            const double angle = (c.rotation + 360.0 * k / c.vertices) * std::numbers::pi / 180;
            EXPECT_NEAR(outline[3 + 2 * k], 0.05 * std::cos(angle), 1e-6) << "vertex " << k;
            EXPECT_NEAR(outline[4 + 2 * k], 0.05 * std::sin(angle), 1e-6) << "vertex " << k;
        }
        if (c.hole > 0) {
            // The hole is a circle item whose second number is 0, so it clears. It must follow the
            // outline, or there would be nothing yet to cut it from.
            EXPECT_EQ(items[1], (std::vector<double>{1, 0, c.hole, 0, 0}));
        }
        // The writer takes at most 255 characters of the items.
        EXPECT_LE(a.CustomText.size() - a.CustomText.find('*') - 1, 255u);
    }
}

TEST(GerberApertures, RectangularHolesMakeCustomOutlines) {
    const LayerRecord layer =
        GerberTextFile("holes.gbr", "%FSLAX24Y24*%\n%MOIN*%\n"
                                    "%ADD10C,0.1X0.04X0.02*%\n"
                                    "%ADD11R,0.1X0.06X0.04X0.02*%\n"
                                    "%ADD12O,0.1X0.06X0.04X0.02*%\n"
                                    "D10*\nX0Y0D03*\nD11*\nX0Y0D03*\nD12*\nX0Y0D03*\nM02*\n")
            .Read();
    ASSERT_EQ(layer.Apertures.size(), 3u);
    EXPECT_EQ(layer.Apertures[0].CustomText, "CIRCLE*1,1,0.1,0,0*3,0,0.02,-0.02,0,0.02,0*");
    // The body is a line as wide as the rectangle is high, 0.06, running over its full width from
    // -0.05 to 0.05.
    EXPECT_EQ(layer.Apertures[1].CustomText, "RECTANGLE*3,1,0.06,-0.05,0,0.05,0*3,0,0.02,-0.02,0,0.02,0*");
    // The straight part is 0.1 - 0.06 = 0.04 long, from -0.02 to 0.02, and a circle of 0.06 at
    // each end brings the total back to 0.1.
    EXPECT_EQ(layer.Apertures[2].CustomText,
              "OBROUND*3,1,0.06,-0.02,0,0.02,0*1,1,0.06,-0.02,0*1,1,0.06,0.02,0*3,0,0.02,-0.02,0,0.02,0*");
    for (const ApertureRecord& a : layer.Apertures) {
        EXPECT_EQ(a.ShapeType, ApertureShapeType::Custom);
        EXPECT_DOUBLE_EQ(a.CustomXSize, 0.1);
        EXPECT_DOUBLE_EQ(a.CustomYSize, a.DCode == 10 ? 0.1 : 0.06);
    }
}

// Millimetre macros, so the evaluated primitives also show the conversion to inches.
constexpr const char* kMacroGerber = R"(%FSLAX24Y24*%
%MOMM*%
%AMTHERM*
7,0,0,$1,$2,0.254,45*%
%AMBOX*
1,1,$1,0,0*
21,1,$1,$2,0,0,0*%
%ADD10THERM,2.54X1.27*%
%ADD11BOX,1.27X0.635*%
D10*
X0Y0D03*
D11*
X254000Y0D03*
M02*
)";

// The failed assertion on the count leaves only this helper, not the test that called it, but it
// does keep the loop from reading past the shorter list.
void ExpectPrimitiveNear(const MacroPrimitive& actual, const MacroPrimitive& expected) {
    EXPECT_EQ(actual.Code, expected.Code);
    ASSERT_EQ(actual.Parameters.size(), expected.Parameters.size());
    for (size_t i = 0; i < expected.Parameters.size(); ++i)
        EXPECT_NEAR(actual.Parameters[i], expected.Parameters[i], 1e-8) << "parameter " << i;
}

TEST(GerberApertures, MacroIsCustomWithItsNameAndEvaluatedPrimitives) {
    const LayerRecord layer = GerberTextFile("macro.gbr", kMacroGerber).Read();
    ASSERT_EQ(layer.Apertures.size(), 2u);

    const ApertureRecord& therm = layer.Apertures[0];
    EXPECT_EQ(therm.DCode, 10);
    EXPECT_EQ(therm.ShapeType, ApertureShapeType::Custom);
    EXPECT_EQ(therm.MacroName, "THERM");
    ASSERT_EQ(therm.MacroPrimitives.size(), 1u);
    // The lengths 2.54, 1.27 and 0.254 mm are converted to 0.1, 0.05 and 0.01 inch, while the
    // angle of 45 is not a length and must stay as it is. The same holds for the exposure flag in
    // the box's primitives.
    ExpectPrimitiveNear(therm.MacroPrimitives[0], {7, {0, 0, 0.1, 0.05, 0.01, 45}});
    // The ring, its hole cleared, and the two gaps cleared along the rotated axes.
    EXPECT_EQ(therm.CustomText, "THERM*1,1,0.1,0,0*1,0,0.05,0,0*"
                                "3,0,0.01,-0.035355,-0.035355,0.035355,0.035355*"
                                "3,0,0.01,0.035355,-0.035355,-0.035355,0.035355*");

    const ApertureRecord& box = layer.Apertures[1];
    EXPECT_EQ(box.MacroName, "BOX");
    ASSERT_EQ(box.MacroPrimitives.size(), 2u);
    ExpectPrimitiveNear(box.MacroPrimitives[0], {1, {1, 0.05, 0, 0}});
    ExpectPrimitiveNear(box.MacroPrimitives[1], {21, {1, 0.05, 0.025, 0, 0, 0}});
    EXPECT_EQ(box.CustomText, "BOX*1,1,0.05,0,0*3,1,0.025,-0.025,0,0.025,0*");

    ASSERT_EQ(layer.Primitives.size(), 2u);
    // Flashes of macro apertures have a kind of their own, unlike the plain Flash that the
    // standard shapes give.
    EXPECT_EQ(layer.Primitives[0].Kind, PrimitiveKind::CustomFlash);
    EXPECT_EQ(layer.Primitives[0].DCode, 10);
    EXPECT_EQ(layer.Primitives[1].Kind, PrimitiveKind::CustomFlash);
    // X254000 with four decimals is 25.4 mm, exactly one inch; the tolerance covers the division.
    EXPECT_NEAR(layer.Primitives[1].X, 1.0, 1e-12);
}

} // namespace
} // namespace camvyro
