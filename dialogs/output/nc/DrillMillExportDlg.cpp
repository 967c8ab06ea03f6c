/*
 * Gathers the layer, format, flags and header text for a drill or mill export in info and sends
 * them to the engine on OK. Engine data is loaded first, then the stored settings on top of it,
 * and the header is generated last because it depends on the format and the tool list. A confirmed
 * change to either one generates the header again. On OK the memo's text is what counts, with the
 * user's edits in it.
 */
#include "dialogs/output/nc/DrillMillExportDlg.h"

#include "dialogs/core/LayerPickList.h"
#include "dialogs/core/library/GerbSettingsDlg.h"
#include "dialogs/output/nc/NCExports.h"
#include "dialogs/output/nc/NCHeader.h"

namespace dialogs {
namespace {

constexpr const char* kAllLayersItem = "All Layer(s)";
constexpr int32_t kSummaryLimit = 255;
constexpr uint8_t kToolTableKind = 1;
// The header the engine takes holds 512 characters.
constexpr size_t kHeaderLimit = kNCHeaderSize - 1;

} // namespace

TDrillMillExportDlg::TDrillMillExportDlg(int32_t Document, uint8_t IsDrill)
    : info(std::make_unique<TDrillMillExportInfo>(Document)), IsDrill(IsDrill) {
    // Done in the constructor, so the values SetState_AllControls loads from the settings file
    // come later and are not overwritten by the engine's.
    info->Transfer(kEngineFills);
    SetCaption("Export Drill Data");
    SetBorderStyle(ui::bsDialog);
    SetClientWidth(287);
    SetClientHeight(417);
    SelLayerLbl->SetCaption("Select Layer");
    HeaderGrpBox->SetCaption(" Header");
    dxHeaderMemo->SetScrollBars(ui::ssBoth);
    SettingsGrpBox->SetCaption(" Settings/Options ");
    UnitsLbl->SetCaption("3.4 Leading Abs Inch");
    UnitsBtn->SetCaption("&Units...");
    ToolTableBtn->SetCaption("&Tool Table...");
    StepChckBox->SetCaption("Use &Step && Repeat Codes (M25)");
    ReportChckBox->SetCaption("Write Report file (*.RPT)");
    OKBtn->SetCaption("Save...");
    OKBtn->SetDefault(true);
    CancelBtn->SetCaption("Cancel");
    CancelBtn->SetCancel(true);
    UnitsBtn->OnClick = [this](ui::TObject*) { UnitsBtnClick(); };
    ToolTableBtn->OnClick = [this](ui::TObject*) { ToolTableBtnClick(); };
}

bool TDrillMillExportDlg::SetState_AllControls() {
    info->Settings.LoadFromIni(Section());
    info->LoadFromIni(Section(), IsDrill != 0);
    StepChckBox->SetChecked(info->Step != 0);
    ReportChckBox->SetChecked(info->Report != 0);
    std::string summary;
    GerbSettingsSummary(info->Settings, true, summary);
    UnitsLbl->SetCaption(summary);
    SelLayerCbx->Items().Clear();
    // Takes position 0, so the engine's layers start at position 1. GetState_AllControls passes
    // the position itself as the layer, which makes the order of this list matter.
    SelLayerCbx->Items().Add(kAllLayersItem);
    for (const std::string& item : EngineLayerItems()) SelLayerCbx->Items().Add(item);
    SelLayerCbx->SetItemIndex(0);
    if (!IsDrill) {
        SetCaption("Export Mill/Route Data");
        ReportChckBox->SetVisible(false);
        // Mill exports have no report option. The step box and the tool table button trade places
        // but keep their own sizes; both rectangles are read before either control moves.
        const ui::TRect step = StepChckBox->BoundsRect(), tools = ToolTableBtn->BoundsRect();
        StepChckBox->SetBounds(tools.Left, tools.Top, step.Right - step.Left, step.Bottom - step.Top);
        ToolTableBtn->SetBounds(step.Left, step.Top, tools.Right - tools.Left, tools.Bottom - tools.Top);
    }
    BuildHeader();
    return true;
}

// Replaces the whole memo, so header lines the user typed are lost whenever this runs. The copy in
// info is cut to kHeaderLimit, while the memo shows the lines in full.
void TDrillMillExportDlg::BuildHeader() {
    const std::vector<std::string> lines = NCHeaderLines(info->Settings, info->MillList, IsDrill != 0);
    dxHeaderMemo->Lines().Clear();
    for (const std::string& line : lines) dxHeaderMemo->Lines().Add(line);
    info->SetHeader(NCHeaderText(lines, kHeaderLimit));
}

void TDrillMillExportDlg::UnitsBtnClick() {
    const char* caption = IsDrill ? "NC Drill Export Settings" : "Mill/Rout Export Settings";
    std::string summary;
    // Leaving here without a confirmed change keeps the user's header edits.
    if (RunGerbSettingsDialog(caption, info->Settings, summary, kSummaryLimit, false) != 1) return;
    UnitsLbl->SetCaption(summary);
    BuildHeader();
}

void TDrillMillExportDlg::ToolTableBtnClick() {
    if (QUILLON_RunToolTableDialog(0, kToolTableKind) != 1) return;
    // The tool table dialog is not given this list, so the copy is fetched again before the header
    // is built from it.
    info->MillList.Transfer(kEngineFills);
    BuildHeader();
}

bool TDrillMillExportDlg::GetState_AllControls() {
    info->Step = StepChckBox->Checked() ? 1 : 0;
    // For a mill export the box is hidden, and Report keeps the value it was loaded with.
    if (IsDrill) info->Report = ReportChckBox->Checked() ? 1 : 0;
    info->SaveToIni(Section(), IsDrill != 0);
    info->Settings.SaveToIni(Section());
    std::vector<std::string> lines;
    for (int32_t i = 0; i < dxHeaderMemo->Lines().Count(); ++i) lines.push_back(dxHeaderMemo->Lines()[i]);
    // Takes the place of the text BuildHeader stored, and has to precede the transfer at the end.
    info->SetHeader(NCHeaderText(lines, kHeaderLimit));
    info->SetLayer(SelLayerCbx->ItemIndex());
    info->Transfer(kEngineWrites);
    return true;
}

} // namespace dialogs
