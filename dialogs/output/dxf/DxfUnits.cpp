/*
 * Adds the DXF unit names to an empty box, then selects the code, or item 0 when it lies outside 0
 * to 5.
 */
#include "dialogs/output/dxf/DxfUnits.h"

namespace dialogs {

void FillDxfUnitsBox(TXPComboBox& Box, int32_t Code) {
    if (Box.Items().Count() == 0)
        for (const char* name : kDxfUnitNames) Box.Items().Add(name);
    Box.SetItemIndex(Code >= 0 && Code < int32_t(kDxfUnitNames.size()) ? Code : 0);
}

} // namespace dialogs
