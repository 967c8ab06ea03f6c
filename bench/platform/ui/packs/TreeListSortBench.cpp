// Appending N design-rule errors one by one to a list with automatic sorting on, then reading
// the order, in natural order: the cost must grow as N log N (100,000 at most 15 times 10,000).
#include "camdata/NaturalTextOrder.h"
#include "platform/ui/packs/TreeListModel.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace ui::packs;

namespace {

int32_t NaturalChainCompare(const TdxSortKey* A, const TdxSortKey* B) {
    for (; A != nullptr && B != nullptr; A = A->Next, B = B->Next) {
        int32_t result = dialogs::NaturalCompareText(A->Value, B->Value);
        if (result != 0) return A->Descending ? -result : result;
    }
    return 0;
}

std::vector<std::string> ErrorTexts(int64_t count) {
    std::mt19937 random(11);
    std::vector<std::string> texts;
    texts.reserve(size_t(count));
    for (int64_t i = 0; i < count; ++i) {
        texts.push_back("Clearance " + std::to_string(random() % 100000) + " at X" +
                        std::to_string(random() % 5000) + " Y" + std::to_string(random() % 5000));
    }
    return texts;
}

void AppendAndSort(benchmark::State& state, bool bulk) {
    SetDefaultSortCompare(NaturalChainCompare);
    const std::vector<std::string> texts = ErrorTexts(state.range(0));
    for (auto _ : state) {
        // Only appending and sorting are timed; building and freeing the list are not.
        state.PauseTiming();
        auto list = std::make_unique<TdxTreeListModel>();
        list->CreateColumn();
        list->SetOption(toAutoSort, true);
        list->SetColumnSort(0, csUp);
        state.ResumeTiming();
        if (bulk) list->BeginUpdate();
        for (const std::string& text : texts) list->Add()->SetStrings(0, text);
        if (bulk) list->EndUpdate();
        benchmark::DoNotOptimize(list->Items(0));
        state.PauseTiming();
        list.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
    SetDefaultSortCompare(nullptr);
}

void BM_AppendAndSort(benchmark::State& state) {
    AppendAndSort(state, false);
}
void BM_AppendAndSortInBulkUpdate(benchmark::State& state) {
    AppendAndSort(state, true);
}

} // namespace

BENCHMARK(BM_AppendAndSort)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AppendAndSortInBulkUpdate)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
