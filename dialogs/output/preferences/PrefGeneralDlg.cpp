/*
 * Moves the general preferences between one settings section and a three-page dialog. The
 * constructor fills the choice lists, SetState_AllControls then selects from them and loads the
 * other controls, and GetState_AllControls writes the values back under the same keys. On/off
 * settings go through ReadFlag and WriteFlag as integers, while board size, arc resolution, layer
 * sorting and language are stored as the text shown. The number checks are attached only after the
 * board size texts have been loaded.
 */
#include "dialogs/output/preferences/PrefGeneralDlg.h"

#include "camdata/SettingsFile.h"
#include "dialogs/output/preferences/PrefExports.h"

#include <array>

namespace dialogs {
namespace {

constexpr const char* kSection = "PrefGeneral";
constexpr int32_t kBoardSizeKind = 4;

// Keeps a key beside the value assumed when it is absent, so reading and writing share one
// spelling. The default matters only for reading.
struct TFlagKey {
    const char* Key;
    int32_t Default;
};
constexpr TFlagKey kCenterLoad{"CenterLoad", 0}, kRepeat{"Repeat", 1}, kApt{"Apt", 1}, kSnap{"Snap", 1},
    kTrans{"Trans", 0}, kCurrent{"Current", 1};

constexpr const char* kArcResolutions[] = {"0.1", "0.5", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
constexpr const char* kLayerSorts[] = {"No", "Ascending", "Descending"};
constexpr const char* kLanguages[] = {"Arabic", "Baltic", "Chinese", "East European", "English",
                                      "Greek",  "Hebrew", "Russian", "Thai"};

// The array is taken by reference so that its length is deduced; a list can grow without a count
// to update.
template <size_t N> void Fill(TXPComboBox& combo, const char* const (&items)[N]) {
    for (const char* item : items) combo.Items().Add(item);
}

// Any stored value other than 0 shows as checked, and WriteFlag later stores it as plain 1.
void ReadFlag(ui::TCheckBox& box, const TFlagKey& key) {
    box.SetChecked(SettingsFile().ReadInteger(kSection, key.Key, key.Default) != 0);
}

void WriteFlag(const ui::TCheckBox& box, const char* key) {
    SettingsFile().WriteInteger(kSection, key, box.Checked() ? 1 : 0);
}

} // namespace

TPrefGeneralDlg::TPrefGeneralDlg() {
    SetCaption("General Preferences");
    SetBorderStyle(ui::bsDialog);
    SetBorderIcons(0); // no close box
    SetClientWidth(376);
    SetClientHeight(279);
    CenterLoadChk->SetCaption("&Center Image in database");
    WidthLbl->SetCaption("Default PCB Width");
    HeightLbl->SetCaption("Default PCB Height");
    for (ui::TControl* edit : {static_cast<ui::TControl*>(WidthEdt), static_cast<ui::TControl*>(HeightEdt)}) {
        edit->SetHint("Valid values between 1 - 65 inches");
        edit->SetShowHint(true);
    }
    RepeatChk->SetCaption("Auto &Repeat Functions");
    AptChk->SetCaption("Display Aperture List in &MILS (English Units)");
    SnapChk->SetCaption("Object &Snap within pickbox (Fuzzy Mode)");
    TransChk->SetCaption("&Translucent Viewing Default");
    CurrentChk->SetCaption("Draw &Current Layer Last");
    ArcLbl->SetCaption("Arc Resolution (Degrees)");
    SortLbl->SetCaption("Sort Layers Tree (Alphabetically)");
    LanguageLbl->SetCaption(" Select &Language For Drawing Text");
    ColorsBtn->SetCaption("&Colors...");
    SingleNetsChk->SetCaption("&Ignore Single Nets:");
    ValidNetsChk->SetCaption("&Validate Nets:");
    OKBtn->SetCaption("OK");
    OKBtn->SetDefault(true);
    CancelBtn->SetCaption("Cancel");
    CancelBtn->SetCancel(true);
    Fill(*ArcCbx, kArcResolutions);
    Fill(*SortLayersCbx, kLayerSorts);
    Fill(*LanguageCbx, kLanguages);
    // The colour dialog stores its own result when confirmed, so cancelling this dialog afterwards
    // does not undo a colour change.
    ColorsBtn->OnClick = [](ui::TObject*) { QUILLON_RunPrefColorDialog(); };
}

bool TPrefGeneralDlg::SetState_AllControls() {
    Pages->SetActivePage(LoadSheet);
    ReadFlag(*CenterLoadChk, kCenterLoad);
    ReadFlag(*RepeatChk, kRepeat);
    ReadFlag(*AptChk, kApt);
    ReadFlag(*SnapChk, kSnap);
    ReadFlag(*TransChk, kTrans);
    ReadFlag(*CurrentChk, kCurrent);
    // The board size stays text in both directions, so what the user typed is stored with its
    // digits as they stand.
    WidthEdt->SetText(SettingsFile().ReadString(kSection, "XVal", "40.0"));
    HeightEdt->SetText(SettingsFile().ReadString(kSection, "YVal", "40.0"));
    ArcCbx->SetText(SettingsFile().ReadString(kSection, "Arc", "4"));
    SortLayersCbx->SetText(SettingsFile().ReadString(kSection, "SortLayers", "No"));
    // The language must match an item exactly; anything else shows the first.
    const std::string language = SettingsFile().ReadString(kSection, "Language", "English");
    // Item 0 is "Arabic", so an unknown name or one in different case, such as "english", selects
    // that. A missing key reads as "English" and selects item 4.
    int32_t chosen = 0;
    for (int32_t i = 0; i < int32_t(std::size(kLanguages)); ++i)
        if (language == kLanguages[i]) chosen = i;
    LanguageCbx->SetItemIndex(chosen);
    for (ui::TCheckBox* box :
         {static_cast<ui::TCheckBox*>(SingleNetsChk), static_cast<ui::TCheckBox*>(ValidNetsChk)}) {
        // Shown checked and locked because GetState_AllControls stores 1 for both, whatever the
        // settings held before.
        box->SetChecked(true);
        box->SetEnabled(false);
    }
    // Checked from the first change the user makes.
    boardSize.Add(WidthEdt, kBoardSizeKind);
    boardSize.Add(HeightEdt, kBoardSizeKind);
    return true;
}

// Writes every setting of the dialog, changed or not, so after the first OK the defaults used when
// loading no longer apply.
bool TPrefGeneralDlg::GetState_AllControls() {
    WriteFlag(*CenterLoadChk, kCenterLoad.Key);
    SettingsFile().WriteString(kSection, "XVal", WidthEdt->Text());
    SettingsFile().WriteString(kSection, "YVal", HeightEdt->Text());
    WriteFlag(*RepeatChk, kRepeat.Key);
    WriteFlag(*AptChk, kApt.Key);
    WriteFlag(*SnapChk, kSnap.Key);
    WriteFlag(*TransChk, kTrans.Key);
    WriteFlag(*CurrentChk, kCurrent.Key);
    SettingsFile().WriteString(kSection, "Arc", ArcCbx->Text());
    SettingsFile().WriteString(kSection, "SortLayers", SortLayersCbx->Text());
    // The list's own text is stored, which is what the exact comparison on loading needs. Renaming
    // an entry of kLanguages would make settings stored under the old name fall back to the first
    // item.
    SettingsFile().WriteString(kSection, "Language", LanguageCbx->Text());
    // Constants rather than the state of the boxes, which the user cannot change.
    SettingsFile().WriteInteger(kSection, "SingleNets", 1);
    SettingsFile().WriteInteger(kSection, "ValidNets", 1);
    return true;
}

} // namespace dialogs
