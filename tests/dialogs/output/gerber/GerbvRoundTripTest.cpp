// Real layers through the engine and the writer, judged by gerbv: it must read every output
// file without an error or an undefined D-code, and draw it as it draws the original.
#include "tests/dialogs/output/ExportEngine.h"

#include "fixtures/GerbvPictures.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

using namespace dialogs;
using namespace gerbv_pictures;

namespace {

struct TLayerCase {
    const char* file;
    // Dark and clear parts are composite sub-layers: written one file each in mode 0.
    bool composite = false;
};

void PrintTo(const TLayerCase& c, std::ostream* out) {
    *out << c.file;
}

struct TDocumentKind {
    const char* name;
    int32_t Units, Lead, Trail, Zero;
};

// Mode 0 writes each composite sub-layer to a file of its own: the first file of a layer with
// clear parts holds its dark part only, so its agreement is reported, not required.
const TLayerCase kLayers[] = {
    {"board-a/l0.grb"},
    {"large/front.gbr"},
    {"board-a/l1.grb"},
    {"board-a/gnd.grb"},
    {"board-a/pow.grb"},
    {"board-a/stp0.grb"},
    {"board-b/componentmask.grb"},
    {"board-b/componentsilk.grb"},
    {"board-b/group1.grb"},
    {"board-b/group2.grb"},
    {"board-b/plated-drill.grb"},
    {"features/thermal.gp1"},
    {"features/exposure.grb"},
    {"features/arcs.grb", true},
    {"features/macro-full.grb"},
    {"features/macro-test.gbx"},
    {"features/polarity.gbr", true},
    {"features/step-repeat.gbx"},
};

// One case per layer, so that the layers are spread over the test jobs.
class GerbvRoundTrip : public ExportEngineTest, public ::testing::WithParamInterface<TLayerCase> {
protected:
    static std::string Fixture(const std::string& name) {
        return std::string(PROJECT_GERBER_FIXTURES) + "/" + name;
    }
};

std::string CaseName(const ::testing::TestParamInfo<TLayerCase>& info) {
    std::string name = info.param.file;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

} // namespace

TEST_P(GerbvRoundTrip, GerbvReadsAndDrawsTheLayerAsTheOriginal) {
    if (!std::filesystem::exists(PROJECT_GERBER_FIXTURES))
        GTEST_SKIP() << "no Gerber fixtures in " PROJECT_GERBER_FIXTURES;
    if (!GerbvInstalled()) GTEST_SKIP() << "gerbv is not installed";
    const TDocumentKind kinds[] = {{"inch 2.5 leading", 0, 2, 5, 0}, {"mm 3.4 trailing", 1, 3, 4, 1}};
    const TLayerCase& c = GetParam();
    const char* layerFile = c.file;
    const int32_t layer = LoadLayer(Fixture(layerFile));
    ASSERT_GT(layer, 0) << layerFile;
    const TWindow window = WindowOf(Document(), layer);
    const std::vector<uint8_t> original = Picture(Fixture(layerFile), Path("original.png"), window);
    ASSERT_FALSE(original.empty()) << layerFile;
    for (const TDocumentKind& kind : kinds) {
        for (uint8_t mode : {uint8_t(0), uint8_t(1)}) {
            const std::string what =
                std::string(layerFile) + ", " + kind.name + ", mode " + std::to_string(mode);
            Format().Units = kind.Units, Format().Lead = kind.Lead, Format().Trail = kind.Trail;
            Format().Zero = kind.Zero;
            const std::string out = Path("out.gbr");
            Export(layer, out, mode);
            const std::string messages = GerbvComplaints(out, Path("again.gbr"));
            EXPECT_FALSE(Complains(messages)) << what << ":\n" << messages;
            const double agreement = Agreement(original, Picture(out, Path("out.png"), window));
            RecordProperty(what, std::to_string(agreement));
            if (c.composite && mode == 0)
                std::printf("%s: %.4f of the pixels agree (the first file holds the dark part only)\n",
                            what.c_str(), agreement);
            else
                EXPECT_GE(agreement, kRequiredAgreement) << what;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, GerbvRoundTrip, ::testing::ValuesIn(kLayers), CaseName);

// Small layers written for this tree, one per construct the import must carry; each is compared
// with gerbv's drawing of its source in inch and millimetre output, absolute and incremental,
// with leading and with trailing zeros omitted.
namespace {

struct TFeatureFile {
    std::string Name, Text;
};

struct TFeatureCase {
    std::string Name;
    std::vector<TFeatureFile> Files; // loaded into one document in this order; each is compared
    // Holds a coordinate with more integer digits than the output formats give: refused with
    // trailing zeros omitted, written whole with leading zeros omitted.
    bool TooLong = false;
    // Where gerbv mis-draws the construct, what it does and the same layer as the construct
    // means it, which gerbv draws right: the reference instead of the source.
    std::string GerbvMisdraws, Reference;
};

// The case by its name in test names and failure messages.
void PrintTo(const TFeatureCase& c, std::ostream* os) {
    *os << c.Name;
}

struct TFeatureKind {
    const char* Name;
    int32_t Units, Lead, Trail, Zero, AbsInc;
};

constexpr TFeatureKind kFeatureKinds[] = {
    {"inch 2.5 leading absolute", 0, 2, 5, 0, 0},
    {"inch 2.5 trailing incremental", 0, 2, 5, 1, 1},
    {"mm 3.4 trailing absolute", 1, 3, 4, 1, 0},
    {"mm 3.4 leading incremental", 1, 3, 4, 0, 1},
};

constexpr const char* kInchHead = "%FSLAX24Y24*%\n%MOIN*%\n";

std::string PolygonLayer() {
    std::string text = kInchHead, flashes;
    for (int n = 3; n <= 12; ++n) {
        const std::string d = std::to_string(n + 7);
        text += "%ADD" + d + "P,0.080X" + std::to_string(n) + "X" + std::to_string(n * 11) + "*%\n";
        flashes += "D" + std::to_string(n + 7) + "*\nX" + std::to_string((n - 3) * 1000) + "Y0D03*\n";
    }
    text += "%ADD20P,0.080X8X22.5*%\n%ADD21P,0.080X8*%\n";
    flashes += "D20*\nX0Y1000D03*\nD21*\nX1000Y1000D03*\n";
    return text + flashes + "M02*\n";
}

constexpr const char* kHoles = R"(%ADD10C,0.100X0.040*%
%ADD11R,0.100X0.060X0.030*%
%ADD12O,0.120X0.060X0.030*%
%ADD13P,0.100X6X0X0.040*%
%ADD14P,0.100X8X22.5X0.040*%
%ADD15R,0.100X0.080X0.050X0.030*%
%ADD16C,0.100X0.050X0.030*%
%ADD17O,0.060X0.120X0.020X0.040*%
%ADD18P,0.0669X12X15X0.0301*%
D10*
X0Y0D03*
D11*
X1500Y0D03*
D12*
X3000Y0D03*
D13*
X4500Y0D03*
D14*
X0Y1500D03*
D15*
X1500Y1500D03*
D16*
X3000Y1500D03*
D17*
X4500Y1500D03*
D18*
X0Y3000D03*
M02*
)";

// A rectangle and an asymmetric macro flashed, a line, an arc and a region: everything a
// transformation moves, turns or mirrors.
constexpr const char* kTransformed = R"(%AMTRI*
4,1,3,0,0,0.1,0,0,0.05,0,0,0*%
%ADD10R,0.100X0.040*%
%ADD11C,0.020*%
%ADD12TRI*%
D10*
X5000Y2000D03*
D12*
X8000Y2000D03*
D11*
X1000Y1000D02*
G01X4000Y1000D01*
G75*
G03X4000Y5000I0J2000D01*
G01*
G36*
X6000Y4000D02*
X9000Y4000D01*
X9000Y6000D01*
X6000Y4000D01*
G37*
M02*
)";

// kTransformed with its axes exchanged by hand: what AYBX means.
constexpr const char* kExchangedByHand = R"(%FSLAX24Y24*%
%MOIN*%
%AMTRI*
4,1,3,0,0,0,0.1,0.05,0,0,0,0*%
%ADD10R,0.040X0.100*%
%ADD11C,0.020*%
%ADD12TRI*%
D10*
X2000Y5000D03*
D12*
X2000Y8000D03*
D11*
X1000Y1000D02*
G01X1000Y4000D01*
G75*
G02X5000Y4000I2000J0D01*
G01*
G36*
X4000Y6000D02*
X4000Y9000D01*
X6000Y9000D01*
X4000Y6000D01*
G37*
M02*
)";

TFeatureCase Transformation(const std::string& name, const std::string& statement) {
    return {name, {{name + ".gbr", kInchHead + statement + "\n" + kTransformed}}, false, {}, {}};
}

std::vector<TFeatureCase> FeatureCases() {
    std::vector<TFeatureCase> cases = {
        {"polygons", {{"polygons.gbr", PolygonLayer()}}, false, {}, {}},
        {"holes", {{"holes.gbr", kInchHead + std::string(kHoles)}}, false, {}, {}},
        Transformation("offset", "%OFA0.3B-0.2*%"),
        Transformation("scale", "%SFA1.5B1.5*%"),
        Transformation("mirror", "%MIA1B0*%"),
        Transformation("mirror_both", "%MIA1B1*%"),
        Transformation("rotation90", "%IR90*%"),
        Transformation("rotation180", "%IR180*%"),
        Transformation("rotation270", "%IR270*%"),
        Transformation("image_offset", "%IOA0.3B0.2*%\n%IR90*%"),
        {"offset_mm",
         {{"offset_mm.gbr", "%FSLAX24Y24*%\n%MOMM*%\n%OFA2.5B-1.5*%\n" + std::string(kTransformed)}},
         false,
         {},
         {}},
        Transformation("offset_mirror_scale", "%OFA0.3B0.1*%\n%MIA0B1*%\n%SFA2B2*%"),
        {"axis_select",
         {{"axis_select.gbr", kInchHead + std::string("%ASAYBX*%\n") + kTransformed}},
         false,
         "gerbv draws an AYBX layer turned by a further 180 degrees",
         kExchangedByHand},
        {"two_contour_region",
         {{"region.gbr", kInchHead + std::string("G36*\nX0Y0D02*\nG01X10000Y0D01*\nX10000Y10000D01*\n"
                                                 "X0Y10000D01*\nX0Y0D01*\nX3000Y3000D02*\nX7000Y3000D01*\n"
                                                 "X7000Y7000D01*\nX3000Y7000D01*\nX3000Y3000D01*\nG37*\n"
                                                 "M02*\n")}},
         false,
         {},
         {}},
        {"clashing_drill_tools",
         {{"plated.exc", "M48\nINCH,TZ\nT1C0.0300\nT2C0.0400\n%\nT1\nX01000Y01000\nX02000Y01000\nT2\n"
                         "X03000Y01000\nM30\n"},
          {"npth.exc", "M48\nINCH,TZ\nT1C0.1250\nT2C0.0300\n%\nT1\nX01000Y03000\nT2\nX02000Y03000\n"
                       "X03000Y03000\nM30\n"}},
         false,
         {},
         {}},
        {"coordinate_too_long",
         {{"long.gbr", "%FSLAX44Y44*%\n%MOMM*%\n%ADD10C,50.8*%\nD10*\nX0Y0D03*\nX30480000Y0D03*\n"
                       "X15240000Y5000000D03*\nM02*\n"}},
         true,
         {},
         {}},
    };
    return cases;
}

// gerbv draws nothing for an exposure-off vector line (primitive 20) that runs at exactly 0 or 90
// degrees inside a macro, though the format defines it (a rectangular hole written so vanishes).
// The output is not bent to that: gerbv gets such a line as the outline it means.
std::string AsGerbvDrawsIt(const std::string& text, int& rewritten) {
    std::string result;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        end = end == std::string::npos ? text.size() : end + 1;
        std::string line = text.substr(start, end - start);
        start = end;
        double w = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0, rotation = 0;
        if (std::sscanf(line.c_str(), "20,0,%lf,%lf,%lf,%lf,%lf,%lf*", &w, &x1, &y1, &x2, &y2, &rotation) ==
                6 &&
            rotation == 0 && (x1 == x2) != (y1 == y2)) {
            const double length = std::hypot(x2 - x1, y2 - y1);
            const double nx = -(y2 - y1) / length * w / 2, ny = (x2 - x1) / length * w / 2;
            char outline[400];
            std::snprintf(outline, sizeof outline,
                          "4,0,4,%.6f,%.6f,%.6f,%.6f,%.6f,%.6f,%.6f,%.6f,%.6f,%.6f,0*\r\n", x1 + nx, y1 + ny,
                          x2 + nx, y2 + ny, x2 - nx, y2 - ny, x1 - nx, y1 - ny, x1 + nx, y1 + ny);
            line = outline;
            ++rewritten;
        }
        result += line;
    }
    return result;
}

