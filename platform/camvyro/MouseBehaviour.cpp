/*
 * Keeps the last left click on the engine's window record, where a later query reads it back, and
 * converts points between display and logical coordinates. Each entry looks its window up first
 * and leaves the outputs alone when there is none. Clicks are stored and answered in the units
 * they came in; nothing here converts them.
 */
#include "platform/camvyro/MouseBehaviour.h"

#include <cmath>
#include <limits>

namespace camvyro {
namespace {

constexpr double kDisplayPerLogical = 100.0;

// Rounded to the nearest, halves to even, and held within 32 bits.
int32_t DisplayValue(double value) {
    const double rounded = std::nearbyint(value);
    // The negated comparison is also true for NaN, which so gives the lowest value instead of
    // reaching the cast, where the result would be undefined.
    if (!(rounded > std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    if (!(rounded < std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(rounded);
}

} // namespace

void TMouseBehaviour::LeftBtn_Click(int32_t handle, int32_t x, int32_t y) {
    TEngineWindow* window = Engine().Window(handle);
    if (!window) return;
    window->Clicked = true;
    window->ClickX = x;
    window->ClickY = y;
}

int32_t TMouseBehaviour::GetMouseClickPosition(int32_t handle, int32_t* x, int32_t* y) {
    const TEngineWindow* window = Engine().Window(handle);
    if (!window || !window->Clicked) return 0;
    if (x) *x = window->ClickX;
    if (y) *y = window->ClickY;
    return 1;
}

void TMouseBehaviour::GetLogicalCoords(int32_t handle, int32_t x, int32_t y, double* logicalX,
                                       double* logicalY) {
    if (!Engine().Window(handle)) return;
    if (logicalX) *logicalX = x / kDisplayPerLogical;
    // Widened before negating, as the lowest 32-bit value has no positive counterpart in 32 bits;
    // y = 250 gives -2.5.
    if (logicalY) *logicalY = static_cast<double>(-int64_t{y}) / kDisplayPerLogical; // no negative zero
}

void TMouseBehaviour::GetDisplayCoords(int32_t handle, double logicalX, double logicalY, int32_t* x,
                                       int32_t* y) {
    if (!Engine().Window(handle)) return;
    if (x) *x = DisplayValue(logicalX * kDisplayPerLogical);
    if (y) *y = DisplayValue(-logicalY * kDisplayPerLogical);
}

} // namespace camvyro
