// Real layers through the engine and the writer, judged by gerbv: it must read every output
// file without an error or an undefined D-code, and draw it as it draws the original.
#include "ExportEngine.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <ostream>

using namespace dialogs;

namespace {

constexpr double kRequiredAgreement = 0.995;
constexpr int kPicturePixels = 1000;

struct TWindow {
    double X = 0, Y = 0, W = 1, H = 1, Dpi = 100;
};

struct TCommandResult {
    std::string Output;
    int Status = -1;
};

TCommandResult Execute(const std::string& command) {
    TCommandResult result;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return {"cannot run: " + command, -1};
    std::array<char, 4096> buffer;
    while (size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe))
        result.Output.append(buffer.data(), n);
    result.Status = pclose(pipe);
    return result;
}

std::string RunCommand(const std::string& command) {
    return Execute(command).Output;
}

// Everything gerbv says about a file it reads and draws; a reader that does not finish (a
// crash, a refusal) counts as an error too.
std::string GerbvComplaints(const std::string& file, const std::string& scratch) {
    const TCommandResult result = Execute("gerbv -x png -o '" + scratch + ".png' '" + file + "'");
    if (result.Status != 0)
        return result.Output + "\nerror: gerbv ended with status " + std::to_string(result.Status);
    return result.Output;
}

bool Complains(const std::string& messages) {
    std::string lower = messages;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return lower.find("error") != std::string::npos || lower.find("undefined") != std::string::npos ||
           lower.find("unknown") != std::string::npos;
}

std::vector<uint8_t> Picture(const std::string& file, const std::string& png, const TWindow& w) {
    char geometry[256];
    std::snprintf(geometry, sizeof geometry, "--dpi=%.3f --origin=%.4fx%.4f --window_inch=%.4fx%.4f", w.Dpi,
                  w.X, w.Y, w.W, w.H);
    RunCommand("gerbv -x png -b '#000000' -f '#FFFFFFFF' " + std::string(geometry) + " -o '" + png + "' '" +
               file + "'");
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, png.c_str())) return {};
    image.format = PNG_FORMAT_GRAY;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return {};
    return pixels;
}

double Agreement(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    if (a.empty() || a.size() != b.size()) return 0;
    size_t same = 0;
    for (size_t i = 0; i < a.size(); ++i) same += (a[i] > 127) == (b[i] > 127);
    return double(same) / double(a.size());
}

class GerbvRoundTrip : public ExportEngineTest {
protected:
    // The window that holds every primitive with a margin for the largest aperture, inches.
    TWindow WindowOf(int32_t layer) {
        double x0 = 1e30, y0 = 1e30, x1 = -1e30, y1 = -1e30, margin = 0.05;
        const auto take = [&](double x, double y) {
            x0 = std::min(x0, x / 1e6), y0 = std::min(y0, y / 1e6);
            x1 = std::max(x1, x / 1e6), y1 = std::max(y1, y / 1e6);
        };
        for (const camvyro::TEnginePrimitive& p : Document().Primitives) {
            if (p.Layer != layer) continue;
            const auto [repeatX, repeatY] = RepeatReach(p.ListItem);
            const auto takeCopies = [&](double x, double y) { take(x, y), take(x + repeatX, y + repeatY); };
            if (p.Path.empty()) takeCopies(p.X, p.Y);
            for (const camvyro::TEngineVertex& v : p.Path) takeCopies(v.X, v.Y);
        }
        for (const camvyro::TEngineAperture& a : Document().Apertures)
            if (a.Defined())
                margin = std::max(
                    margin, std::max({a.Diameter, a.Width, a.Height, a.OuterDiameter, a.XExtent, a.YExtent}) /
                                10000.0);
        TWindow w;
        w.X = x0 - margin, w.Y = y0 - margin;
        w.W = x1 - x0 + 2 * margin, w.H = y1 - y0 + 2 * margin;
        w.Dpi = kPicturePixels / std::max(w.W, w.H);
        return w;
    }
    // How far the last copy of step-and-repeat entry s lies from the first, millionths of an inch.
    std::pair<double, double> RepeatReach(int32_t s) {
        if (s <= 0 || size_t(s) >= Document().StepRepeat.size()) return {0, 0};
        int first = 0, countX = 1, countY = 1;
        double stepX = 0, stepY = 0;
        if (std::sscanf(Document().StepRepeat[size_t(s)].c_str(), "%d,%d,%d,%lf,%lf", &first, &countX,
                        &countY, &stepX, &stepY) != 5)
            return {0, 0};
        return {(countX - 1) * stepX * 1e6, (countY - 1) * stepY * 1e6};
    }
    static std::string Fixture(const std::string& name) {
        return std::string(PROJECT_GERBER_FIXTURES) + "/" + name;
    }
};

struct TLayerCase {
    const char* file;
    // Dark and clear parts are composite sub-layers: written one file each in mode 0.
    bool composite = false;
};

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

void PrintTo(const TLayerCase& c, std::ostream* out) {
    *out << c.file;
}

// One case per layer, so that the layers are spread over the test jobs.
class GerbvRoundTripOfLayer : public GerbvRoundTrip, public ::testing::WithParamInterface<TLayerCase> {};

std::string CaseName(const ::testing::TestParamInfo<TLayerCase>& info) {
    std::string name = info.param.file;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

} // namespace

TEST_P(GerbvRoundTripOfLayer, GerbvReadsAndDrawsTheLayerAsTheOriginal) {
    if (!std::filesystem::exists(PROJECT_GERBER_FIXTURES))
        GTEST_SKIP() << "no Gerber fixtures in " PROJECT_GERBER_FIXTURES;
    if (RunCommand("gerbv --version").find("gerbv") == std::string::npos)
        GTEST_SKIP() << "gerbv is not installed";
    const TDocumentKind kinds[] = {{"inch 2.5 leading", 0, 2, 5, 0}, {"mm 3.4 trailing", 1, 3, 4, 1}};
    const TLayerCase& c = GetParam();
    const char* layerFile = c.file;
    const int32_t layer = LoadLayer(Fixture(layerFile));
    ASSERT_GT(layer, 0) << layerFile;
    const TWindow window = WindowOf(layer);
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

INSTANTIATE_TEST_SUITE_P(Fixtures, GerbvRoundTripOfLayer, ::testing::ValuesIn(kLayers), CaseName);