class GerbvFeatureRoundTrip : public ExportEngineTest, public ::testing::WithParamInterface<TFeatureCase> {
protected:
    // Exports the layer in the kind; false when the writer refused it, as it must exactly then.
    bool ExportAs(int32_t layer, const TFeatureKind& kind, bool refusalExpected, const std::string& out) {
        Format().Units = kind.Units, Format().Lead = kind.Lead, Format().Trail = kind.Trail;
        Format().Zero = kind.Zero, Format().AbsInc = kind.AbsInc;
        std::filesystem::remove(out);
        const std::string failure = Export(layer, out, 1);
        EXPECT_EQ(failure.find("does not fit the number format") != std::string::npos, refusalExpected)
            << failure;
        EXPECT_NE(std::filesystem::exists(out), refusalExpected);
        return !refusalExpected;
    }
};

} // namespace

TEST_P(GerbvFeatureRoundTrip, GerbvDrawsTheOutputAsTheSource) {
    if (!GerbvInstalled()) GTEST_SKIP() << "gerbv is not installed";
    const TFeatureCase& c = GetParam();
    std::vector<std::pair<std::string, int32_t>> layers;
    for (const TFeatureFile& file : c.Files) {
        const std::string source = Path(file.Name);
        WriteText(source, file.Text);
        const int32_t layer = LoadLayer(source);
        ASSERT_GT(layer, 0) << file.Name;
        layers.emplace_back(source, layer);
    }
    if (!c.GerbvMisdraws.empty()) {
        std::printf("%s: %s; compared with the layer as the construct means it\n", c.Name.c_str(),
                    c.GerbvMisdraws.c_str());
        WriteText(Path("reference.gbr"), c.Reference);
    }
    for (const auto& [source, layer] : layers) {
        const TWindow window = WindowOf(Document(), layer);
        const std::string drawn = c.GerbvMisdraws.empty() ? source : Path("reference.gbr");
        const std::vector<uint8_t> original = Picture(drawn, Path("original.png"), window);
        ASSERT_FALSE(original.empty()) << source;
        for (const TFeatureKind& kind : kFeatureKinds) {
            const std::string what =
                c.Name + ", " + std::filesystem::path(source).filename().string() + ", " + kind.Name;
            SCOPED_TRACE(what);
            const std::string out = Path("out.gbr");
            if (!ExportAs(layer, kind, c.TooLong && kind.Zero == 1, out)) continue;
            const std::string messages = GerbvComplaints(out, Path("again.gbr"));
            EXPECT_FALSE(Complains(messages)) << messages;
            int rewritten = 0;
            WriteText(Path("drawn.gbr"), AsGerbvDrawsIt(ReadText(out), rewritten));
            if (rewritten > 0)
                std::printf("%s: %d exposure-off lines at 0 or 90 degrees given to gerbv as outlines\n",
                            what.c_str(), rewritten);
            const double agreement = Agreement(original, Picture(Path("drawn.gbr"), Path("out.png"), window));
            RecordProperty(what, std::to_string(agreement));
            EXPECT_GE(agreement, kRequiredAgreement) << ReadText(out);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Features, GerbvFeatureRoundTrip, ::testing::ValuesIn(FeatureCases()),
                         [](const ::testing::TestParamInfo<TFeatureCase>& info) { return info.param.Name; });
