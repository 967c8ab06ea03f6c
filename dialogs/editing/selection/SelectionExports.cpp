#include "dialogs/editing/selection/SelectionExports.h"

#include "dialogs/editing/selection/SelectFilterDlg.h"
#include "platform/win/Buffer.h"

using namespace dialogs;

namespace {

std::string RangeIn(const char* buffer) {
    return std::string(win::BufferText(buffer, win::kTextBufferSize - 1));
}

} // namespace

MODULE_EXPORT int32_t QUILLON_RunSelectFilterDialog(int32_t* Mode, char* DcodeRanges, char* LayerRanges) {
    TSelectFilter given{Mode ? *Mode : 0, RangeIn(DcodeRanges), RangeIn(LayerRanges)};
    auto dialog = CreateDorvelDialog<TSelectFilterDlg>(std::move(given));
    if (!dialog->RunDialog()) return 0;
    const TSelectFilter& chosen = dialog->Filter();
    if (Mode) *Mode = chosen.Mode;
    if (DcodeRanges) win::CopyToBuffer(DcodeRanges, win::kTextBufferSize, chosen.DcodeRange);
    if (LayerRanges) win::CopyToBuffer(LayerRanges, win::kTextBufferSize, chosen.LayerRange);
    return 1;
}
