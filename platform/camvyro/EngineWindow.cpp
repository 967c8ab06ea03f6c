#include "platform/camvyro/EngineWindow.h"

namespace camvyro {

// The platform's window table is not part of this build yet: no window is made, and the
// engine's handles stand on their own.
int32_t CreateEngineViewWindow(int32_t) {
    return 0;
}
void DestroyEngineViewWindow(int32_t) {}

} // namespace camvyro
