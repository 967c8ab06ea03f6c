/*
 * Declares the dialog as a set of controls built by member initializers, plus one table that ties
 * the controls to the names of their stored options. The methods load and store through that table
 * and do not touch the option controls one by one. The declarations depend on their order: tab
 * control, sheets, controls, table.
 */
#pragma once
// The advanced options of a DXF import, kept in "DXFIn" where the engine reads them when it
// converts the drawing: how outline width polylines are drawn (mode, fill, endcap), hatches,
// layer 0 blocks, trace endcaps, the default line width and the rectangle flash ratio. The
// text options are a dialog of their own, opened from here.
#include "dialogs/core/library/DorvelDialog.h"
#include "dialogs/output/dxf/DxfInControls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/packs/ThemedControls.h"

namespace dialogs {

class TDXFAdvancedDlg : public TDorvelDialog {
public:
    TDXFAdvancedDlg();

    bool SetState_AllControls() override;
    bool GetState_AllControls() override;

private:
    // Has to be declared before the two sheets, which are created through this pointer as the
    // members are initialized.
    ui::packs::TKsCustomTabControl* tePages =
        add<ui::packs::TKsCustomTabControl>("tePages", {8, 8, 404, 236});
    ui::TTabSheet* OwpSheet = tePages->AddPage("OwpSheet", "Outline Width Polyline (OWP) mode");
    ui::TTabSheet* OptionsSheet = tePages->AddPage("OptionsSheet", "Options");

    // The three modes repeat every 128 units (12, 140, 268). Each image starts 24 to the right of
    // its button and is 100 wide, so the last ends at 392, inside the 404 wide tab control.
    ui::packs::TTeRadioButton* Mode1Button =
        OwpSheet->add<ui::packs::TTeRadioButton>("Mode1Button", {12, 16, 20, 17});
    ui::TImage* Mode1Image = OwpSheet->add<ui::TImage>("Mode1Image", {36, 8, 100, 100});
    ui::packs::TTeRadioButton* Mode2Button =
        OwpSheet->add<ui::packs::TTeRadioButton>("Mode2Button", {140, 16, 20, 17});
    ui::TImage* Mode2Image = OwpSheet->add<ui::TImage>("Mode2Image", {164, 8, 100, 100});
    ui::packs::TTeRadioButton* Mode3Button =
        OwpSheet->add<ui::packs::TTeRadioButton>("Mode3Button", {268, 16, 20, 17});
    ui::TImage* Mode3Image = OwpSheet->add<ui::TImage>("Mode3Image", {292, 8, 100, 100});
    ui::packs::TTeThemeCheckBox* FillCheckBox =
        OwpSheet->add<ui::packs::TTeThemeCheckBox>("FillCheckBox", {12, 124, 200, 17});
    ui::packs::TTeThemeCheckBox* AddEndcapCheckBox =
        OwpSheet->add<ui::packs::TTeThemeCheckBox>("AddEndcapCheckBox", {12, 148, 200, 17});

    ui::packs::TTeThemeCheckBox* IgnoreHatchCheckBox =
        OptionsSheet->add<ui::packs::TTeThemeCheckBox>("IgnoreHatchCheckBox", {12, 12, 220, 17});
    ui::packs::TTeThemeCheckBox* MoveBlock0CheckBox =
        OptionsSheet->add<ui::packs::TTeThemeCheckBox>("MoveBlock0CheckBox", {12, 36, 220, 17});
    ui::packs::TTeThemeCheckBox* ExcludeTraceCheckBox =
        OptionsSheet->add<ui::packs::TTeThemeCheckBox>("ExcludeTraceCheckBox", {12, 60, 220, 17});
    ui::TLabel* LineWidthLabel = OptionsSheet->add<ui::TLabel>("LineWidthLabel", {12, 92, 120, 13});
    ui::packs::TTeEdit* LineWidthEdit =
        OptionsSheet->add<ui::packs::TTeEdit>("LineWidthEdit", {150, 88, 80, 21});
    ui::TLabel* RectFlashLabel = OptionsSheet->add<ui::TLabel>("RectFlashLabel", {12, 120, 120, 13});
    ui::packs::TTeEdit* RectFlashEdit =
        OptionsSheet->add<ui::packs::TTeEdit>("RectFlashEdit", {150, 116, 80, 21});
    // Has no modal result, so its work is done by the click handler set in the constructor.
    ui::packs::TTeButton* TextOptionsButton =
        OptionsSheet->add<ui::packs::TTeButton>("TextOptionsButton", {12, 152, 110, 25});

    // OK and Cancel carry modal results and need no click handler. The row ends at 337 + 75 = 412,
    // flush with the right edge of tePages.
    ui::packs::TTeButton* OkButton = add<ui::packs::TTeButton>("OkButton", {256, 252, 75, 25}, ui::mrOk);
    ui::packs::TTeButton* CancelButton =
        add<ui::packs::TTeButton>("CancelButton", {337, 252, 75, 25}, ui::mrCancel);

    // Must stay below all the controls it names: it copies their pointers, which would still be
    // uninitialized if it were built earlier. The names on the right are the stored ones and often
    // differ from the control's, as with MoveBlock0CheckBox and "FloatZero", so this table is the
    // place to look up which control belongs to which option. The three radio buttons share the
    // single name "Mode".
    const TDxfInControls settings{{{LineWidthEdit, "DefLine", "0.005"}, {RectFlashEdit, "RectRatio", "6.0"}},
                                  {{MoveBlock0CheckBox, "FloatZero", 1},
                                   {IgnoreHatchCheckBox, "IgnoreHatch", 0},
                                   {AddEndcapCheckBox, "OwpEndcap", 0},
                                   {FillCheckBox, "OwpFill", 1},
                                   {ExcludeTraceCheckBox, "TracePec", 0}},
                                  {{{Mode1Button, Mode2Button, Mode3Button}, "Mode", 0, 0}}};

    void TextOptionsButtonClick();
};

} // namespace dialogs
