/*
 * Loads and unloads the plug-in's bindings from one shared table.
 */
#include "server/PlotwiseStartup.h"

#include "binding/CAMApi.h"
#include "host/ClientApi.h"
#include "host/LoadOrder.h"
#include "server/QuillonApi.h"

namespace plotwise {

namespace {

// Each row pairs a start with its own finish, so both directions stay matched when a row is added.
constexpr host::TLoadStep kLoadOrder[] = {
    {host::StartClientBinding, host::FinishClientBinding},
    {CAMApi::BindCAMApi, CAMApi::ReleaseCAMApi},
    {QuillonApi::BindQuillonApi, QuillonApi::ReleaseQuillonApi},
};

} // namespace

void StartPlotwise() {
    host::StartInLoadOrder(kLoadOrder);
}

void FinishPlotwise() {
    host::FinishInReverseOrder(kLoadOrder);
}

} // namespace plotwise
