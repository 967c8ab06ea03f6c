/*
 * Collects the title data, board size and sheet size for a fabrication drawing and works out where
 * the sheet lies around the image. The constructor fetches the document handle and units that the
 * later steps use. Loading restores the saved texts and measures the board from its outline.
 * Confirming stores the texts, compares the image with the chosen sheet, places the sheet and
 * checks it against the extents; the rectangle is written only when these steps pass.
 */
#include "dialogs/editing/tools/CreateFabDlg.h"

#include "binding/CAMApi.h"
#include "camdata/SettingsFile.h"
#include "camdata/Units.h"
#include "platform/camvyro/EngineConstants.h"
#include "platform/ui/MessageDialog.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace dialogs {
namespace {

constexpr const char* kSection = "BuildFab";
constexpr const char* kTooLarge =
    "Fab Drawing Size Warning!\n\nThe PCB Image is Larger than the Fab Drawing you Selected.\nDo you Wish to "
    "Continue?";
constexpr const char* kOutOfExtents = "Fab Drawing Size Warning!\n\nThe Fab Drawing Size you Selected will "
                                      "not properly fit\nwithin the extents. "
                                      "Please select a smaller Fab Drawing Size.";

struct TSheetSize {
    const char* Caption;
    int32_t Width, Height; // mils
};
// The index of an entry is also the index of its radio button and the number stored under Size, so
// the order must stay in step with both. Sizes are the caption's inches times 1000: 10.5 by 8
// inches becomes 10500 by 8000.
constexpr std::array<TSheetSize, 5> kSheetSizes{{
    {"&A Size ( 10.5\"  X  8\" ) ", 10500, 8000},
    {"&B Size ( 16\"  X  10\" ) ", 16000, 10000},
    {"&C Size ( 21\"  X  16\" ) ", 21000, 16000},
    {"&D Size ( 33\"  X  21\" ) ", 33000, 21000},
    {"&E Size ( 43\"  X  33\" ) ", 43000, 33000},
}};

constexpr int32_t kReadMode = 1;
constexpr int32_t kMillimetreUnits = 1;
constexpr int32_t kWholeImage = 0;
constexpr int32_t kRightMargin = 3000, kTopMargin = 1000, kBottomMargin = 1000;
constexpr int32_t kExtent = 130000; // mils either side of the origin

// Scales by a thousandth and keeps three decimals, so 10500 mils reads "10.500" in inches.
std::string DimensionText(double mils) {
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", mils * 0.001);
    return text;
}

// The sheet of one size centred on the image, with room for the title block.
TFabSheetRect PlaceSheet(const std::array<int32_t, 4>& image, const TSheetSize& size) {
    // The sum is taken in 64 bits because two large coordinates could overflow 32 bits before the
    // halving.
    const int32_t cx = int32_t((int64_t(image[0]) + image[2]) / 2);
    const int32_t cy = int32_t((int64_t(image[1]) + image[3]) / 2);
    const int32_t hw = size.Width / 2, hh = size.Height / 2;
    TFabSheetRect r{std::min(cx - hw, cx + hw), std::min(cy - hh, cy + hh), std::max(cx - hw, cx + hw),
                    std::max(cy - hh, cy + hh)};
    // The margins are added after centring, so the final rectangle is no longer centred on the
    // image. For an image from 0,0 to 8000,6000 on the A sheet, the centre is 4000,3000 and the
    // bare sheet runs from -1250,-1000 to 9250,7000. Right becomes 12250 and bottom 8000, while
    // top stays at -1000.
    r.Right += kRightMargin;
    // Top moves only when it is at least the margin, so this step cannot take it below zero: 1500
    // becomes 500, but 900 stays.
    if (r.Top >= kTopMargin) r.Top -= kTopMargin;
    r.Bottom += kBottomMargin;
    return r;
}

// The limits themselves are allowed: a right edge of 130000 fits and 130001 does not.
bool WithinExtents(const TFabSheetRect& r) {
    return r.Left >= -kExtent && r.Right <= kExtent && r.Top >= -kExtent && r.Bottom <= kExtent;
}

} // namespace

TCreateFabDlg::TCreateFabDlg() {
    SetCaption("Create NC Drawing");
    SetBorderStyle(ui::bsDialog);
    SetClientWidth(338);
    SetClientHeight(265);
    DimensionsGrp->SetCaption(" &PCB Overall Dimensions ");
    XDimLbl->SetCaption("X");
    YDimLbl->SetCaption("Y");
    MiscGrp->SetCaption(" &Miscellanous Information ");
    CompanyLbl->SetCaption("Company");
    ContactLbl->SetCaption("Contact");
    PhoneNoLbl->SetCaption("Phone No.");
    DrawingSizeGrp->SetCaption(" Drawing Size (Inch)");
    for (size_t i = 0; i < kSheetSizes.size(); ++i) SizeRadioBtns[i]->SetCaption(kSheetSizes[i].Caption);
    OKBtn->SetCaption("OK");
    OKBtn->SetDefault(true);
    CancelBtn->SetCaption("Cancel");
    CancelBtn->SetCancel(true);
    // The handle must come first, as the units query below and the later outline and image queries
    // all need it.
    CAMApi::CAMAPI_GetCurrentDocHandle(document);
    int32_t currentAperture = 0;
    CAMApi::CAMAPI_QueryDocumentData_IntFields(kReadMode, document, &unitsCode, &currentAperture);
}

