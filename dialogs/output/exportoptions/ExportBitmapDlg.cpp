/*
 * Offers the colour scheme and resolution of a bitmap export and previews the picture's size in
 * pixels. The dpi field links the parts: it is loaded from the settings, replaced by each valid
 * entry in DpiChange, shown through ShowPixels and stored at the end.
 */
#include "dialogs/output/exportoptions/ExportBitmapDlg.h"

#include "camdata/SettingsFile.h"
#include "dialogs/core/NumberEditValidation.h"
#include "dialogs/core/library/NumberEditFields.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace dialogs {
namespace {

constexpr const char* kSection = "ExportBitmap";
constexpr int32_t kDpiKind = 10;
// The choices stand in text order, not by value, so 1000 follows 100.
constexpr const char* kDpiChoices[] = {"100", "1000", "200", "25",  "300", "400",
                                       "50",  "500",  "600", "700", "800", "900"};

} // namespace

// 8500 mils at 300 DPI is 2550000 / 1000 = 2550 pixels. Halves round away from zero: 1005 mils at
// 100 DPI is 100.5, so 101.
int32_t BitmapPixels(int32_t Mils, int32_t Dpi) {
    // In 64 bits: a large picture at a high resolution must not wrap to a wrong size.
    return int32_t(std::llround(double(int64_t(Mils) * int64_t(Dpi)) / 1000.0));
}

TExportBitmapDlg::TExportBitmapDlg(int32_t WidthMils, int32_t HeightMils)
    : widthMils(WidthMils), heightMils(HeightMils) {
    SetCaption("Export Bitmap");
    SetBorderStyle(ui::bsDialog);
    SetClientWidth(232);
    SetClientHeight(169);
    ColorLbl->SetCaption("Color Scheme");
    ColorCbx->SetStyle(ui::csDropDownList);
    ColorCbx->Items().Add("Monochrome");
    ColorCbx->Items().Add("Color");
    DpiLbl->SetCaption("DPI");
    DpiCbx->SetStyle(ui::csDropDown);
    for (const char* choice : kDpiChoices) DpiCbx->Items().Add(choice);
    SizeGrp->SetCaption(" Bitmap Final &Size (Pels) ");
    OKBtn->SetCaption("OK");
    OKBtn->SetDefault(true);
    CancelBtn->SetCaption("Cancel");
    CancelBtn->SetCancel(true);
}

bool TExportBitmapDlg::SetState_AllControls() {
    ColorCbx->SetItemIndex(SettingsFile().ReadInteger(kSection, "Color", 1));
    dpi = SettingsFile().ReadInteger(kSection, "DPI", 100);
    DpiCbx->SetText(std::to_string(dpi));
    ShowPixels();
    // Hooked up after the stored text is set, so filling the box does not pass through DpiChange.
    DpiCbx->OnChange = [this](ui::TObject*) { DpiChange(); };
    return true;
}

void TExportBitmapDlg::DpiChange() {
    const std::string text = DpiCbx->Text();
    // A true result means the text was refused: dpi and the sizes shown keep their last valid
    // values.
    if (ValidateNumberEdit(text, kDpiKind, false, OKBtn)) return;
    dpi = int32_t(std::strtol(text.c_str(), nullptr, 10));
    ShowPixels();
}

void TExportBitmapDlg::ShowPixels() {
    WidthLbl->SetCaption(std::to_string(BitmapPixels(widthMils, dpi)));
    HeightLbl->SetCaption(std::to_string(BitmapPixels(heightMils, dpi)));
}

bool TExportBitmapDlg::GetState_AllControls() {
    SettingsFile().WriteInteger(kSection, "Color", ColorCbx->ItemIndex());
    // Writes the field rather than the box's text, which may hold an entry that was refused.
    SettingsFile().WriteInteger(kSection, "DPI", dpi);
    return true;
}

} // namespace dialogs
