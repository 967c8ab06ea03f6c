/*
 * Builds the common part of the two vector dialogs from a table row: one check box per option,
 * with the buttons placed from the row's height. Loading and reading back walk the boxes and the
 * row's options by the same index, and the results are kept in that order too. The document handle
 * and units fetched in the constructor serve the derived dialogs when they show sizes or ask for a
 * D-code.
 */
#include "dialogs/editing/tools/VectorToolDlg.h"

#include "binding/CAMApi.h"
#include "camdata/ApertureShapes.h"
#include "camdata/SettingsFile.h"
#include "camdata/TransferDirection.h"
#include "dialogs/core/LayerPickList.h"

namespace dialogs {
namespace {

constexpr const char* kLayerKey = "Layer";
constexpr int32_t kNewLayerPosition = 1;
constexpr int32_t kDCodeMode = 1;
constexpr uint8_t kDCodeFlag = 0;
// Aperture index 0 is D10, so index 1 is D11.
constexpr int32_t kFirstDCode = 10;
constexpr int32_t kOptionHeight = 22, kButtonsBelow = 33;

// Indexed by TVectorTool, so the rows must keep the order of its enumerators. The last two numbers
// set the layout: the fill dialog's four boxes start at 128 and stand 22 apart, the last at 194,
// and its buttons at 258 - 33 = 225.
const TVectorToolKind kVectorTools[] = {
    {"Vector to Outline", "Vect2Out", {{"Delete", "DeleteChckBox", "&Delete Old Objects", 1}}, 228, 290},
    {"Fill Boundaries",
     "VectFill",
     {{"Delete", "DeleteChckBox", "&Delete Old Objects", 1},
      {"Offset", "OffsetChckBox", "Use Single Internal &Offset", 1},
      {"Single", "SingleToolChckBox", "&Use Single Tool", 1},
      {"Snake", "PatternChckBox", "Use '&Snake' Pattern for Internal Area", 0}},
     128,
     258},
};

} // namespace

const TVectorToolKind& VectorToolKind(TVectorTool Tool) {
    return kVectorTools[static_cast<size_t>(Tool)];
}

TVectorToolDlg::TVectorToolDlg(TVectorTool Tool) : kind(VectorToolKind(Tool)) {
    CAMApi::CAMAPI_GetCurrentDocHandle(document);
    int32_t current = 0;
    // Metric() tests unitsCode, so it is fetched here, before a derived dialog can use it.
    CAMApi::CAMAPI_QueryDocumentData_IntFields(kEngineFills, document, &unitsCode, &current);
    SetCaption(kind.Caption);
    SetBorderStyle(ui::bsDialog);
    SetClientWidth(316);
    SetClientHeight(kind.ClientHeight);
    LayerGrpBox->SetCaption(" New Objects &Layer ");
    int32_t y = kind.OptionsTop;
    for (const TVectorToolOption& option : kind.Options) {
        auto* box = add<ui::packs::TTeThemeCheckBox>(option.Control, {16, y, 280, 17});
        box->SetCaption(option.Caption);
        boxes.push_back(box);
        y += kOptionHeight;
    }
    const int32_t buttonsTop = kind.ClientHeight - kButtonsBelow;
    // Made here because the position depends on the kind. The base constructor ends before derived
    // members are initialised, so TVectorFillDlg can hand OKBtn to its number checks.
    OKBtn = add<ui::packs::TTeButton>("OKBtn", {152, buttonsTop, 75, 25}, ui::mrOk);
    CancelBtn = add<ui::packs::TTeButton>("CancelBtn", {233, buttonsTop, 75, 25}, ui::mrCancel);
    OKBtn->SetCaption("OK");
    OKBtn->SetDefault(true);
    CancelBtn->SetCaption("Cancel");
    CancelBtn->SetCancel(true);
}

bool TVectorToolDlg::SetState_AllControls() {
    for (std::string& item : LayerPickList()) LayerCbx->Items().Add(std::move(item));
    const TSettingsFile& settings = SettingsFile();
    for (size_t i = 0; i < boxes.size(); ++i) {
        const TVectorToolOption& option = kind.Options[i];
        boxes[i]->SetChecked(settings.ReadInteger(kind.Section, option.Key, option.Default) != 0);
    }
    LayerCbx->SetItemIndex(settings.ReadInteger(kind.Section, kLayerKey, 0));
    return true;
}

bool TVectorToolDlg::GetState_AllControls() {
    TSettingsFile& settings = SettingsFile();
    // Cleared so that a second read does not append to the first.
    values.clear();
    for (size_t i = 0; i < boxes.size(); ++i) {
        values.push_back(boxes[i]->Checked() ? 1 : 0);
        settings.WriteInteger(kind.Section, kind.Options[i].Key, values.back());
    }
    const int32_t position = LayerCbx->ItemIndex();
    layer = LayerFromPickItem(LayerCbx->Text());
    // For a layer further down the list the stored key stays as it was: after a stored 1, choosing
    // position 4 still leaves 1 for the next run.
    if (position == 0 || position == kNewLayerPosition)
        settings.WriteInteger(kind.Section, kLayerKey, position);
    return true;
}

// The size is passed for both dimensions. A negative index becomes 0, which cannot be mistaken for
// a D-code since those start at 10.
int32_t TVectorToolDlg::FoundOrMadeDCode(int32_t Shape, double Size, int32_t StartIndex) const {
    const int32_t index = MakeDCode(document, kDCodeMode, StartIndex, Shape, Size, Size, kDCodeFlag);
    return index < 0 ? 0 : index + kFirstDCode;
}

} // namespace dialogs