bool TCreateFabDlg::SetState_AllControls() {
    const TSettingsFile& settings = SettingsFile();
    const int32_t size = settings.ReadInteger(kSection, "Size", 0);
    CompanyEdt->SetText(settings.ReadString(kSection, "Company", ""));
    ContactEdt->SetText(settings.ReadString(kSection, "Contact", ""));
    PhoneNoEdt->SetText(settings.ReadString(kSection, "PN", ""));
    ShowBoardSize();
    // A stored number outside the table is ignored instead of being used as an index.
    if (size >= 0 && size < int32_t(kSheetSizes.size())) SizeRadioBtns[size]->SetChecked(true);
    TabControl->SetActivePageIndex(0);
    return true;
}

void TCreateFabDlg::ShowBoardSize() {
    const int32_t outline = CAMApi::CAMAPI_QueryDocumentData_GetHeadBeam(document, camvyro::kListOutline, 0);
    int32_t beamData[64] = {};
    CAMApi::CAMAPI_QueryDocumentData_GetBeamData(outline, beamData);
    int32_t rect[4] = {};
    CAMApi::CAMAPI_QueryDocumentData_GetBeamData_BeamRect(outline, rect);
    double apertureX = 0, apertureY = 0;
    CAMApi::CAMAPI_QueryDocumentData_XYList(kReadMode, beamData[0] - 10, &apertureX, &apertureY);
    // The outline's extent less the width of the line that draws it.
    double width = (rect[2] - rect[0]) - apertureX / 10;
    double height = (rect[3] - rect[1]) - apertureX / 10;
    // Converted while still in thousandths, as DimensionText does the scaling: 10000 mils becomes
    // 254000 and reads "254.000".
    if (unitsCode == kMillimetreUnits) width *= kMillimetresPerInch, height *= kMillimetresPerInch;
    XDimEdt->SetText(DimensionText(width));
    YDimEdt->SetText(DimensionText(height));
}

// Tests every button but the last and falls back to the last, so the result is a valid index into
// kSheetSizes even when none is checked.
int32_t TCreateFabDlg::ChosenSize() const {
    for (int32_t i = 0; i + 1 < int32_t(SizeRadioBtns.size()); ++i)
        if (SizeRadioBtns[i]->Checked()) return i;
    return int32_t(SizeRadioBtns.size()) - 1;
}

bool TCreateFabDlg::GetState_AllControls() {
    const int32_t size = ChosenSize();
    TSettingsFile& settings = SettingsFile();
    // Stored before the size checks, so these choices are kept even when the sheet is then
    // refused.
    settings.WriteInteger(kSection, "Size", size);
    settings.WriteString(kSection, "Company", CompanyEdt->Text());
    settings.WriteString(kSection, "Contact", ContactEdt->Text());
    settings.WriteString(kSection, "PN", PhoneNoEdt->Text());

    std::array<int32_t, 4> image{};
    CAMApi::CAMAPI_QueryDocumentData_RectList(document, kWholeImage, image.data());
    const TSheetSize& sheetSize = kSheetSizes[size];
    // An image exactly as wide or as high as the sheet already counts as too large: on the A sheet
    // a width of 10500 asks, while 10499 by 7999 does not. The question appears only when a side
    // fails, and any answer but Yes stops here.
    if ((int64_t(image[2]) - image[0] >= sheetSize.Width ||
         int64_t(image[3]) - image[1] >= sheetSize.Height) &&
        ui::MessageDlg(kTooLarge, ui::mtWarning, {ui::mbYes, ui::mbNo}, 0) != ui::mrYes)
        return false;
    sheet = PlaceSheet(image, sheetSize);
    // Unlike the warning above, this refusal cannot be overridden, because the user is offered
    // only OK.
    if (!WithinExtents(sheet)) {
        ui::MessageDlg(kOutOfExtents, ui::mtError, {ui::mbOK}, 0);
        return false;
    }
    settings.WriteInteger(kSection, "RectLeft", sheet.Left);
    settings.WriteInteger(kSection, "RectTop", sheet.Top);
    settings.WriteInteger(kSection, "RectRight", sheet.Right);
    settings.WriteInteger(kSection, "RectBottom", sheet.Bottom);
    // Taken from the edit boxes, so a size the user typed over the measured one is what gets
    // stored, in the units shown.
    settings.WriteString(kSection, "PCBWidth", XDimEdt->Text());
    settings.WriteString(kSection, "PCBHeight", YDimEdt->Text());
    return true;
}

} // namespace dialogs
