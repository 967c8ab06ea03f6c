// Drill layers written by the engine, judged by gerbv: it reads every drill file without a
// complaint, draws it as it draws the source, and its Excellon reader finds every hole of the
// source, in its place and of its size, for inch and metric files, written by the command
// alone and through the NC export dialog.
#include "NCEngine.h"

#include "dialogs/output/nc/NCExports.h"
#include "fixtures/GerbvPictures.h"
#include "platform/camvyro/gerber/GerberReader.h"
#include "platform/ui/driver/UserDriver.h"
#include "platform/win/Modules.h"

#include <cmath>
#include <filesystem>
#include <sstream>

using namespace gerbv_pictures;

namespace {

// A drill drawing written as Gerber flashes, as some design tools hand it over: round flashes
// of three sizes, a step-and-repeat block of them and a slot drawn with a round aperture.
constexpr const char* kFlashDrillDrawing = "%FSLAX25Y25*%\n%MOIN*%\n"
                                           "%ADD10C,0.03200*%\n%ADD11C,0.04000*%\n%ADD12C,0.12500*%\n"
                                           "G01*\nD10*\nX0050000Y0050000D03*\nX0150000Y0050000D03*\n"
                                           "D11*\nX0100000Y0150000D03*\n"
                                           "D12*\nX0300000Y0300000D03*\n"
                                           "%SRX3Y2I0.1J0.2*%\nD10*\nX0050000Y0250000D03*\n%SR*%\n"
                                           "D11*\nX0200000Y0050000D02*\nX0250000Y0050000D01*\n"
                                           "M02*\n";

struct THole {
    double X = 0, Y = 0, Diameter = 0; // inches
};

// The holes libgerbv's reader finds in a drill file, or the round flashes of a Gerber file.
std::vector<THole> HolesRead(const std::string& path) {
    const camvyro::LayerReadResult read = camvyro::ReadLayerFile(path);
    if (!read.Succeeded()) return {};
    const camvyro::LayerRecord& layer = *read.Layer;
    std::map<int32_t, double> sizes;
    for (const camvyro::ToolRecord& t : layer.Tools) sizes[t.Number] = t.Diameter;
    for (const camvyro::ApertureRecord& a : layer.Apertures) sizes[a.DCode] = a.Diameter;
    std::vector<THole> holes;
    for (const camvyro::PrimitiveRecord& p : layer.Primitives) {
        const bool drill = layer.Kind == camvyro::LayerFileKind::Drill;
        if (p.Kind != (drill ? camvyro::PrimitiveKind::DrillHit : camvyro::PrimitiveKind::Flash)) continue;
        camvyro::StepRepeatRecord repeat;
        if (p.StepRepeatRef > 0) repeat = layer.StepRepeats[size_t(p.StepRepeatRef - 1)];
        for (int32_t y = 0; y < repeat.CountY; ++y)
            for (int32_t x = 0; x < repeat.CountX; ++x)
                holes.push_back(
                    {p.X + x * repeat.StepX, p.Y + y * repeat.StepY, sizes[drill ? p.Tool : p.DCode]});
    }
    return holes;
}

// The first source hole that the written file lacks (a hole in its place, of its size), as text.
std::string MissingHole(const std::vector<THole>& source, std::vector<THole> written, double tolerance) {
    if (source.size() != written.size())
        return std::to_string(source.size()) + " holes in the source, " + std::to_string(written.size()) +
               " written";
    for (const THole& h : source) {
        const auto same = [&](const THole& w) {
            return std::abs(w.X - h.X) <= tolerance && std::abs(w.Y - h.Y) <= tolerance &&
                   std::abs(w.Diameter - h.Diameter) <= tolerance;
        };
        const auto found = std::find_if(written.begin(), written.end(), same);
        if (found == written.end()) {
            std::ostringstream text;
            text << "no hole of " << h.Diameter << " inch at " << h.X << ", " << h.Y;
            return text.str();
        }
        written.erase(found);
    }
    return {};
}

// What gerbv says, without its note on G92: the export dialog's header starts with it (an
// origin set that drilling machines read) and gerbv, which does not know it, says so and goes on.
std::string WithoutG92Note(const std::string& messages) {
    std::istringstream lines(messages);
    std::string kept;
    for (std::string line; std::getline(lines, line);)
        if (line.find("Unsupported G92") == std::string::npos) kept += line + "\n";
    return kept;
}

std::vector<std::string>& EngineErrors() {
    static std::vector<std::string> errors;
    return errors;
}
void RecordEngineError(char* text) {
    EngineErrors().push_back(text);
}

struct TKind {
    const char* name;
    int32_t Lead, Trail, Units, Type, Zero;
    bool ThroughDialog;
};

class DrillRoundTrip : public NCEngineTest {
protected:
    void SetUp() override {
        NCEngineTest::SetUp();
        EngineErrors().clear();
        Control().BindPlugin([](std::string_view name) -> void* {
            return name == "SERVERAPI_ShowError" ? reinterpret_cast<void*>(&RecordEngineError) : nullptr;
        });
        // The engine finds the export dialog in the dialogs library loaded beside it.
        win::testing::RegisterModule(PROJECT_BIN_DIR "/Quillon.dll",
                                     {{"QUILLON_RunDrillMillExportDialog",
                                       reinterpret_cast<void*>(&QUILLON_RunDrillMillExportDialog)}});
        ASSERT_NE(win::LoadLibrary(PROJECT_BIN_DIR "/Quillon.dll"), 0);
        DllApi::CreateServerWindow(0);
        int32_t view = 0;
        CAMApi::CAMAPI_GetCurrentViewHandle(view);
        window = DllApi::GetWindowForView(view);
        CAMApi::CAMAPI_GetCurrentDocHandle(document);
    }
    void TearDown() override {
        win::testing::ClearModules();
        NCEngineTest::TearDown();
    }
    int32_t Load(const std::string& path) {
        char name[260] = {};
        std::snprintf(name, sizeof name, "%s", path.c_str());
        if (DllApi::FileLoad(name, 1) <= 0) return 0;
        int32_t last = 0;
        for (int32_t l = 1; l <= camvyro::kLayerCount; ++l)
            if (Document().Layers[size_t(l)].InUse()) last = l;
        return last;
    }
    // Writes the layer as the command or, given no number format, through the export dialog.
    void Write(int32_t layer, const TKind& k, const std::string& file) {
        std::string folder = Path(""), name = file, header;
        if (!k.ThroughDialog) {
            DllApi::My_ID_DRILL_SAVE(window, folder.data(), name.data(), k.Lead, k.Trail, k.Units, k.Type,
                                     k.Zero, 0, 0, header.data(), layer);
            return;
        }
        const std::pair<const char*, int32_t> settings[] = {
            {"Lead", k.Lead}, {"Trail", k.Trail}, {"Units", k.Units}, {"Type", k.Type}, {"Zero", k.Zero}};
        for (const auto& [key, value] : settings)
            dialogs::SettingsFile().WriteInteger("DrillExport", key, value);
        const std::string item = "L" + std::to_string(layer) + ": " + Document().Layers[size_t(layer)].Name;
        driver.answer("TDrillMillExportDlg", [item](ui::driver::Form& f) {
            f.select("SelLayerCbx", item);
            f.ok();
        });
        DllApi::My_ID_DRILL_SAVE(window, folder.data(), name.data(), 0, 0, 0, 0, 0, 0, 0, header.data(), 0);
    }
    static std::string Fixture(const std::string& name) {
        return std::string(PROJECT_GERBER_FIXTURES) + "/" + name;
    }

