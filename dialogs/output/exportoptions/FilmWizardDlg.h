#pragma once
// The film wizard: several copies of the board image on one sheet of film. A film description
// "WxHxNxM" gives the film's width and height in whole inches and the images across and down;
// the dialog shows the size of one cell (W / N by H / M) and warns on OK when the image does
// not fit into it. The descriptions offered are kept in the settings file, "FilmWizNames".
#include "dialogs/core/controls/XPComboBox.h"
#include "dialogs/core/library/DorvelDialog.h"
#include "dialogs/output/exportoptions/FilmWizNegativeMirrorDlg.h"
#include "platform/ui/Label.h"
#include "platform/ui/packs/ThemedControls.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dialogs {

struct TFilmDescription {
    int32_t FilmWidth = 0, FilmHeight = 0, ArrayX = 0, ArrayY = 0;
};
// Nothing for a text that is not four whole numbers joined by "x", or that lays no image
// across or down: such a description cannot give a cell size.
std::optional<TFilmDescription> ReadFilmDescription(std::string_view Text);
std::string FilmDescriptionText(const TFilmDescription& Description);

class TFilmWizardDlg : public TDorvelDialog {
public:
    TFilmWizardDlg(double ImageWidth, double ImageHeight, const TFilmLayerFlags& Negative,
                   const TFilmLayerFlags& Mirror);

    bool SetState_AllControls() override;
    bool GetState_AllControls() override;

    TFilmLayerFlags NegativeFlags;
    TFilmLayerFlags MirrorFlags;
    double ImageWidth, ImageHeight;
    TFilmDescription Film;
    double CellWidth = 0, CellHeight = 0;

private:
    // The four edits in the order W, H, N, M.
    enum TFilmEdit : size_t { kWidthEdit, kHeightEdit, kAcrossEdit, kDownEdit, kFilmEditCount };
    std::array<uint8_t, kFilmEditCount> invalid{};
    bool settingTexts = false;

    ui::packs::TKsCustomTabControl* TabControl =
        add<ui::packs::TKsCustomTabControl>("TabControl", {4, 4, 305, 237});
    ui::TTabSheet* FilmSheet = TabControl->AddPage("FilmSheet", "Film Wizard");
    ui::packs::TTeThemeGroupBox* DescriptionGrp =
        FilmSheet->add<ui::packs::TTeThemeGroupBox>("DescriptionGrp", {8, 8, 281, 49});
    TXPComboBox* FilmDescriptionCbx =
        DescriptionGrp->add<TXPComboBox>("FilmDescriptionCbx", {48, 18, 221, 21});
    ui::packs::TTeThemeGroupBox* SizeGrp =
        FilmSheet->add<ui::packs::TTeThemeGroupBox>("SizeGrp", {8, 62, 281, 49});
    ui::TLabel* XSizeLbl = SizeGrp->add<ui::TLabel>("XSizeLbl", {12, 22, 8, 13});
    ui::packs::TTeEdit* XSizeEdt = SizeGrp->add<ui::packs::TTeEdit>("XSizeEdt", {26, 18, 90, 21});
    ui::TLabel* YSizeLbl = SizeGrp->add<ui::TLabel>("YSizeLbl", {136, 22, 8, 13});
    ui::packs::TTeEdit* YSizeEdt = SizeGrp->add<ui::packs::TTeEdit>("YSizeEdt", {150, 18, 90, 21});
    ui::packs::TTeThemeGroupBox* ArrayGrp =
        FilmSheet->add<ui::packs::TTeThemeGroupBox>("ArrayGrp", {8, 116, 281, 49});
    ui::TLabel* XArrLbl = ArrayGrp->add<ui::TLabel>("XArrLbl", {12, 22, 8, 13});
    ui::packs::TTeEdit* XArrEdt = ArrayGrp->add<ui::packs::TTeEdit>("XArrEdt", {26, 18, 90, 21});
    ui::TLabel* YArrLbl = ArrayGrp->add<ui::TLabel>("YArrLbl", {136, 22, 8, 13});
    ui::packs::TTeEdit* YArrEdt = ArrayGrp->add<ui::packs::TTeEdit>("YArrEdt", {150, 18, 90, 21});
    ui::packs::TTeThemeGroupBox* CellGrp =
        FilmSheet->add<ui::packs::TTeThemeGroupBox>("CellGrp", {8, 170, 281, 39});
    ui::TLabel* XCellLbl = CellGrp->add<ui::TLabel>("XCellLbl", {12, 18, 8, 13});
    ui::TLabel* XFilmSizeLbl = CellGrp->add<ui::TLabel>("XFilmSizeLbl", {26, 18, 90, 13});
    ui::TLabel* YCellLbl = CellGrp->add<ui::TLabel>("YCellLbl", {136, 18, 8, 13});
    ui::TLabel* YFilmSizeLbl = CellGrp->add<ui::TLabel>("YFilmSizeLbl", {150, 18, 90, 13});
    ui::packs::TTeButton* AddDescriptBtn = add<ui::packs::TTeButton>("AddDescriptBtn", {4, 248, 100, 25});
    ui::packs::TTeButton* NegMirrorBtn = add<ui::packs::TTeButton>("NegMirrorBtn", {110, 248, 100, 25});
    ui::packs::TTeButton* OKBtn = add<ui::packs::TTeButton>("OKBtn", {153, 280, 75, 25}, ui::mrOk);
    ui::packs::TTeButton* CancelBtn =
        add<ui::packs::TTeButton>("CancelBtn", {234, 280, 75, 25}, ui::mrCancel);

    std::array<ui::packs::TTeEdit*, kFilmEditCount> Edits() const {
        return {XSizeEdt, YSizeEdt, XArrEdt, YArrEdt};
    }
    int32_t& FilmValue(size_t edit);
    void FilmDescriptionCbxChange();
    void FilmEditChange(size_t edit);
    bool EditTextInvalid(size_t edit) const;
    bool AnyOtherInvalid(size_t edit) const;
    void ShowCellSize();
    void AddDescriptBtnClick();
    void NegMirrorBtnClick();
};

// On OK the cell size replaces the image size, the film description and the layer flags are
// handed back and the answer is true; otherwise nothing changes.
bool RunFilmWizardDialog(double& ImageWidth, double& ImageHeight, TFilmLayerFlags& Negative,
                         TFilmLayerFlags& Mirror, TFilmDescription& Film);

} // namespace dialogs
