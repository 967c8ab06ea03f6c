/*
 * Offers the engine's named layers in a multi-select list and hands the chosen ones back to the
 * engine for a merge or a copy. The constructor fetches the document handle that the later engine
 * writes need, SetState_AllControls fills the list by asking for the name of each number from
 * kFirstLayer to kLastLayer, and GetState_AllControls checks the choice before it writes. The mode
 * decides the caption, whether the new name is shown, and which check applies.
 */
#include "dialogs/editing/layers/MultiSelectDlg.h"

#include "binding/CAMApi.h"
#include "camdata/SettingsFile.h"
#include "camdata/TransferDirection.h"
#include "dialogs/editing/layers/LayerTypes.h"
#include "platform/ui/MessageDialog.h"
#include "platform/win/Buffer.h"

namespace dialogs {
namespace {

constexpr const char* kMergeCaption = "Select Layer for Merging";
constexpr const char* kCopyCaption = "Select Layers To Copy";
constexpr const char* kMissingMerge = "Missing  New Layer Name or\nNo Layers have been selected for merge!";
constexpr const char* kMissingCopy = "No Layers have been selected!";
constexpr const char* kSection = "MultiSelect";
constexpr int32_t kPickListText = 1;

} // namespace

TMultiSelectDlg::TMultiSelectDlg(uint8_t Mode) : mode(Mode) {
    CAMApi::CAMAPI_GetCurrentDocHandle(document);
    SetCaption(Copying() ? kCopyCaption : kMergeCaption);
    SetBorderStyle(ui::bsDialog);
    SetClientWidth(260);
    SetClientHeight(331);
    NewLayerLbl->SetCaption("New Layer");
    NewLayerLbl->SetVisible(!Copying());
    NewLayerEdt->SetVisible(!Copying());
    // OK follows the name alone; a merge without selected layers is caught in
    // GetState_AllControls.
    NewLayerEdt->OnChange = [this](ui::TObject*) { OKBtn->SetEnabled(!NewLayerEdt->Text().empty()); };
    LayersLB->SetMultiSelect(true);
    SelectAllBtn->SetCaption("&Select All");
    SelectAllBtn->OnClick = [this](ui::TObject*) { SelectAllClick(); };
    OKBtn->SetCaption("OK");
    OKBtn->SetDefault(true);
    CancelBtn->SetCaption("Cancel");
    CancelBtn->SetCancel(true);
}

bool TMultiSelectDlg::SetState_AllControls() {
    for (int32_t layer = kFirstLayer; layer <= kLastLayer; ++layer) {
        char text[win::kTextBufferSize] = {};
        // An engine that cannot answer leaves the text empty: no layer to offer.
        if (CAMApi::CAMAPI_QueryLayerName(layer, kPickListText, text) != 0 || text[0] == '\0') continue;
        LayersLB->Items().Add(std::string(win::BufferText(text, sizeof text)));
    }
    if (LayersLB->Count() > 0) LayersLB->SetItemIndex(0);
    if (!Copying()) OKBtn->SetEnabled(!NewLayerEdt->Text().empty());
    return true;
}

void TMultiSelectDlg::SelectAllClick() {
    if (LayersLB->Count() == 0) return;
    // selectAllNext holds what the coming click does, so it is flipped only after the rows and the
    // caption have used it.
    for (int32_t i = 0; i < LayersLB->Count(); ++i) LayersLB->SetSelected(i, selectAllNext);
    SelectAllBtn->SetCaption(selectAllNext ? "&Deselect All" : "&Select All");
    selectAllNext = !selectAllNext;
}

bool TMultiSelectDlg::GetState_AllControls() {
    const bool none = LayersLB->SelCount() == 0;
    // Both checks return before the first engine call, so a refused choice leaves the engine and
    // the settings file untouched.
    if (Merging() && (none || NewLayerEdt->Text().empty())) {
        ui::MessageDlg(kMissingMerge, ui::mtError, {ui::mbOK}, 0);
        return false;
    }
    if (Copying() && none) {
        ui::MessageDlg(kMissingCopy, ui::mtError, {ui::mbOK}, 0);
        return false;
    }
    // Advances only for selected rows, so the engine gets entries without gaps: rows 0 and 2
    // selected become entries 0 and 1.
    int32_t entry = 0;
    for (int32_t i = 0; i < LayersLB->Count(); ++i) {
        if (!LayersLB->Selected(i)) continue;
        // The number comes from the row's text, since unnamed layers were left out of the list and
        // the row index does not give it.
        int32_t layer = PickTextLayer(LayersLB->Items().Strings(i));
        CAMApi::CAMAPI_QueryDocumentData_MultiSelection(kEngineWrites, document, entry++, &layer);
    }
    SettingsFile().WriteString(kSection, "NewLayer", NewLayerEdt->Text());
    return true;
}

int32_t RunMultiSelectDialog(uint8_t Mode) {
    auto dialog = CreateDorvelDialog<TMultiSelectDlg>(Mode);
    return ExportResult(dialog->RunDialog());
}

} // namespace dialogs
