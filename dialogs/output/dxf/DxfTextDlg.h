/*
 * Declares the dialog that edits how DXF text is drawn, with its three tab pages, the controls on
 * them and the rows that tie them to "DXFIn" keys. SetState_AllControls fills the controls through
 * those rows and GetState_AllControls writes them back. The controls are created by member
 * initializers, so the order of declaration is also the order of construction.
 */
#pragma once
// How the text of a DXF drawing becomes strokes, kept in "DXFIn" for the engine: the font kind
// (AutoCAD SHX or TrueType) and font, the TrueType quality and fill, and the line width, the
// same for all text or a ratio of the text height. OK is enabled only while the quality is a
// valid number.
#include "dialogs/core/library/DorvelDialog.h"
#include "dialogs/core/library/NumberEditFields.h"
#include "dialogs/output/dxf/DxfInControls.h"
#include "platform/ui/Label.h"
#include "platform/ui/packs/ThemedControls.h"

namespace dialogs {

class TDxfTextDlg : public TDorvelDialog {
public:
    TDxfTextDlg();

    bool SetState_AllControls() override;
    bool GetState_AllControls() override;

    void FontEditClick();

private:
    // Must stay ahead of the sheets, as they must stay ahead of their controls: each initializer
    // calls through a pointer set by an earlier one.
    ui::packs::TKsCustomTabControl* tePages =
        add<ui::packs::TKsCustomTabControl>("tePages", {8, 8, 344, 150});
    ui::TTabSheet* FontSheet = tePages->AddPage("FontSheet", "Default Font Style");
    ui::TTabSheet* TrueTypeSheet = tePages->AddPage("TrueTypeSheet", "True Type Font Options");
    ui::TTabSheet* WidthSheet = tePages->AddPage("WidthSheet", "Text Line Width / Fill Mode");

    ui::packs::TTeRadioButton* ShxRadioButton =
        FontSheet->add<ui::packs::TTeRadioButton>("ShxRadioButton", {12, 12, 140, 17});
    ui::packs::TTeRadioButton* TTFRadioButton =
        FontSheet->add<ui::packs::TTeRadioButton>("TTFRadioButton", {12, 36, 140, 17});
    ui::TLabel* FontLabel = FontSheet->add<ui::TLabel>("FontLabel", {12, 68, 40, 13});
    ui::packs::TTeEdit* FontEdit = FontSheet->add<ui::packs::TTeEdit>("FontEdit", {56, 64, 160, 21});
    ui::packs::TTeButton* BrowseButton =
        FontSheet->add<ui::packs::TTeButton>("BrowseButton", {224, 62, 80, 25});

    ui::TLabel* QualityLabel = TrueTypeSheet->add<ui::TLabel>("QualityLabel", {12, 16, 80, 13});
    ui::packs::TTeEdit* teTTFQualityEdit =
        TrueTypeSheet->add<ui::packs::TTeEdit>("teTTFQualityEdit", {100, 12, 80, 21});
    ui::packs::TTeThemeCheckBox* RasterFillCheckBox =
        TrueTypeSheet->add<ui::packs::TTeThemeCheckBox>("RasterFillCheckBox", {12, 44, 300, 17});

    ui::packs::TTeRadioButton* UseSameWidthRadioButton =
        WidthSheet->add<ui::packs::TTeRadioButton>("UseSameWidthRadioButton", {12, 16, 200, 17});
    ui::packs::TTeEdit* UseSameWidthEditBox =
        WidthSheet->add<ui::packs::TTeEdit>("UseSameWidthEditBox", {220, 12, 80, 21});
    ui::packs::TTeRadioButton* UseRatioRadioButton =
        WidthSheet->add<ui::packs::TTeRadioButton>("UseRatioRadioButton", {12, 48, 200, 17});
    ui::packs::TTeEdit* UseRatioEditBox =
        WidthSheet->add<ui::packs::TTeEdit>("UseRatioEditBox", {220, 44, 80, 21});

    // OkButton carries mrOk and CancelButton mrCancel as their results.
    ui::packs::TTeButton* OkButton = add<ui::packs::TTeButton>("OkButton", {196, 166, 75, 25}, ui::mrOk);
    ui::packs::TTeButton* CancelButton =
        add<ui::packs::TTeButton>("CancelButton", {277, 166, 75, 25}, ui::mrCancel);
    // Takes OkButton, so it has to be declared after it. The quality edit is the one field added;
    // the line width and ratio are stored as typed, without a number check here.
    TNumberEditFields numbers{OkButton};

    // Declared last because it copies the control pointers, which must be set by then. Button
    // order gives the stored number: "TextOption" 0 is the same width and 1 the ratio, "Shx" 0 is
    // SHX and 1 TrueType. A missing key checks the first button, but a stored value such as 5
    // checks the second, the fallback. "DefText", "TextRatio", "TextStyle" and "TextOption" repeat
    // defaults from kDxfKeywords, so change both together. "Quality", "Fill" and "Shx" have no row
    // there and are not written to a DXF settings file.
    const TDxfInControls settings{{{UseSameWidthEditBox, "DefText", "0.007"},
                                   {UseRatioEditBox, "TextRatio", "10"},
                                   {FontEdit, "TextStyle", "romans.shx"},
                                   {teTTFQualityEdit, "Quality", "5000"}},
                                  {{RasterFillCheckBox, "Fill", 1}},
                                  {{{UseSameWidthRadioButton, UseRatioRadioButton}, "TextOption", 0, 1},
                                   {{ShxRadioButton, TTFRadioButton}, "Shx", 0, 1}}};

    // Inside the class this name hides the free function dialogs::ChooseShxFont, so the method
    // calls that one by its qualified name.
    void ChooseShxFont();
    void ChooseTrueTypeFont();
};

} // namespace dialogs
