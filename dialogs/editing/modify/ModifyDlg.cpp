/*
 * Lets the user choose a D-code, existing or made from a shape and size, and a target layer, and
 * leaves both numbers in DCode and Layer. The constructor fetches the document, its units and its
 * apertures, which the list filling in SetState_AllControls depends on. GetState_AllControls does
 * the real work on OK: it may create a D-code and a layer in the engine, stores the choice, and
 * refuses only if both results are 0.
 */
#include "dialogs/editing/modify/ModifyDlg.h"

#include "binding/CAMApi.h"
#include "camdata/ApertureShapes.h"
#include "camdata/QuillonUtils.h"
#include "camdata/SettingsFile.h"
#include "camdata/Units.h"
#include "dialogs/core/LayerPickList.h"
#include "dialogs/core/library/InformationMessage.h"
#include "platform/camvyro/EngineConstants.h"

namespace dialogs {
namespace {

constexpr const char* kSection = "Modify";
constexpr const char* kNothingToDo = "No New Modifications have been Made,\nthus Nothing will be done!";
constexpr const char* kShapeItems[] = {"Diamond", "Donut",        "Oblong",    "Octagon",
                                       "Polygon", "Polygon Void", "Rectangle", "Rectangle Rounded",
                                       "Round",   "Square",       "Target",    "Thermal"};
// Positions in the layer list, where 0 is the blank entry; they must match the order in which
// FillLayers adds its items.
constexpr int32_t kNewLayerPosition = 1, kFirstLayerPosition = 2;
constexpr int32_t kDCodeMode = 1, kDCodeStart = 0;
constexpr uint8_t kDCodeFlag = 0;
constexpr int32_t kFindEmptyFlag = 1;

} // namespace

TModifyDlg::TModifyDlg() {
    CAMApi::CAMAPI_GetCurrentDocHandle(document);
    int32_t current = 0;
    CAMApi::CAMAPI_QueryDocumentData_IntFields(kEngineFills, document, &unitsCode, &current);
    apertures.Transfer(kEngineFills);
    SetCaption("Modify / Change");
    SetBorderStyle(ui::bsDialog);
    SetClientWidth(316);
    SetClientHeight(213);
    UseDcodeChckBox->SetCaption("Use &Dcode");
    ShapeGrpBox->SetCaption(" New &Shape ");
    LayerGrpBox->SetCaption(" New &Layer ");
    NoteLbl->SetCaption("No Modify = BLANK");
    OKBtn->SetCaption("OK");
    OKBtn->SetDefault(true);
    CancelBtn->SetCaption("Cancel");
    CancelBtn->SetCancel(true);
    UseDcodeChckBox->OnClick = [this](ui::TObject*) {
        useDCode = UseDcodeChckBox->Checked();
        SwitchControls();
    };
    SizeEdt->OnExit = [this](ui::TObject*) { SizeEdtExit(); };
}

// The fill helpers append without clearing, so this expects empty lists. Shape starts at -1,
// nothing chosen, because its list has no blank entry.
bool TModifyDlg::SetState_AllControls() {
    FillLayers();
    for (const char* shape : kShapeItems) ShapeCbx->Items().Add(shape);
    ShapeCbx->SetItemIndex(-1);
    FillDCodes();
    SwitchControls();
    return true;
}

void TModifyDlg::FillLayers() {
    LayerCbx->Items().Add("");
    LayerCbx->Items().Add(dialogs::kNewLayerItem);
    for (const std::string& item : EngineLayerItems()) LayerCbx->Items().Add(item);
    LayerCbx->SetItemIndex(0);
}

void TModifyDlg::FillDCodes() {
    const double divisor = EngineUnitsPerUnit(Metric());
    DCodeCbx->Items().Add("");
    const auto& records = apertures.List.Items;
    // Empty records are skipped, so a list position does not equal a record index. The D-code
    // number therefore travels in the item text, from which GetState_AllControls reads it back.
    for (size_t index = 0; index < records.size(); ++index)
        if (records[index].Shape != kNoAperture)
            DCodeCbx->Items().Add(DCodeItemText(static_cast<int32_t>(index), records[index], divisor));
    DCodeCbx->SetItemIndex(0);
}

void TModifyDlg::SwitchControls() {
    UseDcodeChckBox->SetChecked(useDCode);
    DCodeCbx->SetEnabled(useDCode);
    ShapeCbx->SetEnabled(!useDCode);
    SizeEdt->SetEnabled(!useDCode);
}

// Reads the size according to the shape chosen at that moment and shows it normalised; a donut
// typed as "2" gets the size 2 by 1.5. A size that is not positive on both axes blanks the edit.
// With no text or no shape the function returns early and leaves the last size standing.
void TModifyDlg::SizeEdtExit() {
    if (SizeEdt->Text().empty() || ShapeCbx->ItemIndex() < 0) return;
    size = ReadModifySize(SizeEdt->Text(), ShapeCbx->ItemIndex());
    std::string text;
    if (size.X > 0 && size.Y > 0) FormatSizeText(Metric(), text, size.X, size.Y);
    SizeEdt->SetText(text);
}

bool TModifyDlg::GetState_AllControls() {
    DCode = 0;
    useDCode = UseDcodeChckBox->Checked();
    if (useDCode) {
        if (!DCodeCbx->Text().empty()) DCode = DCodeFromItemText(DCodeCbx->Text());
        SettingsFile().WriteInteger(kSection, "CreateDcode", 0);
    } else {
        // Must precede the writes below, as NewDCode rereads the edit and so refreshes the size
        // that is stored.
        DCode = NewDCode();
        SettingsFile().WriteInteger(kSection, "CreateDcode", 1);
        SettingsFile().WriteString(kSection, "Shape", ShapeCbx->Text());
        SettingsFile().WriteFloat(kSection, "XSize", size.X);
        SettingsFile().WriteFloat(kSection, "YSize", size.Y);
    }
    // Runs even when no D-code resulted, because a layer change alone is enough to go on.
    Layer = ChosenLayer();
    if (DCode == 0 && Layer == 0) {
        ShowInformationMessage(kNothingToDo);
        return false;
    }
    return true;
}

// Returns 0, meaning no change, when shape or size is lacking or the engine refuses. The repeated
// SizeEdtExit also applies a shape that was changed after the size was typed.
int32_t TModifyDlg::NewDCode() {
    // A size typed without leaving the edit is read as leaving it would have.
    SizeEdtExit();
    if (SizeEdt->Text().empty() || ShapeCbx->ItemIndex() < 0 || !(size.X > 0 && size.Y > 0)) return 0;
    const int32_t shape = ApertureShapeIndex(ShapeTableName(ShapeCbx->Text()));
    const int32_t index = MakeDCode(document, kDCodeMode, kDCodeStart, shape, size.X, size.Y, kDCodeFlag);
    // Only a negative index is a failure; index 0 is a valid record and gives the first D-code.
    if (index < 0) return 0;
    int32_t units = unitsCode, current = index;
    // Makes the new aperture the current one. The engine takes the record index here, while the
    // caller gets the D-code number; the units are passed back as they were read.
    CAMApi::CAMAPI_QueryDocumentData_IntFields(kEngineWrites, document, &units, &current);
    return index + camvyro::kFirstDCode;
}

// A blank or missing selection (0 or -1) falls through to 0, no change.
int32_t TModifyDlg::ChosenLayer() {
    const int32_t item = LayerCbx->ItemIndex();
    if (item >= kFirstLayerPosition) return LayerFromPickItem(LayerCbx->Text());
    return item == kNewLayerPosition ? NewLayer() : 0;
}

int32_t TModifyDlg::NewLayer() {
    const int32_t layer = CAMApi::CAMAPI_QueryDocumentData_FindEmptyLayer(document, kFindEmptyFlag);
    // An engine without a free layer answers 0: there is no layer 0 to name.
    if (layer <= 0) return 0;
    std::string name = "Layer" + std::to_string(layer);
    char text[256] = {};
    // std::string::copy adds no terminator; the zeroed buffer and the one byte held back provide
    // it. Layer 12 gets the text "Layer12", used both as its name and in the CompFiles call.
    name.copy(text, sizeof text - 1);
    CAMApi::CAMAPI_QueryLayerNameEx(kEngineWrites, document, layer, text);
    CAMApi::CAMAPI_QueryDocumentData_CompFiles(kEngineWrites, document, layer, text);
    int32_t off = 0;
    CAMApi::CAMAPI_QueryDocumentData_OnOff(kEngineWrites, document, layer, &off);
    char type[256] = {};
    CAMApi::CAMAPI_QueryLayerType(kEngineWrites, document, layer, type);
    int32_t current = layer;
    // Comes last, so the layer becomes current only once its name, flag and empty type are set.
    CAMApi::CAMAPI_QueryDocumentData_CurrentLayer(kEngineWrites, document, &current);
    return layer;
}

} // namespace dialogs
