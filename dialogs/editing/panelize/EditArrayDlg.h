#pragma once
// The array of copies of the current image, new or modified: columns by rows, spaced by a
// distance (pitch) per axis or by a gap added to the image size. The engine's edit array info
// comes in at creation and goes back on OK, with the steps in millionths of an inch; [Array]
// of the settings file keeps the spacing of new arrays.
//
// OK follows the counts and spacing as they are typed: a single column or row needs no
// distance on its axis, more than one does.
#include "camdata/EditArrayInfo.h"
#include "dialogs/core/NumberEditValidation.h"
#include "dialogs/core/library/DorvelDialog.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/packs/ThemedControls.h"

#include <array>

namespace dialogs {

class TEditArrayDlg : public TDorvelDialog {
public:
    TEditArrayDlg();

    bool SetState_AllControls() override;
    bool GetState_AllControls() override;

private:
    enum TField { kColumns, kRows, kImageX, kImageY, kDistanceX, kDistanceY, kGapX, kGapY, kFieldCount };
    struct TFieldState {
        ui::TCustomEdit* Edit = nullptr;
        bool Invalid = false;
        bool Modified = false;
    };

    int32_t document = 0;
    int32_t unitsCode = 0;
    double factor = 0.001;
    TEditArrayInfo info{0};
    std::array<double, 2> image{}, distance{}, gap{};
    bool previewOpen = false, showing = false;
    std::array<TFieldState, kFieldCount> fields{};

    ui::packs::TKsCustomTabControl* TabControl =
        add<ui::packs::TKsCustomTabControl>("TabControl", {4, 4, 214, 360});
    ui::packs::TTeThemeGroupBox* SpacingGrp = add<ui::packs::TTeThemeGroupBox>("SpacingGrp", {8, 8, 206, 44});
    ui::packs::TTeRadioButton* DistanceRB =
        SpacingGrp->add<ui::packs::TTeRadioButton>("DistanceRB", {8, 18, 90, 17});
    ui::packs::TTeRadioButton* GapRB = SpacingGrp->add<ui::packs::TTeRadioButton>("GapRB", {104, 18, 90, 17});

    ui::packs::TTeThemeGroupBox* XGrp = add<ui::packs::TTeThemeGroupBox>("XGrp", {8, 56, 206, 124});
    ui::TLabel* XImgSizeLbl = XGrp->add<ui::TLabel>("XImgSizeLbl", {8, 20, 110, 13});
    ui::packs::TTeEdit* XImgSizeEdt = XGrp->add<ui::packs::TTeEdit>("XImgSizeEdt", {124, 16, 74, 21});
    ui::TLabel* ColNumLbl = XGrp->add<ui::TLabel>("ColNumLbl", {8, 46, 110, 13});
    ui::packs::TTeEdit* ColNumEdt = XGrp->add<ui::packs::TTeEdit>("ColNumEdt", {124, 42, 74, 21});
    ui::TLabel* XDistanceLbl = XGrp->add<ui::TLabel>("XDistanceLbl", {8, 72, 110, 13});
    ui::packs::TTeEdit* XDistanceEdt = XGrp->add<ui::packs::TTeEdit>("XDistanceEdt", {124, 68, 74, 21});
    ui::TLabel* XGapLbl = XGrp->add<ui::TLabel>("XGapLbl", {8, 98, 110, 13});
    ui::packs::TTeEdit* XGapEdt = XGrp->add<ui::packs::TTeEdit>("XGapEdt", {124, 94, 74, 21});

    ui::packs::TTeThemeGroupBox* YGrp = add<ui::packs::TTeThemeGroupBox>("YGrp", {8, 184, 206, 124});
    ui::TLabel* YImgSizeLbl = YGrp->add<ui::TLabel>("YImgSizeLbl", {8, 20, 110, 13});
    ui::packs::TTeEdit* YImgSizeEdt = YGrp->add<ui::packs::TTeEdit>("YImgSizeEdt", {124, 16, 74, 21});
    ui::TLabel* RowNumLbl = YGrp->add<ui::TLabel>("RowNumLbl", {8, 46, 110, 13});
    ui::packs::TTeEdit* RowNumEdt = YGrp->add<ui::packs::TTeEdit>("RowNumEdt", {124, 42, 74, 21});
    ui::TLabel* YDistanceLbl = YGrp->add<ui::TLabel>("YDistanceLbl", {8, 72, 110, 13});
    ui::packs::TTeEdit* YDistanceEdt = YGrp->add<ui::packs::TTeEdit>("YDistanceEdt", {124, 68, 74, 21});
    ui::TLabel* YGapLbl = YGrp->add<ui::TLabel>("YGapLbl", {8, 98, 110, 13});
    ui::packs::TTeEdit* YGapEdt = YGrp->add<ui::packs::TTeEdit>("YGapEdt", {124, 94, 74, 21});

    ui::packs::TTeThemeCheckBox* StepRepeatChk =
        add<ui::packs::TTeThemeCheckBox>("StepRepeatChk", {8, 312, 200, 17});
    ui::packs::TTeButton* PreviewBtn = add<ui::packs::TTeButton>("PreviewBtn", {8, 334, 110, 25});
    ui::TImage* PreviewImg = add<ui::TImage>("PreviewImg", {228, 8, 340, 345});
    ui::packs::TTeButton* OKBtn = add<ui::packs::TTeButton>("OKBtn", {0, 368, 75, 25}, ui::mrOk);
    ui::packs::TTeButton* CancelBtn = add<ui::packs::TTeButton>("CancelBtn", {0, 368, 75, 25}, ui::mrCancel);

    bool DistanceMode() const { return DistanceRB->Checked(); }
    int32_t Columns() const { return info.Columns; }
    int32_t Rows() const { return info.Rows; }
    void Show(ui::TCustomEdit* Edit, const std::string& Text);
    void SetSpacingMode(bool Distance);
    void EnableOK(bool On, TField Field);
    bool OthersInvalid(TField Field) const;
    TNumberKindRange RangeOf(TField Field) const;
    void FieldChanged(TField Field);
    void CountChanged(TField Field);
    void DistanceChanged(TField Field);
    void FieldExited(TField Field);
    void TogglePreview();
    void DrawPreview();
};

} // namespace dialogs
