#pragma once
// The dialogs library's start-up and shut-down: each step is one unit's initialisation, run in
// the library's load order; shut-down runs the units' finalisations in the reverse order.
// The module's load and unload hooks call these two and nothing else.
namespace dialogs {

void StartQuillon();
void FinishQuillon();

} // namespace dialogs
