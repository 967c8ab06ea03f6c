/*
 * Holds one hook pointer for the whole program, without owning it, in a function-local static that
 * starts null.
 */
#include "platform/ui/ModalHook.h"

#include <utility>

namespace ui {

namespace {
TModalHook*& Installed() {
    static TModalHook* hook = nullptr;
    return hook;
}
} // namespace

TModalHook* ModalHook() {
    return Installed();
}
TModalHook* SetModalHook(TModalHook* hook) {
    return std::exchange(Installed(), hook);
}

} // namespace ui
