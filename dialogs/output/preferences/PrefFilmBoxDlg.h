#pragma once
// The film box presets: named boxes (size and lower-left corner in inches) kept in the settings
// file's "BoxNames" section, one of them current, and whether the view shows the box at start-up.
// On OK the box edited is stored and its rectangle handed to the current view.
#include "dialogs/core/library/DorvelDialog.h"
#include "platform/ui/Label.h"
#include "platform/ui/packs/ThemedControls.h"

#include <array>
#include <cstdint>
#include <string>

namespace dialogs {

// One stored box as the dialog reads it: "%.3f" texts, the sizes at least 1.
struct TFilmBoxTexts {
    std::string Width, Height, X, Y;
};
// The name of a stored value: the text after its last ",".
std::string FilmBoxName(std::string_view Value);
TFilmBoxTexts ReadFilmBox(std::string_view Value);
// Inches to thousandths, cut towards zero (a value typed to the thousandth keeps it).
int32_t ThousandthsOfInch(double Inches);

class TPrefFilmBoxDlg : public TDorvelDialog {
public:
    TPrefFilmBoxDlg();

    bool SetState_AllControls() override;
    bool GetState_AllControls() override;

private:
    int32_t StartUp = 0;
    std::string CurrentKey;
    std::array<uint8_t, 4> invalid{}; // by edit: its text is not an acceptable number
    std::array<bool, 4> userChanged{};
    bool settingTexts = false;

    ui::packs::TKsCustomTabControl* TabControl =
        add<ui::packs::TKsCustomTabControl>("TabControl", {4, 4, 281, 229});
    ui::TTabSheet* BoxSheet = TabControl->AddPage("BoxSheet", "Film Box");
    ui::packs::TTeThemeGroupBox* NameGrp =
        BoxSheet->add<ui::packs::TTeThemeGroupBox>("NameGrp", {8, 8, 257, 49});
    ui::packs::TTeComboBox* BoxNameCbx =
        NameGrp->add<ui::packs::TTeComboBox>("BoxNameCbx", {12, 18, 233, 21});
    ui::packs::TTeThemeGroupBox* SizeGrp =
        BoxSheet->add<ui::packs::TTeThemeGroupBox>("SizeGrp", {8, 62, 257, 49});
    ui::TLabel* WidthLbl = SizeGrp->add<ui::TLabel>("WidthLbl", {12, 22, 8, 13});
    ui::packs::TTeEdit* WidthEdt = SizeGrp->add<ui::packs::TTeEdit>("WidthEdt", {26, 18, 90, 21});
    ui::TLabel* HeightLbl = SizeGrp->add<ui::TLabel>("HeightLbl", {136, 22, 8, 13});
    ui::packs::TTeEdit* HeightEdt = SizeGrp->add<ui::packs::TTeEdit>("HeightEdt", {150, 18, 90, 21});
    ui::packs::TTeThemeGroupBox* CornerGrp =
        BoxSheet->add<ui::packs::TTeThemeGroupBox>("CornerGrp", {8, 116, 257, 49});
    ui::TLabel* XPosLbl = CornerGrp->add<ui::TLabel>("XPosLbl", {12, 22, 8, 13});
    ui::packs::TTeEdit* XPosEdt = CornerGrp->add<ui::packs::TTeEdit>("XPosEdt", {26, 18, 90, 21});
    ui::TLabel* YPosLbl = CornerGrp->add<ui::TLabel>("YPosLbl", {136, 22, 8, 13});
    ui::packs::TTeEdit* YPosEdt = CornerGrp->add<ui::packs::TTeEdit>("YPosEdt", {150, 18, 90, 21});
    ui::packs::TTeThemeCheckBox* StartUpChckBox =
        BoxSheet->add<ui::packs::TTeThemeCheckBox>("StartUpChckBox", {12, 174, 240, 17});
    ui::packs::TTeButton* OKBtn = add<ui::packs::TTeButton>("OKBtn", {129, 240, 75, 25}, ui::mrOk);
    ui::packs::TTeButton* CancelBtn =
        add<ui::packs::TTeButton>("CancelBtn", {210, 240, 75, 25}, ui::mrCancel);

    std::array<ui::packs::TTeEdit*, 4> Edits() const { return {WidthEdt, HeightEdt, XPosEdt, YPosEdt}; }
    void BoxNameCbxChange();
    void EditChange(size_t index);
    void EditExit(size_t index);
    // The key of the stored box of that name, or "" when there is none.
    static std::string KeyOfName(const std::string& Name);
    void ShowBox(const std::string& Key);
    void SetEditText(size_t index, const std::string& text);
    bool AnyOtherInvalid(size_t index) const;
};

} // namespace dialogs
