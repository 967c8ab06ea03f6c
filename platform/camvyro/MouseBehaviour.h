#pragma once
// Behaviour of the mouse helpers a script uses: the last left click of an engine window and
// the conversion between its display and logical coordinates. The view shows 100 display
// units per logical unit with the origins at one point, display y growing downwards and
// logical y upwards: logical = (x / 100, -y / 100); display rounds halves to even. An unknown
// window converts nothing and has no click.
#include "platform/camvyro/BehaviourSupport.h"

namespace camvyro {

struct TMouseBehaviour {
    void LeftBtn_Click(int32_t window, int32_t x, int32_t y);
    // 1 with the last left click's position, 0 (the outputs untouched) before any.
    int32_t GetMouseClickPosition(int32_t window, int32_t* x, int32_t* y);
    void GetLogicalCoords(int32_t window, int32_t x, int32_t y, double* logicalX, double* logicalY);
    void GetDisplayCoords(int32_t window, double logicalX, double logicalY, int32_t* x, int32_t* y);
};

} // namespace camvyro
