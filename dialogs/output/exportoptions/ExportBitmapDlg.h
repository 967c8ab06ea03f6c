#pragma once
// The options of a bitmap export kept in [ExportBitmap]: the colour scheme and the resolution,
// with the picture's size in pixels shown as the resolution is typed. OK stays disabled while
// the resolution is not a valid number; the last valid one is stored.
#include "dialogs/core/controls/XPComboBox.h"
#include "dialogs/core/library/DorvelDialog.h"
#include "platform/ui/Label.h"
#include "platform/ui/packs/ThemedControls.h"

#include <cstdint>

namespace dialogs {

class TExportBitmapDlg : public TDorvelDialog {
public:
    TExportBitmapDlg(int32_t WidthMils, int32_t HeightMils);

    bool SetState_AllControls() override;
    bool GetState_AllControls() override;

private:
    int32_t widthMils, heightMils;
    int32_t dpi = 100;

    ui::TLabel* ColorLbl = add<ui::TLabel>("ColorLbl", {8, 12, 90, 13});
    TXPComboBox* ColorCbx = add<TXPComboBox>("ColorCbx", {104, 8, 120, 21});
    ui::TLabel* DpiLbl = add<ui::TLabel>("DpiLbl", {8, 40, 90, 13});
    TXPComboBox* DpiCbx = add<TXPComboBox>("DpiCbx", {104, 36, 120, 21});
    ui::packs::TTeThemeGroupBox* SizeGrp = add<ui::packs::TTeThemeGroupBox>("SizeGrp", {8, 64, 216, 64});
    ui::TLabel* WidthLbl = SizeGrp->add<ui::TLabel>("WidthLbl", {10, 20, 190, 13});
    ui::TLabel* HeightLbl = SizeGrp->add<ui::TLabel>("HeightLbl", {10, 40, 190, 13});
    ui::packs::TTeButton* OKBtn = add<ui::packs::TTeButton>("OKBtn", {68, 136, 75, 25}, ui::mrOk);
    ui::packs::TTeButton* CancelBtn =
        add<ui::packs::TTeButton>("CancelBtn", {149, 136, 75, 25}, ui::mrCancel);

    void DpiChange();
    void ShowPixels();
};

// The pixels a length in mils takes at a resolution, rounded.
int32_t BitmapPixels(int32_t Mils, int32_t Dpi);

} // namespace dialogs
