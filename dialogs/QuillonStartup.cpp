#include "dialogs/QuillonStartup.h"

#include "dialogs/core/SettingsFile.h"
#include "dialogs/core/library/SPApi.h"
#include "dialogs/output/CAMActions.h"
#include "host/ClientApi.h"
#include "host/LoadOrder.h"
#include "server/CAMApi.h"

namespace dialogs {
namespace {

using host::NothingToFinish;
using host::TLoadStep;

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
    host::StartInLoadOrder(kLoadOrder);
}

void FinishQuillon() {
    host::FinishInReverseOrder(kLoadOrder);
}

} // namespace dialogs
