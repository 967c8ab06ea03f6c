// The module's load and unload hooks. The units start in the library's load order, run by one
// function, so nothing depends on the order of static initialisers across files; unloading
// runs before the module's static objects are destroyed.
#include "dialogs/QuillonStartup.h"

namespace {

__attribute__((constructor)) void QuillonLoaded() {
    dialogs::StartQuillon();
}

__attribute__((destructor)) void QuillonUnloading() {
    dialogs::FinishQuillon();
}

} // namespace