    ui::driver::TUserDriver driver;
    int32_t window = 0;
};

} // namespace

TEST_F(DrillRoundTrip, GerbvReadsEveryDrillLayerWrittenWithTheHolesOfItsSource) {
    if (!std::filesystem::exists(PROJECT_GERBER_FIXTURES))
        GTEST_SKIP() << "no Gerber fixtures in " PROJECT_GERBER_FIXTURES;
    if (!GerbvInstalled()) GTEST_SKIP() << "gerbv is not installed";
    WriteText(Path("flash-drill.gbr"), kFlashDrillDrawing);
    const std::string sources[] = {Fixture("board-a/drill0.exc"), Fixture("board-a/drill20.exc"),
                                   Fixture("large/plated-drill.cnc"), Fixture("board-b/plated-drill.grb"),
                                   Path("flash-drill.gbr")};
    // Not with trailing zeros omitted: given the digits (the ";FILE_FORMAT" line of the file),
    // gerbv reads every coordinate as if its trailing zeros were written, so "X005" in a 2.4
    // inch file lands at 0.0005 instead of 0.5. The engine's tests check those digits instead.
    const TKind kinds[] = {
        {"inch 2.4, leading zeros omitted, absolute", 2, 4, 0, 0, 0, false},
        {"mm 3.3, no zeros omitted, incremental", 3, 3, 1, 1, 2, false},
        {"inch 2.5, no zeros omitted, through the dialog", 2, 5, 0, 0, 2, true},
        {"mm 3.4, leading zeros omitted, incremental, through the dialog", 3, 4, 1, 1, 0, true},
    };
    for (const std::string& source : sources) {
        const int32_t layer = Load(source);
        ASSERT_GT(layer, 0) << source;
        const TWindow region = WindowOf(Document(), layer);
        const std::vector<uint8_t> original = Picture(source, Path("source.png"), region);
        ASSERT_FALSE(original.empty()) << source;
        const std::vector<THole> holes = HolesRead(source);
        ASSERT_FALSE(holes.empty()) << source;
        for (const TKind& k : kinds) {
            const std::string what = source + ", " + k.name;
            SCOPED_TRACE(what);
            const std::string out = Path("out.drl");
            std::filesystem::remove(out);
            Write(layer, k, "out.drl");
            ASSERT_TRUE(EngineErrors().empty()) << EngineErrors().front();
            const std::string messages = WithoutG92Note(GerbvComplaints(out, Path("again")));
            EXPECT_FALSE(Complains(messages)) << messages;
            const double agreement = Agreement(original, Picture(out, Path("out.png"), region));
            RecordProperty(what, std::to_string(agreement));
            EXPECT_GE(agreement, kRequiredAgreement);
            // The file's last digit: 0.0001 inch, 0.001 mm; sizes have four decimals.
            EXPECT_EQ(MissingHole(holes, HolesRead(out), k.Units == 0 ? 0.00011 : 0.00005), "");
        }
    }
    EXPECT_TRUE(driver.unusedAnswers().empty());
}
