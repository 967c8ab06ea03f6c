#include "ExportEngine.h"

#include "dialogs/core/SettingsFile.h"
#include "dialogs/output/CAMActions.h"
#include "server/DllApi.h"

#include <cstring>

namespace {

int32_t IntFieldsEx(int32_t, int32_t, int32_t* type, int32_t* units, int32_t* zero, int32_t* lead,
                    int32_t* trail) {
    const TDocumentFormat& f = ExportEngineTest::Format();
    *type = f.AbsInc, *units = f.Units, *zero = f.Zero, *lead = f.Lead, *trail = f.Trail;
    return 1;
}

int32_t GetPolyApts(int32_t, void* record) {
    std::memcpy(record, ExportEngineTest::Format().PolyApertures.data(), sizeof(int32_t) * 4);
    return 1;
}

int32_t CompFlagNeg(int32_t, int32_t, int32_t, int32_t* negative) {
    *negative = ExportEngineTest::Format().Negative;
    return *negative;
}

camvyro::ITestControl* control = nullptr;
int32_t (*standInCompFlag)(int32_t, int32_t) = nullptr;

// A layer with primitives has at least sub-layer 0.
int32_t GetCompFlag(int32_t document, int32_t layer) {
    const int32_t upper = standInCompFlag(document, layer);
    if (upper >= 0) return upper;
    for (const camvyro::TEnginePrimitive& p : control->Document(document)->Primitives)
        if (p.Layer == layer) return 0;
    return -1;
}

} // namespace

TDocumentFormat& ExportEngineTest::Format() {
    static TDocumentFormat format;
    return format;
}

void ExportEngineTest::SetUp() {
    ScratchFolders::SetUp();
    ASSERT_TRUE(standIn.Loaded()) << "CAMVyro.so not found in " PROJECT_BIN_DIR;
    Format() = TDocumentFormat{};
    control = &Control();
    const std::map<std::string, void*> exports = Control().Exports();
    standInCompFlag =
        reinterpret_cast<int32_t (*)(int32_t, int32_t)>(exports.at("CAMAPI_QueryDocumentData_GetCompFlag"));
    const std::map<std::string, void*> overlay = {
        {"CAMAPI_QueryDocumentData_IntFieldsEx", reinterpret_cast<void*>(IntFieldsEx)},
        {"CAMAPI_QueryDocumentData_GetPolyApts", reinterpret_cast<void*>(GetPolyApts)},
        {"CAMAPI_QueryDocumentData_CompFlagNeg", reinterpret_cast<void*>(CompFlagNeg)},
        {"CAMAPI_QueryDocumentData_GetCompFlag", reinterpret_cast<void*>(GetCompFlag)},
    };
    const auto lookup = [&](std::string_view name) -> void* {
        const std::string key(name);
        if (auto it = overlay.find(key); it != overlay.end()) return it->second;
        auto it = exports.find(key);
        return it == exports.end() ? nullptr : it->second;
    };
    CAMApi::BindCAMApiFrom(lookup);
    DllApi::BindDllApiFrom(lookup);
    document = Control().CreateDocument();
    Control().SetLogging(false);
    // The task object of the progress window, as the library's load makes it.
    dialogs::StartCAMActions();
}

void ExportEngineTest::TearDown() {
    dialogs::FinishCAMActions();
    TEngineStandIn::Unbind();
    dialogs::CloseSettingsFile();
    ScratchFolders::TearDown();
}

int32_t ExportEngineTest::LoadLayer(const std::string& path) {
    int32_t before = 0;
    for (int32_t l = 1; l <= camvyro::kLayerCount; ++l)
        if (Document().Layers[l].InUse()) before = l;
    char name[260] = {};
    std::snprintf(name, sizeof name, "%s", path.c_str());
    if (DllApi::FileLoad(name, 1) <= 0) return 0;
    return before + 1;
}

void ExportEngineTest::Export(int32_t Layer, const std::string& FileName, uint8_t Mode, int32_t ArcsAsLines,
                              int32_t FireRes) {
    dialogs::TGerberExportLogic writer(Layer, FileName, ArcsAsLines, FireRes, Mode);
    writer.Run(progress);
}

void ExportEngineTest::SetAperture(int32_t DCode, const camvyro::TEngineAperture& aperture) {
    Document().Apertures[static_cast<size_t>(DCode - 10)] = aperture;
}

camvyro::TEnginePrimitive Flash(int32_t DCode, double X, double Y, int32_t Layer) {
    camvyro::TEnginePrimitive p;
    p.Kind = camvyro::kKindFlash, p.DCode = DCode, p.Layer = Layer, p.X = X * 1e6, p.Y = Y * 1e6;
    return p;
}

camvyro::TEnginePrimitive Track(int32_t DCode, std::initializer_list<std::pair<double, double>> Points,
                                int32_t Layer) {
    camvyro::TEnginePrimitive p;
    p.Kind = camvyro::kKindDraw, p.DCode = DCode, p.Layer = Layer;
    for (auto [x, y] : Points) p.Path.push_back({x * 1e6, y * 1e6, 0, 0});
    return p;
}

camvyro::TEngineAperture RoundAperture(double Diameter) {
    camvyro::TEngineAperture a;
    a.Shape = 7, a.Diameter = Diameter;
    return a;
}
