#include "dialogs/QuillonStartup.h"

#include "dialogs/core/SettingsFile.h"
#include "dialogs/core/library/SPApi.h"
#include "dialogs/output/CAMActions.h"
#include "host/ClientApi.h"
#include "server/CAMApi.h"

#include <iterator>

namespace dialogs {
namespace {

void NothingToFinish() {}

struct TLoadStep {
    void (*Start)();
    void (*Finish)();
};

// The load order. The engine binding finds the engine beside this library, and frees it at
// the end only when it loaded it itself.
constexpr TLoadStep kLoadOrder[] = {
    {host::StartClientBinding, host::FinishClientBinding},
    {CAMApi::BindCAMApi, CAMApi::ReleaseCAMApi},
    {BindSpreadAPI, NothingToFinish},
    {OpenSettingsFile, CloseSettingsFile},
    {StartCAMActions, FinishCAMActions},
};

} // namespace

void StartQuillon() {
    for (const TLoadStep& step : kLoadOrder) step.Start();
}

void FinishQuillon() {
    for (auto step = std::rbegin(kLoadOrder); step != std::rend(kLoadOrder); ++step) step->Finish();
}

} // namespace dialogs
