/*
 * Lets the user choose layers, trace style and D-codes for a DXF/DWG export. SetState_AllControls
 * fills the list from the engine and the rest from the settings file, and GetState_AllControls
 * writes the choices back and rebuilds the layer flags from the list. Layer numbers are not stored
 * beside the items, so they are parsed out of the item text again by DXFItemLayer.
 */
#include "dialogs/output/exportoptions/DXFExportDlg.h"

#include "binding/CAMApi.h"
#include "camdata/SettingsFile.h"
#include "dialogs/output/exportoptions/DCodeFilterText.h"
#include "platform/win/Buffer.h"

namespace dialogs {
namespace {

constexpr const char* kSection = "GerberDXFOut";
constexpr int32_t kPickListText = 1;
enum TTrace : int32_t { kZeroWidth = 0, kFilledNoCaps = 1, kFilledCaps = 2 };

} // namespace

// "L12: name" has its colon at index 3, so characters 1 and 2 give 12. "L501:" parses but is past
// the last flag, so it gives -1 too, which keeps the result usable as an index.
int32_t DXFItemLayer(std::string_view Text) {
    if (Text.empty() || Text[0] != 'L') return -1;
    const size_t colon = Text.find(':');
    // One to three digits: the colon is the third, fourth or fifth character.
    if (colon == std::string_view::npos || colon < 2 || colon > 4) return -1;
    int32_t layer = 0;
    for (size_t i = 1; i < colon; ++i) {
        if (Text[i] < '0' || Text[i] > '9') return -1;
        layer = layer * 10 + (Text[i] - '0');
    }
    return layer < kDXFLayerFlagCount ? layer : -1;
}

TDXFExportDlg::TDXFExportDlg(const int32_t* DCodeFilter)
    : layerFlags(kDXFLayerFlagCount, 0), dcodeFilter(kDCodeFilterSize, 0) {
    // Copies the caller's starting filter, which must hold kDCodeFilterSize entries; with null the
    // filter starts as zeros.
    if (DCodeFilter) dcodeFilter.assign(DCodeFilter, DCodeFilter + kDCodeFilterSize);
    SetCaption("Export DXF/DWG");
    SetBorderStyle(ui::bsDialog);
    SetClientWidth(424);
    SetClientHeight(273);
    LayersLbl->SetCaption("Select Layers (for DXF Output) ");
    LayersLB->SetMultiSelect(true);
    LayersLB->OnClick = [this](ui::TObject*) { SaveBtn->SetEnabled(LayersLB->SelCount() > 0); };
    TraceGrp->SetCaption("Traces");
    ZeroWidthRb->SetCaption("Zero &Width");
    FilledNoCapsRb->SetCaption("Filled (&No End Caps)");
    FilledCapsRb->SetCaption("Filled (&End Caps)");
    ExplodeChk->SetCaption("Convert &Text to Plines");
    DcodeFilterLbl->SetCaption("Dcode Filter");
    DcodeFilterEdt->OnExit = [this](ui::TObject*) { DcodeFilterExit(); };
    SaveBtn->SetCaption("Save...");
    SaveBtn->SetDefault(true);
    CancelBtn->SetCaption("Cancel");
    CancelBtn->SetCancel(true);
}

bool TDXFExportDlg::SetState_AllControls() {
    for (int32_t layer = 0; layer < kDXFLayerFlagCount; ++layer) {
        char text[win::kTextBufferSize] = {};
        // A nonzero answer means the layer gets no item, and its flag stays 0.
        if (CAMApi::CAMAPI_QueryLayerName(layer, kPickListText, text) != 0) continue;
        LayersLB->Items().Add(std::string(win::BufferText(text, sizeof text)));
        layerFlags[size_t(layer)] = 1;
    }
    for (int32_t i = 0; i < LayersLB->Count(); ++i) LayersLB->SetSelected(i, true);
    // With no layers listed nothing is selected, so Save starts disabled.
    SaveBtn->SetEnabled(LayersLB->SelCount() > 0);
    const int32_t trace = SettingsFile().ReadInteger(kSection, "Trace", kZeroWidth);
    FilledNoCapsRb->SetChecked(trace == kFilledNoCaps);
    FilledCapsRb->SetChecked(trace == kFilledCaps);
    // Any stored value other than the two filled styles falls back to zero width, so one button is
    // checked whatever the settings hold.
    ZeroWidthRb->SetChecked(trace != kFilledNoCaps && trace != kFilledCaps);
    ExplodeChk->SetChecked(SettingsFile().ReadInteger(kSection, "Explode", 1) != 0);
    return true;
}

void TDXFExportDlg::DcodeFilterExit() {
    if (!DcodeFilterEdt->Modified()) return;
    // Cleared before parsing so that the same text is not applied again when GetState_AllControls
    // calls this after the field was left.
    DcodeFilterEdt->SetModified(false);
    if (!ApplyDCodeFilterText(DcodeFilterEdt->Text(), dcodeFilter)) DcodeFilterEdt->SetText("");
}

bool TDXFExportDlg::GetState_AllControls() {
    // Enter confirms without leaving the field: a filter typed just before still counts.
    DcodeFilterExit();
    const int32_t trace = FilledCapsRb->Checked()     ? kFilledCaps
                          : FilledNoCapsRb->Checked() ? kFilledNoCaps
                                                      : kZeroWidth;
    SettingsFile().WriteInteger(kSection, "Trace", trace);
    SettingsFile().WriteInteger(kSection, "Explode", ExplodeChk->Checked() ? 1 : 0);
    for (int32_t i = 0; i < LayersLB->Count(); ++i) {
        const int32_t layer = DXFItemLayer(LayersLB->Items().Strings(i));
        // Only listed layers are rewritten; an item without a readable number leaves the flags as
        // they are.
        if (layer >= 0) layerFlags[size_t(layer)] = LayersLB->Selected(i) ? 1 : 0;
    }
    return true;
}

} // namespace dialogs
