// Reading the whole aperture table (9,991 records) from the engine stand-in through the
// engine binding, against the stand-in copying the same records into an array itself.
#include "bench/fixtures/BenchStandIn.h"
#include "binding/CAMApi.h"
#include "camdata/ApertureList.h"
#include "camdata/ApertureShapes.h"
#include "platform/camvyro/EngineEntries.h"
#include "platform/camvyro/TestControl.h"

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace {

// The stand-in loaded once, with a document whose every aperture is defined; its call log is
// off, since it is a test aid the engine proper does not have.
class TStandIn {
public:
    TStandIn() {
        control = bench::LoadStandIn();
        if (!control) return;
        control->Reset();
        control->SetLogging(false);
        document = control->Document(control->CreateDocument());
        for (size_t i = 0; i < document->Apertures.size(); ++i) Seed(document->Apertures[i], i);
    }
    bool Ready() const { return document != nullptr; }
    void* Entry(const std::string& name) const { return control->Exports().at(name); }
    const camvyro::TEngineDocument& Document() const { return *document; }

private:
    static void Seed(camvyro::TEngineAperture& a, size_t i) {
        a.Shape = static_cast<int32_t>(i % dialogs::kShapeUndefined);
        a.XExtent = a.Width = a.Diameter = a.OuterDiameter = 10 + i % 200;
        a.YExtent = a.Height = a.InnerDiameter = 5 + i % 100;
        a.Rotation = static_cast<double>(i % 360);
        if (a.Shape == dialogs::kShapeCustom) a.CustomText = "BLOCK" + std::to_string(i) + "*1,0.5*";
    }
    camvyro::ITestControl* control = nullptr;
    camvyro::TEngineDocument* document = nullptr;
};

TStandIn& StandIn() {
    static TStandIn standIn;
    return standIn;
}

void CopyRecord(const camvyro::TEngineAperture& a, dialogs::TApertureRecord& r) {
    r.XExtent = a.XExtent, r.YExtent = a.YExtent, r.Shape = a.Shape, r.Diameter = a.Diameter;
    r.SquareSize = a.SquareSize, r.Width = a.Width, r.Height = a.Height, r.CornerRadius = a.CornerRadius;
    r.CornerWidth = a.CornerWidth, r.Corners = a.Corners, r.OuterDiameter = a.OuterDiameter;
    r.InnerDiameter = a.InnerDiameter, r.Base = a.Base, r.SpokeAngle = a.SpokeAngle,
    r.SpokeCount = a.SpokeCount;
    r.SpokeWidth = a.SpokeWidth, r.AirGap = a.AirGap, r.RingWidth = a.RingWidth, r.RingGap = a.RingGap;
    r.RingCount = a.RingCount, r.LineWidth = a.LineWidth, r.LineLength = a.LineLength;
    r.MoireRotation = a.MoireRotation, r.Flag = static_cast<char>(a.Flag), r.Value1 = a.Value1;
    r.Value2 = a.Value2, r.Rotation = a.Rotation, r.CustomName = a.CustomText;
}

// The baseline: the stand-in's own records copied into an array of the same size.
void BM_StandInCopiesIntoArray(benchmark::State& state) {
    if (!StandIn().Ready()) return state.SkipWithError("CAMVyro.so not found");
    std::vector<dialogs::TApertureRecord> records(dialogs::kApertureUpperBound + 1);
    for (auto _ : state) {
        const auto& apertures = StandIn().Document().Apertures;
        for (size_t i = 0; i < apertures.size() && i < records.size(); ++i)
            CopyRecord(apertures[i], records[i]);
        benchmark::DoNotOptimize(records.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(records.size()));
}

// The transfer: one TCAMApertureList read once to allocate, then read again per iteration.
void BM_ApertureListTransfer(benchmark::State& state) {
    if (!StandIn().Ready()) return state.SkipWithError("CAMVyro.so not found");
    dialogs::TCAMApertureList list;
    list.Transfer(dialogs::kEngineFills);
    for (auto _ : state) {
        list.Transfer(dialogs::kEngineFills);
        benchmark::DoNotOptimize(list.List.Items.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(list.List.Count()));
}

// Not asked for, but it splits the transfer's cost: the stand-in's entry called for every
// record straight through its address, with no binding and no list around it.
void BM_StandInEntryAlone(benchmark::State& state) {
    if (!StandIn().Ready()) return state.SkipWithError("CAMVyro.so not found");
    using TEntry = decltype(&CAMApi::CAMAPI_QueryDocumentData_AperturesList);
    const auto entry = reinterpret_cast<TEntry>(StandIn().Entry("CAMAPI_QueryDocumentData_AperturesList"));
    const int32_t document = StandIn().Document().Handle;
    std::vector<dialogs::TApertureRecord> records(dialogs::kApertureUpperBound + 1);
    dialogs::TCustomTextBuffer text;
    for (auto _ : state) {
        for (int32_t i = 0; i < static_cast<int32_t>(records.size()); ++i) {
            dialogs::TApertureRecord& r = records[i];
            entry(document, dialogs::kEngineFills, i, text.Data(), &r.XExtent, &r.YExtent, &r.Shape,
                  &r.Diameter, &r.SquareSize, &r.Width, &r.Height, &r.CornerRadius, &r.CornerWidth,
                  &r.Corners, &r.OuterDiameter, &r.InnerDiameter, &r.Base, &r.SpokeAngle, &r.SpokeCount,
                  &r.SpokeWidth, &r.AirGap, &r.RingWidth, &r.RingGap, &r.RingCount, &r.LineWidth,
                  &r.LineLength, &r.MoireRotation, reinterpret_cast<uint8_t*>(&r.Flag), &r.Value1, &r.Value2,
                  &r.Rotation);
        }
        benchmark::DoNotOptimize(records.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(records.size()));
}

} // namespace

BENCHMARK(BM_StandInCopiesIntoArray)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ApertureListTransfer)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StandInEntryAlone)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
