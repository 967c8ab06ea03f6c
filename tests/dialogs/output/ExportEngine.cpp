#include "ExportEngine.h"

#include "binding/DllApi.h"
#include "camdata/SettingsFile.h"
#include "dialogs/output/CAMActions.h"

void ExportEngineTest::SetUp() {
    DialogEngineTest::SetUp();
    // A fatal assertion in the base SetUp leaves that function only, so without this check the
    // lines below would use a document that is not there.
    if (HasFatalFailure()) return;
    ApplyFormat(1); // the writer's own exports find the fixture's format too
    Control().SetLogging(false);
    // The task object of the progress window, as the library's load makes it.
    dialogs::StartCAMActions();
}

void ExportEngineTest::TearDown() {
    dialogs::FinishCAMActions();
    DialogEngineTest::TearDown();
}

int32_t ExportEngineTest::LoadLayer(const std::string& path) {
    // The new layer's number is worked out before loading as one past the highest in use: with
    // layers 1 and 3 in use it is 4, and the gap at 2 is ignored.
    int32_t before = 0;
    for (int32_t l = 1; l <= camvyro::kLayerCount; ++l)
        if (Document().Layers[l].InUse()) before = l;
    char name[260] = {};
    std::snprintf(name, sizeof name, "%s", path.c_str());
    if (DllApi::FileLoad(name, 1) <= 0) return 0;
    return before + 1;
}

void ExportEngineTest::ApplyFormat(int32_t Layer) {
    camvyro::TEngineDocument& d = Document();
    d.GerberFormat = {format.AbsInc, format.Units, format.Zero, format.Lead, format.Trail};
    d.PolyApertures = format.PolyApertures;
    if (format.Negative >= 0 && d.ValidLayer(Layer)) d.Layers[Layer].Negative = format.Negative;
}

std::string ExportEngineTest::Export(int32_t Layer, const std::string& FileName, uint8_t Mode,
                                     int32_t ArcsAsLines, int32_t FireRes) {
    ApplyFormat(Layer);
    dialogs::TGerberExportLogic writer(Layer, FileName, ArcsAsLines, FireRes, Mode);
    // The counter is a member, so its steps add up over several exports in one test.
    writer.Run(progress);
    return writer.Failure;
}

void ExportEngineTest::SetAperture(int32_t DCode, const camvyro::TEngineAperture& aperture) {
    // D10 is index 0. A code below 10 would turn into a huge index.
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
