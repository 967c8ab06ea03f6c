// Real layers through the engine and the writer, judged by gerbv: it must read every output
// file without an error or an undefined D-code, and draw it as it draws the original.
#include "ExportEngine.h"

#include "fixtures/GerbvPictures.h"

#include <cctype>
#include <filesystem>
#include <ostream>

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
            const std::string what = std::string(layerFile) + ", " + kind.name + ", mode " + std::to_string(mode);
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
