/*
 * Shows a document's print settings and returns the edited ones to the engine. The constructor
 * labels the controls, attaches the click handlers and fills info; SetState_AllControls copies
 * info to the controls, and GetState_AllControls copies it back and sends it. ApplyScaleChoice and
 * ApplySeparatePages only enable or disable controls, so a disabled control keeps its value and is
 * still read.
 */
#include "dialogs/core/files/PrintPreviewDlg.h"

#include "binding/CAMApi.h"
#include "camdata/TransferDirection.h"
#include "dialogs/core/library/FlagControls.h"

#include <charconv>

namespace dialogs {

namespace {

constexpr const char* kCaption = "Print / Print Preview";
constexpr const char* kInitialScale = "1.0";

// The number at the start of a text ("2.5x" is 2.5), 0 when it starts with none.
double LeadingNumber(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    double value = 0;
    // from_chars ignores the locale and takes no leading plus: "2,5" gives 2 and "+2" gives 0. A
    // number too large for a double reports an error and gives 0 too.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() ? value : 0;
}

} // namespace

TPrintPreviewDlg::TPrintPreviewDlg(int32_t Document) : info(Document) {
    SetCaption(kCaption);
    SetBorderStyle(ui::bsDialog);
    SetClientWidth(324);
    SetClientHeight(355);
    AreaGrp->SetCaption("Print Area ");
    DisplayRb->SetCaption("&Display");
    ExtentsRb->SetCaption("&Extents");
    ColorGrp->SetCaption("Print Color ");
    BlackWhiteRb->SetCaption("&Black && White");
    ColorRb->SetCaption("&Color");
    ScaleGrp->SetCaption(" Print Scalling ");
    FitToPageRb->SetCaption("&Fit to Page");
    UserScaleRb->SetCaption("&User Scale");
    teScale->SetText(kInitialScale);
    OptionsGrp->SetCaption("Print Options ");
    CenterImageCb->SetCaption("&Center Image on Page");
    PrintHeaderCb->SetCaption("Print Page Info &Header");
    SeparatePageCb->SetCaption("&Separate Page for Each Layer");
    SingleRb->SetCaption("&Single");
    DoubleRb->SetCaption("&Double");
    QuadrantRb->SetCaption("&Quadrant");
    PrinterSetupBtn->SetCaption("&Printer Setup");
    OKBtn->SetCaption("OK");
    OKBtn->SetDefault(true);
    CancelBtn->SetCaption("Cancel");
    CancelBtn->SetCancel(true);

    // Both buttons share one handler, which looks at the checked state rather than at the sender.
    FitToPageRb->OnClick = [this](ui::TObject*) { ApplyScaleChoice(); };
    UserScaleRb->OnClick = [this](ui::TObject*) { ApplyScaleChoice(); };
    SeparatePageCb->OnClick = [this](ui::TObject*) { ApplySeparatePages(); };
    PrinterSetupBtn->OnClick = [](ui::TObject*) { CAMApi::CAMAPI_PrinterSetup(); };

    info.Transfer(kEngineFills);
}

void TPrintPreviewDlg::ApplyScaleChoice() {
    const bool fit = FitToPageRb->Checked();
    teScale->SetEnabled(!fit);
    CenterImageCb->SetEnabled(fit);
}

void TPrintPreviewDlg::ApplySeparatePages() {
    const bool separate = SeparatePageCb->Checked();
    for (ui::TControl* button : {SingleRb, DoubleRb, QuadrantRb}) button->SetEnabled(separate);
}

bool TPrintPreviewDlg::SetState_AllControls() {
    // A non-zero value other than 1 also picks the second button, and is handed back as 1.
    SetRadioChecked(info.Extents != 0 ? ExtentsRb : DisplayRb, true);
    SetRadioChecked(info.Color != 0 ? ColorRb : BlackWhiteRb, true);
    SetRadioChecked(info.UserScale != 0 ? UserScaleRb : FitToPageRb, true);
    SetCheckBoxChecked(CenterImageCb, info.CenterImage);
    SetCheckBoxChecked(PrintHeaderCb, info.PrintHeader);
    SetCheckBoxChecked(SeparatePageCb, info.SeparatePage);
    // Any mode other than 0 or 1 shows as Quadrant, so a 3 would be handed back as 2.
    SetRadioChecked(info.PageMode == 0 ? SingleRb : info.PageMode == 1 ? DoubleRb : QuadrantRb, true);
    // Brings the scale edit and the centring check box into line with the radio button just set.
    ApplyScaleChoice();
    // On opening the page modes are offered whatever the separate-page flag holds.
    for (ui::TControl* button : {SingleRb, DoubleRb, QuadrantRb}) button->SetEnabled(true);
    // The engine's scale is not shown, and the text here replaces it in GetState_AllControls.
    teScale->SetText(kInitialScale);
    return true;
}

bool TPrintPreviewDlg::GetState_AllControls() {
    info.Extents = DisplayRb->Checked() ? 0 : 1;
    info.Color = BlackWhiteRb->Checked() ? 0 : 1;
    info.UserScale = FitToPageRb->Checked() ? 0 : 1;
    // Read even under Fit to Page; UserScale says which of the two is meant.
    info.Scale = LeadingNumber(teScale->Text());
    GetCheckBoxChecked(CenterImageCb, info.CenterImage);
    GetCheckBoxChecked(PrintHeaderCb, info.PrintHeader);
    GetCheckBoxChecked(SeparatePageCb, info.SeparatePage);
    info.PageMode = SingleRb->Checked() ? 0 : DoubleRb->Checked() ? 1 : 2;
    info.Transfer(kEngineWrites);
    return true;
}

} // namespace dialogs
