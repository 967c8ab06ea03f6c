#include "dialogs/QuillonStartup.h"

#include "binding/CAMApi.h"
#include "camdata/SettingsFile.h"
#include "dialogs/core/library/SPApi.h"
#include "dialogs/output/CAMActions.h"
#include "dialogs/output/nc/ToolPathCamDlg.h"
#include "host/ClientApi.h"
#include "host/LoadOrder.h"

namespace dialogs {
namespace {

using host::NothingToFinish;

void NothingToStart() {}
using host::TLoadStep;

// The load order. The engine binding finds the engine beside this library, and frees it at
// the end only when it loaded it itself.
constexpr TLoadStep kLoadOrder[] = {
    {host::StartClientBinding, host::FinishClientBinding},
    {CAMApi::BindCAMApi, CAMApi::ReleaseCAMApi},
    {BindSpreadAPI, NothingToFinish},
    {OpenSettingsFile, CloseSettingsFile},
    {StartCAMActions, FinishCAMActions},
    // A route path window still open is freed while the engine and settings are there.
    {NothingToStart, DestroyToolPathWindow},
};

} // namespace

void StartQuillon() {
    host::StartInLoadOrder(kLoadOrder);
}

void FinishQuillon() {
    host::FinishInReverseOrder(kLoadOrder);
}

} // namespace dialogs
