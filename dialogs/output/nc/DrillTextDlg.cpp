/*
 * Shows a message, its height and its orientation, and keeps the confirmed values in members that
 * the accessors return. Until OK, height and message are the ones given to the constructor; the
 * orientation is read from the settings file when the dialog opens and written back on OK.
 */
#include "dialogs/output/nc/DrillTextDlg.h"

#include "camdata/QuillonUtils.h"
#include "camdata/SettingsFile.h"
#include "dialogs/core/library/NumberEditFields.h"

namespace dialogs {
namespace {

constexpr const char* kSection = "DrillText";
constexpr const char* kRotateKey = "Rotate";
constexpr int32_t kHeightKind = 1;
constexpr ui::TColor kInactiveCaptionText = ui::SystemColor(19);

} // namespace

TDrillTextDlg::TDrillTextDlg(double Height, std::string Message)
    : height(Height), message(std::move(Message)) {
    SetCaption("Drill Text");
    SetBorderStyle(ui::bsDialog);
    SetClientWidth(273);
    SetClientHeight(220);
    MessageGrpBox->SetCaption("&Message ");
    OptionsGrpBox->SetCaption(" &Options ");
    HeightLbl->SetCaption("Height:");
    OrientationLbl->SetCaption("Orientation:");
    HeightEdt->SetEnabled(false);
    HeightEdt->Font().SetColor(kInactiveCaptionText);
    OrientationCbx->Items().Add("Horizontal");
    OrientationCbx->Items().Add("Vertical");
    OKBtn->SetCaption("OK");
    OKBtn->SetDefault(true);
    CancelBtn->SetCaption("Cancel");
    CancelBtn->SetCancel(true);
}

bool TDrillTextDlg::SetState_AllControls() {
    // The stored number is used directly as a list position: 0 is Horizontal, 1 is Vertical, and a
    // missing key gives 0.
    orientation = SettingsFile().ReadInteger(kSection, kRotateKey, 0);
    MsgEdt->SetText(message.substr(0, kShortTextLimit));
    OrientationCbx->SetItemIndex(orientation);
    HeightEdt->SetText(FixedText(height, 3));
    // Checked from the first change the user makes.
    HeightEdt->OnChange = [this](ui::TObject*) {
        // Text set by code is passed over; only a user's change is checked.
        if (HeightEdt->Modified())
            ValidateNumberEdit(HeightEdt->Text().substr(0, kShortTextLimit), kHeightKind, false, OKBtn);
    };
    return true;
}

bool TDrillTextDlg::GetState_AllControls() {
    orientation = OrientationCbx->ItemIndex();
    SettingsFile().WriteInteger(kSection, kRotateKey, orientation);
    message = MsgEdt->Text().substr(0, kShortTextLimit);
    // Read back from the three decimals shown, so a height of 0.12345 returns as 0.123.
    height = FloatFromText(HeightEdt->Text());
    return true;
}

} // namespace dialogs
