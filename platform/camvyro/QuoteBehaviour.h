#pragma once
// Behaviour of the sales quote entries. The quote's two selections are primitive lists: the
// board outline (list 5) is its border and list 6 holds the traces picked for the minimum
// trace. The view keeps what the next pick selects (0 the border, -1 a trace).
//
// The report: the stand-in builds a few lines of what the real engine's quote holds, each
// only when its key of [PcbQuote] in "CAMVyro.INI" is not 0, in the report units of `Units`
// (0 inch, 1 mils, other millimetres): "Units: <name>", "Size (X, Y): <w> x <h>" (Dim1),
// "Min. Trace Width: <w> (D<code>)" (Dim5, inches), "Total Hole Count: <n>" (Drill1, the drill
// hits) and "Layer Count: <n>" (Opt1, the layers in use). The other keys are read by the real
// engine only.
#include "platform/camvyro/BehaviourSupport.h"

namespace camvyro {

struct TQuoteBehaviour {
    int32_t CAMAPI_QueryViewData_UpdateSelectMode(int32_t view, int32_t mode);
    // The extents of the border's path in mils; 0 (and zero sizes) without a border.
    int32_t CAMAPI_QueryViewData_PCBQuote_AssignBorder(int32_t view, double* width, double* height);
    // The narrowest aperture of the picked traces: its D-code and its size in inches; 0 (and
    // D-code 0, width 0) when no picked trace has a defined aperture.
    int32_t CAMAPI_QueryViewData_PCBQuote_GetMinDcode(int32_t view, int32_t* dcode, double* minimumWidth);
    // Replaces the document's report; 0 for an unknown view.
    int32_t CAMAPI_QueryViewData_PCBQuote_RunPCBQuoteReport(int32_t view);
};

} // namespace camvyro
