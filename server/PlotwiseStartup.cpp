#include "server/PlotwiseStartup.h"

#include "host/ClientApi.h"
#include "server/CAMApi.h"
#include "server/QuillonApi.h"

#include <iterator>

namespace {

struct TLoadStep {
    void (*Start)();
    void (*Finish)();
};

constexpr TLoadStep kLoadOrder[] = {
    {host::StartClientBinding, host::FinishClientBinding},
    {CAMApi::BindCAMApi, CAMApi::ReleaseCAMApi},
    {QuillonApi::BindQuillonApi, QuillonApi::ReleaseQuillonApi},
};

} // namespace

void StartPlotwise() {
    for (const TLoadStep& step : kLoadOrder) step.Start();
}

void FinishPlotwise() {
    for (auto step = std::rbegin(kLoadOrder); step != std::rend(kLoadOrder); ++step) step->Finish();
}
