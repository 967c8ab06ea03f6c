#pragma once

namespace plotwise {
// The plug-in's units in their load order: the client binding, the engine data binding, then
// the dialogs binding. Unloading finishes them in the reverse order, and each binding releases
// only a library it loaded itself.
void StartPlotwise();
void FinishPlotwise();

} // namespace plotwise
