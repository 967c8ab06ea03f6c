// The export of the merge DXF layers dialog.
#include "dialogs/core/library/ExportGuard.h"
#include "dialogs/output/merge/LayerMergeDlg.h"
#include "platform/win/Export.h"

#include <cstdint>
#include <cstring>
#include <string>

using namespace dialogs;

// Definitions must hold the whole new merge list text.
MODULE_EXPORT int32_t QUILLON_RunLayerMergeDialog(const char* Offered, char* Definitions, int32_t Mode) {
    return Guarded(
        [&]() -> int32_t {
            std::string definitions = Definitions ? Definitions : "";
            int32_t count = 0;
            if (!RunLayerMergeDialog(Offered ? Offered : "", definitions, Mode, count)) return 0;
            if (Definitions) std::memcpy(Definitions, definitions.c_str(), definitions.size() + 1);
            return count;
        },
        0);
}
