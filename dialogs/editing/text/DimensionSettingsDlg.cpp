/*
 * Edits the dimension label settings as texts: they are read from the settings file into the
 * fields when the dialog opens and written back on OK, with no conversion to numbers in between.
 * The font style has no edit field; it lives in a member that the font button changes and a label
 * shows.
 */
#include "dialogs/editing/text/DimensionSettingsDlg.h"

#include "camdata/SettingsFile.h"
#include "dialogs/editing/text/ShxFontChoice.h"

namespace dialogs {
namespace {

constexpr const char* kSection = "Dimension";
constexpr const char* kShxFolder = "SHXFONT";
constexpr int32_t kHeightKind = 1, kXScaleKind = 7, kOffsetKind = 11;

// A setting's name with the text used when the file has none, kept together so that Read and Write
// cannot differ on the name.
struct TDimensionKey {
    const char* Key;
    const char* Default;
};
constexpr TDimensionKey kHeight{"Height", "0.200"}, kXScale{"XScale", "1.000"}, kStyle{"Style", "txt.shx"},
    kAccuracy{"Accuracy", "3"}, kOffset{"Offset", "0.100"};

std::string Read(const TDimensionKey& k) {
    return SettingsFile().ReadString(kSection, k.Key, k.Default);
}

void Write(const TDimensionKey& k, const std::string& value) {
    SettingsFile().WriteString(kSection, k.Key, value);
}

} // namespace

TDimensionSettingsDlg::TDimensionSettingsDlg() {
    SetCaption("Draw Dimension Settings");
    SetBorderStyle(ui::bsDialog);
    SetClientWidth(458);
    SetClientHeight(201);
    HeightLbl->SetCaption("Height ");
    XScaleLbl->SetCaption("X Scale");
    AccuracyLbl->SetCaption("Accurracy (Decimal)");
    OffsetLbl->SetCaption("Offset Text from Dimline");
    FontBtn->SetCaption("&Font...");
    OKBtn->SetCaption("OK");
    OKBtn->SetDefault(true);
    CancelBtn->SetCaption("Cancel");
    CancelBtn->SetCancel(true);
    // Offers "0" to "6" decimals.
    for (char digit = '0'; digit <= '6'; ++digit) AccurracyCbx->Items().Add(std::string(1, digit));
    FontBtn->OnClick = [this](ui::TObject*) { ChooseFont(); };
}

bool TDimensionSettingsDlg::SetState_AllControls() {
    HeightEdt->SetText(Read(kHeight));
    XScaleEdt->SetText(Read(kXScale));
    OffsetTextEdt->SetText(Read(kOffset));
    AccurracyCbx->SetText(Read(kAccuracy));
    // Written back from this member on OK; the label only displays it.
    style = Read(kStyle);
    lblStyle->SetCaption(style);
    // Checked from the first change the user makes: what was stored is shown as it is.
    numbers.Add(HeightEdt, kHeightKind);
    numbers.Add(XScaleEdt, kXScaleKind);
    numbers.Add(OffsetTextEdt, kOffsetKind);
    return true;
}

bool TDimensionSettingsDlg::GetState_AllControls() {
    Write(kHeight, HeightEdt->Text());
    Write(kXScale, XScaleEdt->Text());
    Write(kStyle, style);
    Write(kAccuracy, AccurracyCbx->Text());
    Write(kOffset, OffsetTextEdt->Text());
    return true;
}

void TDimensionSettingsDlg::ChooseFont() {
    // The folder name is appended without a separator, so Path has to end in one. With no Path
    // stored the folder is the relative "SHXFONT".
    const std::string folder = SettingsFile().ReadString("PrefGeneral", "Path", "") + kShxFolder;
    // Cancel in the file dialog keeps the present style. A chosen font reaches the settings file
    // only through OK.
    if (const auto chosen = ChooseShxFont(folder)) {
        style = *chosen;
        lblStyle->SetCaption(style);
    }
}

} // namespace dialogs
