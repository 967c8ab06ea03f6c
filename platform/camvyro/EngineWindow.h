#pragma once
// The engine's own view window in the platform's window table: a child of the editor form's
// window. Kept apart so that the rest of the engine knows windows only by these two calls.
#include <cstdint>

namespace camvyro {

// Creates the view window as a child of formWindow; 0 when none could be made.
int32_t CreateEngineViewWindow(int32_t formWindow);
void DestroyEngineViewWindow(int32_t window);

} // namespace camvyro
