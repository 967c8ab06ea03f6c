/*
 * Sets the captions of the dialog and moves its options between the controls and their storage.
 * The work on single options is left to the settings member: SetState_AllControls loads through it
 * and GetState_AllControls stores through it, so a new option needs no code in either.
 */
#include "dialogs/output/dxf/DxfAdvancedDlg.h"

#include "dialogs/output/dxf/DxfTextDlg.h"

namespace dialogs {

TDXFAdvancedDlg::TDXFAdvancedDlg() {
    SetCaption("Advanced options");
    SetBorderStyle(ui::bsDialog);
    SetClientWidth(420);
    SetClientHeight(285);
    for (ui::packs::TTeRadioButton* mode : {Mode1Button, Mode2Button, Mode3Button})
        mode->SetCaption("RadioButton");
    FillCheckBox->SetCaption("   Fill OWP");
    AddEndcapCheckBox->SetCaption("   Add endcap to OWP");
    IgnoreHatchCheckBox->SetCaption("Ignore hatch patterns");
    MoveBlock0CheckBox->SetCaption("Move Layer 0 block objects");
    ExcludeTraceCheckBox->SetCaption("Exclude trace endcap");
    LineWidthLabel->SetCaption("Line width");
    RectFlashLabel->SetCaption("Rectangle flash ratio");
    TextOptionsButton->SetCaption("Text options...");
    TextOptionsButton->OnClick = [this](ui::TObject*) { TextOptionsButtonClick(); };
    OkButton->SetCaption("OK");
    OkButton->SetDefault(true);
    CancelButton->SetCaption("Cancel");
    CancelButton->SetCancel(true);
}

bool TDXFAdvancedDlg::SetState_AllControls() {
    settings.Load();
    tePages->SetActivePageIndex(0);
    return true;
}

bool TDXFAdvancedDlg::GetState_AllControls() {
    settings.Store();
    return true;
}

// The answer of the text dialog is not used, since no control here depends on what was chosen
// there.
void TDXFAdvancedDlg::TextOptionsButtonClick() {
    CreateDorvelDialog<TDxfTextDlg>()->RunDialog();
}

} // namespace dialogs
