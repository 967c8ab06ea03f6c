/*
 * Lets the user choose among the caller's layer names, with the selection travelling as one
 * comma-separated text. SetState_AllControls marks the rows named in that text,
 * GetState_AllControls rebuilds the text from the marked rows in list order, and
 * RunSelLayerPairsDialog passes it back only after OK.
 */
#include "dialogs/editing/layers/SelLayerPairsDlg.h"

#include "camdata/ListCut.h"
#include "platform/ui/Component.h"

#include <algorithm>

namespace dialogs {
namespace {

// Compares whole entries, ignoring case: for "Top,Bottom" and "bottom" the first pass tests "Top",
// drops four characters and then matches "Bottom". An empty selection matches only an empty name.
bool InSelection(std::string_view selection, std::string_view name) {
    while (true) {
        const size_t comma = selection.find(',');
        if (ui::SameText(selection.substr(0, comma), name)) return true;
        if (comma == std::string_view::npos) return false;
        selection.remove_prefix(comma + 1);
    }
}

} // namespace

// layerNames is held by reference, so the caller's vector must outlive the dialog; the selection
// is the dialog's own copy.
TSelLayerPairsDlg::TSelLayerPairsDlg(int32_t Left, int32_t Top, const std::vector<std::string>& LayerNames,
                                     std::string Selection)
    : left(Left), top(Top), layerNames(LayerNames), selection(std::move(Selection)) {
    SetCaption("Select Layer Pairs");
    SetBorderStyle(ui::bsDialog);
    SetBorderIcons(0);
    SetClientWidth(216);
    SetClientHeight(303);
    LayersLB->SetMultiSelect(true);
    SelectAllBtn->OnClick = [this](ui::TObject*) { SelectAllClick(); };
    OKBtn->SetCaption("OK");
    OKBtn->SetDefault(true);
    CancelBtn->SetCaption("Cancel");
    CancelBtn->SetCancel(true);
}

bool TSelLayerPairsDlg::SetState_AllControls() {
    SetLeft(left);
    SetTop(top);
    for (const std::string& name : layerNames) LayersLB->Items().Add(name);
    for (int32_t i = 0; i < LayersLB->Count(); ++i)
        LayersLB->SetSelected(i, InSelection(selection, LayersLB->Items().Strings(i)));
    // The first click clears only if every row is already selected; a partial selection is
    // completed first.
    selectAllNext = LayersLB->Count() == 0 || LayersLB->SelCount() < LayersLB->Count();
    ShowNextCaption();
    return true;
}

void TSelLayerPairsDlg::ShowNextCaption() {
    SelectAllBtn->SetCaption(selectAllNext ? "&Select All" : "&Clear All");
}

void TSelLayerPairsDlg::SelectAllClick() {
    if (LayersLB->Count() == 0) return;
    for (int32_t i = 0; i < LayersLB->Count(); ++i) LayersLB->SetSelected(i, selectAllNext);
    selectAllNext = !selectAllNext;
    ShowNextCaption();
}

bool TSelLayerPairsDlg::GetState_AllControls() {
    std::string chosen;
    for (int32_t i = 0; i < LayersLB->Count(); ++i) {
        if (!LayersLB->Selected(i)) continue;
        if (!chosen.empty()) chosen += ",";
        chosen += LayersLB->Items().Strings(i);
    }
    selection = CutListAtWholeEntry(chosen, kSelectionLimit);
    return true;
}

int32_t RunSelLayerPairsDialog(int32_t Left, int32_t Top, const std::vector<std::string>& LayerNames,
                               std::string& Selection, int32_t MaxLength) {
    auto dialog = CreateDorvelDialog<TSelLayerPairsDlg>(Left, Top, LayerNames, Selection);
    if (!dialog->RunDialog()) return 0;
    // The clamp keeps the limit from turning huge when cast to size_t: -5 gives 0, and 300 gives
    // 255.
    Selection = CutListAtWholeEntry(dialog->Selection(),
                                    size_t(std::clamp<int32_t>(MaxLength, 0, int32_t(kSelectionLimit))));
    return 1;
}

} // namespace dialogs
