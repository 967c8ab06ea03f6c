// The module's load and unload hooks: the panel registers itself with the server, then the units
// start in the plug-in's load order, run by one function, so nothing depends on the order of
// static initialisers across files.
#include "panel/PLOTWISEPanel.h"
#include "server/PlotwiseStartup.h"

namespace plotwise {

namespace {

__attribute__((constructor)) void PlotwiseLoaded() {
    RegisterPlotwisePanel();
    StartPlotwise();
}

__attribute__((destructor)) void PlotwiseUnloading() {
    FinishPlotwise();
}

} // namespace

} // namespace plotwise
