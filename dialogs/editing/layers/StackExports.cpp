// The exports of the layer multi-select, layer sets, layer pairs and physical order dialogs.
#include "dialogs/core/library/ExportGuard.h"
#include "dialogs/editing/layers/LayersOrderDlg.h"
#include "dialogs/editing/layers/LayersSetsDlg.h"
#include "dialogs/editing/layers/MultiSelectDlg.h"
#include "dialogs/editing/layers/SelLayerPairsDlg.h"
#include "platform/win/Export.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

using namespace dialogs;

MODULE_EXPORT int32_t QUILLON_RunMultiSelectDialog(int32_t Mode) {
    return Guarded([&]() -> int32_t { return RunMultiSelectDialog(uint8_t(Mode & 0xFF)); }, 0);
}

MODULE_EXPORT int32_t QUILLON_RunLayersSetsDialog() {
    return Guarded(
        [&]() -> int32_t {
            auto dialog = CreateDorvelDialog<TLayersSetsDlg>();
            return ExportResult(dialog->RunDialog());
        },
        0);
}

MODULE_EXPORT int32_t QUILLON_RunLayersOrderDialog() {
    return Guarded(
        [&]() -> int32_t {
            auto dialog = CreateDorvelDialog<TLayersOrderDlg>();
            return ExportResult(dialog->RunDialog());
        },
        0);
}

// Selection is a length-prefixed text of at most 255 characters (its first byte the length);
// on OK it is rewritten with at most MaxLength characters.
MODULE_EXPORT int32_t QUILLON_RunSelLayerPairsDialog(int32_t Left, int32_t Top,
                                                     const std::vector<std::string>* LayerNames,
                                                     unsigned char* Selection, int32_t MaxLength) {
    return Guarded(
        [&]() -> int32_t {
            static const std::vector<std::string> none;
            std::string selection(reinterpret_cast<const char*>(Selection + 1), Selection[0]);
            if (RunSelLayerPairsDialog(Left, Top, LayerNames ? *LayerNames : none, selection, MaxLength) == 0)
                return 0;
            Selection[0] = static_cast<unsigned char>(selection.size());
            std::memcpy(Selection + 1, selection.data(), selection.size());
            return 1;
        },
        0);
}
