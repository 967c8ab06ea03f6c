/*
 * Sets up the DXF text options dialog, moves its values through the settings rows and lets the
 * user browse for a font. The Browse button leads to FontEditClick, which opens the chooser for
 * the checked font kind. A chosen name goes into FontEdit only, and reaches the settings file when
 * GetState_AllControls stores the rows.
 */
#include "dialogs/output/dxf/DxfTextDlg.h"

#include "binding/CAMApi.h"
#include "dialogs/editing/text/ShxFontChoice.h"
#include "platform/ui/FontDialog.h"
#include "platform/win/Buffer.h"

#include <array>

namespace dialogs {
namespace {

constexpr int32_t kQualityKind = 8;
constexpr int32_t kFontDialogHeight = 20;
constexpr const char* kShxFolder = "SHXFONT";

} // namespace

TDxfTextDlg::TDxfTextDlg() {
    SetCaption("DXF text options");
    SetBorderStyle(ui::bsDialog);
    SetClientWidth(360);
    SetClientHeight(199);
    ShxRadioButton->SetCaption("AutoCAD SHX");
    TTFRadioButton->SetCaption("TrueType");
    FontLabel->SetCaption("Font");
    BrowseButton->SetCaption("Browse...");
    BrowseButton->OnClick = [this](ui::TObject*) { FontEditClick(); };
    QualityLabel->SetCaption("Font Quality");
    RasterFillCheckBox->SetCaption("Use polygon/raster fill on TrueType fonts");
    UseSameWidthRadioButton->SetCaption("Use same line width for all");
    UseRatioRadioButton->SetCaption("Use ratio (height / line width)");
    OkButton->SetCaption("OK");
    OkButton->SetDefault(true);
    CancelButton->SetCaption("Cancel");
    CancelButton->SetCancel(true);
}

bool TDxfTextDlg::SetState_AllControls() {
    settings.Load();
    // The quality edit is added once Load has filled it with the stored text.
    numbers.Add(teTTFQualityEdit, kQualityKind);
    return true;
}

bool TDxfTextDlg::GetState_AllControls() {
    settings.Store();
    return true;
}

// With neither kind checked, nothing opens.
void TDxfTextDlg::FontEditClick() {
    if (ShxRadioButton->Checked())
        ChooseShxFont();
    else if (TTFRadioButton->Checked())
        ChooseTrueTypeFont();
}

void TDxfTextDlg::ChooseShxFont() {
    int32_t document = 0;
    CAMApi::CAMAPI_GetCurrentDocHandle(document);
    std::array<char, win::MAX_PATH> root{};
    CAMApi::CAMAPI_QueryDocumentData_GetRootDir(document, root.data());
    // No separator is put between the two parts, so the root directory has to end with one.
    const std::string folder = std::string(win::BufferText(root.data(), root.size())) + kShxFolder;
    if (const auto chosen = dialogs::ChooseShxFont(folder)) FontEdit->SetText(*chosen);
}

void TDxfTextDlg::ChooseTrueTypeFont() {
    ui::TFontDialog dialog(nullptr);
    // Starts the font dialog from the name now in the edit.
    dialog.Font().SetName(FontEdit->Text());
    dialog.Font().SetHeight(kFontDialogHeight);
    dialog.Font().SetStyle(0);
    // Only the name is taken over; the height and style above just give the dialog its starting
    // values.
    if (dialog.Execute()) FontEdit->SetText(dialog.Font().Name());
}

} // namespace dialogs
