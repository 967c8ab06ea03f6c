/*
 * Tallies flashes and draws per D-code and per layer, for layers chosen after the last Clear,
 * which also drops the choice.
 */
#include "dialogs/editing/report/DcodeLayerCounts.h"

namespace dialogs {
namespace {

void Add(TDcodeLayerCounts::TFlashesDraws& counts, bool flash) {
    ++(flash ? counts.Flashes : counts.Draws);
}

} // namespace

void TDcodeLayerCounts::Clear() {
    selected.fill(0);
    layers.fill({});
    used.fill(0);
    dcodes.fill({});
}

void TDcodeLayerCounts::SelectLayer(int32_t Layer) {
    if (InLayers(Layer)) selected[size_t(Layer)] = 1;
}

bool TDcodeLayerCounts::Selected(int32_t Layer) const {
    return InLayers(Layer) && selected[size_t(Layer)];
}

void TDcodeLayerCounts::Count(int32_t Dcode, int32_t Layer, bool Flash) {
    const int32_t index = Dcode - kReportFirstDcode;
    // Both tests precede the first write, so a rejected primitive changes no tally. D10 gives
    // index 0; D9 gives -1 and is dropped.
    if (!Selected(Layer) || !InDcodes(index)) return;
    used[size_t(index)] = 1;
    Add(dcodes[size_t(index)], Flash);
    Add(layers[size_t(Layer)], Flash);
    Add(layers[0], Flash);
}

} // namespace dialogs
