/*
 * Lets the user pick one tool from the document's list and writes its number back to the engine.
 * The constructor fetches the list and the units, which SetState_AllControls needs to build the
 * entries.
 */
#include "dialogs/output/nc/MillAddDlg.h"

#include "dialogs/output/nc/NCToolEntries.h"
#include "platform/ui/MessageDialog.h"

#include <algorithm>

namespace dialogs {

TMillAddDlg::TMillAddDlg(int32_t DocHandle) : info(std::make_unique<TMillAddInfo>(DocHandle)) {
    info->Transfer(kEngineFills);
    // Depends on the transfer above, which supplies the units code.
    factor = DisplayDivisor(info->DocumentData.UnitsCode);
    SetCaption("Select Mill / Drill Tool");
    SetBorderStyle(ui::bsDialog);
    SetClientWidth(312);
    SetClientHeight(105);
    SelectionGrp->SetCaption("Selection");
    OKBtn->SetCaption("OK");
    OKBtn->SetDefault(true);
    CancelBtn->SetCaption("Cancel");
    CancelBtn->SetCancel(true);
}

bool TMillAddDlg::SetState_AllControls() {
    SelectToolCbx->Items().Clear();
    for (const std::string& entry : ToolEntries(info->MillList, factor)) SelectToolCbx->Items().Add(entry);
    const int32_t count = SelectToolCbx->Items().Count();
    if (count == 0) {
        ui::MessageDlg("No NC tools were defined, please define the tools before proceeding !", ui::mtError,
                       {ui::mbOK}, 0);
        // With no tools there is nothing to choose, so opening ends here after the message.
        return false;
    }
    // List positions are not tool numbers, so the current tool's position is looked up.
    SelectToolCbx->SetItemIndex(ToolEntryPosition(info->MillList, info->GetToolNumber()));
    return true;
}

bool TMillAddDlg::GetState_AllControls() {
    info->SetToolNumber(ChosenToolNumber(SelectToolCbx->Text(), info->GetToolNumber()));
    info->Transfer(kEngineWrites);
    return true;
}

} // namespace dialogs
