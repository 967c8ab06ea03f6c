// The module's load and unload hooks: the units start in the plug-in's load order, run by one
// function, so nothing depends on the order of static initialisers across files.
#include "server/PlotwiseStartup.h"

namespace {

__attribute__((constructor)) void PlotwiseLoaded() {
    StartPlotwise();
}

__attribute__((destructor)) void PlotwiseUnloading() {
    FinishPlotwise();
}

} // namespace
