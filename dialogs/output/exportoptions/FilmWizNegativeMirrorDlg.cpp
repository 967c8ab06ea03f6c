/*
 * Lets the user flag film layers as negative or mirrored on two pages that run through the same
 * code. The dialog works on its own copies of the two flag arrays: SetState_AllControls lists the
 * engine's layers on both pages and selects the flagged ones, and GetState_AllControls turns the
 * selection back into flags. RunFilmWizNegMirrDialog copies the result to the caller only after
 * RunDialog answers true. An item finds its flag through the layer number read from its text, not
 * through its row.
 */
#include "dialogs/output/exportoptions/FilmWizNegativeMirrorDlg.h"

#include "binding/CAMApi.h"
#include "dialogs/core/LayerPickList.h"
#include "platform/win/Buffer.h"
#include "platform/win/WinTypes.h"

#include <string>

namespace dialogs {
namespace {

constexpr int32_t kPickListText = 1;
constexpr const char* kSelectAll = "&Select All";
constexpr const char* kClearAll = "&Clear All";

// The flag a list item stands for; null for a number outside the arrays.
int32_t* FlagOf(TFilmLayerFlags& flags, const std::string& item) {
    // The number is checked at both ends before it is used as an index: 500 is the last one
    // accepted, while -1 or 501 gives null.
    const int32_t layer = LayerFromPickItem(item);
    return layer >= 0 && size_t(layer) < flags.size() ? &flags[size_t(layer)] : nullptr;
}

bool AllSelected(const ui::TListBox& list) {
    for (int32_t i = 0; i < list.Count(); ++i)
        if (!list.Selected(i)) return false;
    return true;
}

} // namespace

TFilmWizNegativeMirrorDlg::TFilmWizNegativeMirrorDlg(const TFilmLayerFlags& Negative,
                                                     const TFilmLayerFlags& Mirror)
    : NegativeFlags(Negative), MirrorFlags(Mirror) {
    SetCaption("Film Wizard - Select Layers");
    SetBorderStyle(ui::bsDialog);
    SetPosition(ui::poScreenCenter);
    SetClientWidth(273);
    SetClientHeight(345);
    for (TFlagPage& page : pages) {
        page.List->SetMultiSelect(true);
        page.AllBtn->SetCaption(kSelectAll);
        // The handler keeps a reference to an element of pages, so the loop variable must stay a
        // reference too; a copy would be gone by the time of the click.
        page.AllBtn->OnClick = [this, &page](ui::TObject*) { AllBtnClick(page); };
    }
    OKBtn->SetCaption("OK");
    OKBtn->SetDefault(true);
    OKBtn->OnClick = [this](ui::TObject*) { SetModalResult(ui::mrOk); };
    CancelBtn->SetCaption("Cancel");
    CancelBtn->SetCancel(true);
    CancelBtn->OnClick = [this](ui::TObject*) { SetModalResult(ui::mrCancel); };
}

bool TFilmWizNegativeMirrorDlg::SetState_AllControls() {
    for (int32_t layer = 0; layer < int32_t(kFilmLayerFlagCount); ++layer) {
        char text[win::kTextBufferSize] = {};
        // Layers without a name get no row, so row and layer number drift apart and must not be
        // used for one another.
        if (CAMApi::CAMAPI_QueryLayerName(layer, kPickListText, text) != 0 || text[0] == '\0') continue;
        const std::string item(win::BufferText(text, sizeof text));
        for (TFlagPage& page : pages) page.List->Items().Add(item);
    }
    for (TFlagPage& page : pages) {
        for (int32_t i = 0; i < page.List->Count(); ++i) {
            const int32_t* flag = FlagOf(*page.Flags, page.List->Items().Strings(i));
            // Only a flag of exactly 1 is shown as selected; another value shows as unselected and
            // is stored as 0 on OK.
            page.List->SetSelected(i, flag && *flag == 1);
        }
        ShowAllState(page);
    }
    tePages->SetActivePage(NegativeSheet);
    return true;
}

void TFilmWizNegativeMirrorDlg::ShowAllState(TFlagPage& page) {
    // An empty list counts as all selected.
    const bool all = AllSelected(*page.List);
    // SelectAll holds what the next click will do, which is the opposite of the state just found.
    page.SelectAll = all ? 0 : 1;
    page.AllBtn->SetCaption(all ? kClearAll : kSelectAll);
}

void TFilmWizNegativeMirrorDlg::AllBtnClick(TFlagPage& page) {
    if (page.List->Count() == 0) return;
    const bool select = page.SelectAll != 0;
    for (int32_t i = 0; i < page.List->Count(); ++i) page.List->SetSelected(i, select);
    page.SelectAll = select ? 0 : 1;
    page.AllBtn->SetCaption(select ? kClearAll : kSelectAll);
}

bool TFilmWizNegativeMirrorDlg::GetState_AllControls() {
    for (TFlagPage& page : pages)
        for (int32_t i = 0; i < page.List->Count(); ++i)
            if (int32_t* flag = FlagOf(*page.Flags, page.List->Items().Strings(i)))
                *flag = page.List->Selected(i) ? 1 : 0;
    return true;
}

bool RunFilmWizNegMirrDialog(TFilmLayerFlags& Negative, TFilmLayerFlags& Mirror) {
    auto dialog = CreateDorvelDialog<TFilmWizNegativeMirrorDlg>(Negative, Mirror);
    if (!dialog->RunDialog()) return false;
    Negative = dialog->NegativeFlags;
    Mirror = dialog->MirrorFlags;
    return true;
}

} // namespace dialogs
