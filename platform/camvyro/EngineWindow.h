#pragma once
// The engine's own view window in the platform's window table: a child of the editor form's
// window. Kept apart so that the rest of the engine knows windows only by these two calls.
#include <cstdint>

namespace camvyro {

// Creates the view window as a child of formWindow; 0 when none could be made.
int32_t CreateEngineViewWindow(int32_t formWindow);
void DestroyEngineViewWindow(int32_t window);
// While the editor form's window is made again the view window is kept, hidden and without a
// parent, so it keeps its handle and its window procedure, as a real window moved between
// parents does; then it goes under the new form window, filling its client area.
void ParkEngineViewWindow(int32_t window);
// False when the window is gone or formWindow is no window.
bool AdoptEngineViewWindow(int32_t window, int32_t formWindow);

} // namespace camvyro
