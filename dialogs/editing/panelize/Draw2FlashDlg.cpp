/*
 * Offers the options for turning drawn pads into flashes and leaves the answers in the settings
 * file. The constructor loads the apertures, the units and, in selective mode, the bounds of the
 * pad; SetState_AllControls fills the controls from these and from the settings, and attaches the
 * handlers last. While the dialog is open, the handlers track which way of choosing the aperture
 * holds, check the two number fields and tidy the size. GetState_AllControls then reads the
 * controls afresh and writes the sections.
 */
#include "dialogs/editing/panelize/Draw2FlashDlg.h"

#include "binding/CAMApi.h"
#include "camdata/ApertureShapes.h"
#include "camdata/QuillonUtils.h"
#include "camdata/SettingsFile.h"
#include "camdata/TransferDirection.h"
#include "camdata/Units.h"
#include "dialogs/core/LayerPickList.h"
#include "dialogs/core/library/NumberEditFields.h"
#include "dialogs/editing/panelize/DCodeList.h"
#include "platform/ui/MessageDialog.h"

#include <cstdio>

namespace dialogs {
namespace {

constexpr const char* kSection = "Draw2Flash";
constexpr const char* kSelectiveSection = "Draw2FlashSel";
constexpr int32_t kToleranceKind = 1, kOverUnderKind = 3;
constexpr const char* kNoDCode =
    "Draw 2 Flash Warning:\n\nYou Have Requested Draw->Flash to use a Dcode that has\nNot "
    "yet been Selected.\nPlease Select A Dcode Value before proceeding.";

bool OfferedShape(int32_t code) {
    return code != kShapeCustom && code != kShapePoex && code != kShapePoin && code != kShapeUndefined;
}

} // namespace

TDraw2FlashDlg::TDraw2FlashDlg(int32_t Mode) : mode(Mode) {
    apertures.Transfer(kEngineFills);
    // The order matters: both queries need the handle, and factor needs the units code.
    CAMApi::CAMAPI_GetCurrentDocHandle(document);
    int32_t current = 0;
    CAMApi::CAMAPI_QueryDocumentData_IntFields(kEngineFills, document, &unitsCode, &current);
    // In auto-detect mode bounds stays all zero and is not read.
    if (mode == kDraw2FlashSelective)
        CAMApi::CAMAPI_QueryDocumentData_TrueRect(kEngineFills, document, &bounds[0], &bounds[1], &bounds[2],
                                                  &bounds[3]);
    factor = EngineUnitsPerUnit(unitsCode != 0);

    SetCaption("Draw Flash (Auto-Detect)");
    SetBorderStyle(ui::bsDialog);
    SetClientWidth(316);
    SetClientHeight(331);
    ShapeGrp->SetCaption(" &Shape/Dcode for New Flashes ");
    UseDCodeRB->SetCaption("&Use Dcode");
    NewDCodeRB->SetCaption("&Create New Dcode");
    NewDCodeRB->SetChecked(true);
    DCodeLbl->SetCaption("Dcode");
    ShapeLbl->SetCaption("Shape");
    SizeLbl->SetCaption("Size");
    UseDCodeChk->SetCaption("Use &Dcode");
    UseDCodeChk->Hide();
    LayerGrp->SetCaption(" &Layer for New Flashes ");
    OtherGrp->SetCaption(" &Other ");
    ToleranceLbl->SetCaption("Flash &Tolerance");
    OverUnderSizeLbl->SetCaption("Over/Under Si&ze");
    DeleteChk->SetCaption("&Delete Old Objects");
    OKBtn->SetCaption("OK");
    OKBtn->SetDefault(true);
    CancelBtn->SetCaption("Cancel");
    CancelBtn->SetCancel(true);
}

// The texts are set before the handlers are attached, so filling the dialog runs no validation.
// useExisting starts at 0, which matches NewDCodeRB as the constructor checked it.
bool TDraw2FlashDlg::SetState_AllControls() {
    for (const std::string& item : LayerPickList()) LayerCbx->Items().Add(item);
    LayerCbx->SetItemIndex(0);
    std::vector<std::string> shapes;
    // Codes without a name get no item, so a position in the combo is not a shape code; the shape
    // is saved as its text.
    for (int32_t code = 0; code < kNoAperture; ++code)
        if (OfferedShape(code) && !ApertureShapeName(code).empty()) shapes.push_back(ApertureShapeName(code));
    for (const std::string& shape : shapes) ShapeCbx->Items().Add(shape);
    ShapeCbx->SetItemIndex(IndexOfTextCI(shapes, "Rectangle"));
    // Item 0 is the empty one, so a size above 1 means there is an aperture, and the first is
    // preselected.
    const std::vector<int32_t> dcodes = FillDCodeList(*DCodeCbx, apertures, factor);
    DCodeCbx->SetItemIndex(dcodes.size() > 1 ? 1 : 0);
    ApplyEnabling();

    if (mode == kDraw2FlashSelective) {
        SetCaption("Draw Flash (Selective)");
        char size[64];
        // The bounds are 100 times finer than factor's units: with a factor of 10000, a width of
        // 60000 shows as 0.0600.
        std::snprintf(size, sizeof size, "%.4f:%.4f", (bounds[1] - bounds[0]) / (factor * 100),
                      (bounds[2] - bounds[3]) / (factor * 100));
        ShapeSizeEdt->SetText(size);
    } else {
        ShapeSizeEdt->Hide();
        SizeLbl->Hide();
    }
    const TSettingsFile& ini = SettingsFile();
    DeleteChk->SetChecked(ini.ReadInteger(kSection, "Delete", 0) != 0);
    ToleranceEdt->SetText(ini.ReadString(kSection, "Tol", "0.002"));
    OverUnderSizeEdt->SetText(ini.ReadString(kSection, "Size", "0.000"));

    UseDCodeRB->OnClick = [this](ui::TObject*) { useExisting = 1, ApplyEnabling(); };
    NewDCodeRB->OnClick = [this](ui::TObject*) { useExisting = 0, ApplyEnabling(); };
    for (TXPComboBox* combo : {DCodeCbx, ShapeCbx})
        combo->OnChange = [this](ui::TObject*) {
            // Picking the empty item leaves dcode as it was; GetState_AllControls reads the combo
            // again before saving.
            if (!DCodeCbx->Text().empty()) dcode = DCodeFromListText(DCodeCbx->Text());
        };
    ToleranceEdt->OnChange = [this](ui::TObject*) { NumberChanged(0); };
    OverUnderSizeEdt->OnChange = [this](ui::TObject*) { NumberChanged(1); };
    ShapeSizeEdt->OnExit = [this](ui::TObject*) { SizeExited(); };
    return true;
}

void TDraw2FlashDlg::ApplyEnabling() {
    DCodeCbx->SetEnabled(useExisting != 0);
    ShapeCbx->SetEnabled(useExisting == 0);
    ShapeSizeEdt->SetEnabled(useExisting == 0);
}

// Which is 0 for the tolerance and 1 for the over/under size. The other field's last result goes
// into the check along with the OK button, so both entries of invalid must be kept up to date.
void TDraw2FlashDlg::NumberChanged(size_t Which) {
    ui::TCustomEdit* edit = Which == 0 ? ToleranceEdt : OverUnderSizeEdt;
    invalid[Which] = ValidateNumberEdit(edit->Text(), Which == 0 ? kToleranceKind : kOverUnderKind,
                                        invalid[1 - Which], OKBtn);
}

// Makes the typed size fit the shape once the field is left. Donut and Thermal take 0.75 of x as
// y, so 0.1 gives 0.1 by 0.075; the four shapes with equal sides take x for both. If x or y is not
// above zero, the field is emptied.
void TDraw2FlashDlg::SizeExited() {
    if (ShapeSizeEdt->Text().empty() || ShapeCbx->ItemIndex() < 0) return;
    double x = 0, y = 0;
    ParseSizePair(ShapeSizeEdt->Text(), x, y);
    const std::string shape = ShapeCbx->Text();
    if (shape == "Donut" || shape == "Thermal") y = 0.75 * x;
    if (shape == "Octagon" || shape == "Round" || shape == "Square" || shape == "Target") y = x;
    std::string text;
    if (x > 0 && y > 0) FormatSizeText(unitsCode != 0, text, x, y);
    ShapeSizeEdt->SetText(text);
}

bool TDraw2FlashDlg::GetState_AllControls() {
    const int32_t item = LayerCbx->ItemIndex();
    // The first two pick items stand for the fixed values 0 and -1; the rest carry their layer in
    // the text.
    const int32_t layer = item == 0 ? 0 : item == 1 ? -1 : LayerFromPickItem(LayerCbx->Text());
    useExisting = UseDCodeRB->Checked() ? 1 : 0;
    const int32_t remove = DeleteChk->Checked() ? 1 : 0;
    dcode = DCodeFromListText(DCodeCbx->Text());
    // A zero covers the empty item as well as a code out of range. The refusal comes before the
    // first write, so the settings stay as they were.
    if (useExisting && dcode == 0) {
        ui::MessageDlg(kNoDCode, ui::mtError, {ui::mbOK}, 0);
        return false;
    }
    // Selective mode writes the common values to both sections, which keeps [Draw2Flash] current
    // for the next SetState_AllControls.
    std::vector<const char*> sections{kSection};
    if (mode == kDraw2FlashSelective) sections.push_back(kSelectiveSection);
    TSettingsFile& ini = SettingsFile();
    for (const char* section : sections) {
        ini.WriteInteger(section, "Delete", remove);
        ini.WriteInteger(section, "Layer", layer);
        ini.WriteInteger(section, "Dcode", dcode);
        ini.WriteInteger(section, "Use", useExisting);
        ini.WriteString(section, "Shape", ShapeCbx->Text());
        ini.WriteString(section, "Tol", ToleranceEdt->Text());
        ini.WriteString(section, "Size", OverUnderSizeEdt->Text());
    }
    if (mode == kDraw2FlashSelective) {
        double x = 0, y = 0;
        ParseSizePair(ShapeSizeEdt->Text(), x, y);
        // Tol and Size are saved as typed, but X and Y are first converted from the display unit.
        ini.WriteInteger(kSelectiveSection, "X", SizeToEngineUnits(unitsCode != 0, x));
        ini.WriteInteger(kSelectiveSection, "Y", SizeToEngineUnits(unitsCode != 0, y));
    }
    return true;
}

} // namespace dialogs
