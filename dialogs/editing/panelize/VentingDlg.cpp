/*
 * Fills the venting dialog's layer list and turns the user's selection back into flags per layer.
 * VentedLayers asks the engine for names and types and keeps the layers whose type is in a fixed
 * table. ListVentedLayers writes each one as text that begins with its number, and
 * GetState_AllControls reads the number back out of that text, so the item format and
 * LayerFromPickItem must agree. The list has to be filled by SetState_AllControls before it is
 * read.
 */
#include "dialogs/editing/panelize/VentingDlg.h"

#include "binding/CAMApi.h"
#include "camdata/TransferDirection.h"
#include "dialogs/core/LayerPickList.h"
#include "dialogs/editing/panelize/PatternSettings.h"
#include "platform/win/Buffer.h"

#include <cctype>
#include <cstdio>

namespace dialogs {
namespace {

constexpr int32_t kBareName = 0;
constexpr const char* kVentBorder = "Vent Border";
constexpr const char* kVentedTypes[] = {"Top", "Bottom", "Internal", "Neg Plane", "Pos Plane"};
constexpr const char* kNoPattern = "Venting Pattern Warning:\n\nNo Venting Pattern has been selected.\nClick "
                                   "the \"Edit Pattern...\" button to "
                                   "select a Pattern.";

bool SameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The equal lengths tested above keep b[i] in range. Each byte passes through unsigned char
    // because tolower is undefined for most negative values.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

bool VentedType(std::string_view type) {
    for (const char* vented : kVentedTypes)
        if (SameText(type, vented)) return true;
    return false;
}

} // namespace

TVentingDlg::TVentingDlg() : TPatternUserDlg(kPatternVenting) {
    SetCaption("Venting");
    SetBorderStyle(ui::bsDialog);
    SetClientWidth(368);
    SetClientHeight(209);
    PatternGrp->SetCaption(" &Pattern");
    PatternImg->Hide();
    LayersGrp->SetCaption(" Select Layers (for Venting)");
    LayersLBox->SetMultiSelect(true);
    OKBtn->SetCaption("OK");
    OKBtn->SetDefault(true);
    CancelBtn->SetCaption("Cancel");
    CancelBtn->SetCancel(true);
}

std::vector<std::pair<int32_t, std::string>> VentedLayers(int32_t Document) {
    std::vector<std::pair<int32_t, std::string>> layers;
    for (int32_t layer = 0; layer < int32_t(kLayerFlagCount); ++layer) {
        char name[win::kTextBufferSize] = {};
        if (CAMApi::CAMAPI_QueryLayerName(layer, kBareName, name) != 0) continue;
        const std::string layerName(win::BufferText(name, sizeof name));
        if (layerName.empty() || SameText(layerName, kVentBorder)) continue;
        char type[win::kTextBufferSize] = {};
        // The buffer starts empty, so if the call writes nothing the type matches no table entry
        // and the layer is left out.
        CAMApi::CAMAPI_QueryLayerType(kEngineFills, Document, layer, type);
        if (VentedType(win::BufferText(type, sizeof type))) layers.emplace_back(layer, layerName);
    }
    return layers;
}

void TVentingDlg::ListVentedLayers() {
    for (const auto& [layer, name] : VentedLayers(document)) {
        char item[win::kTextBufferSize + 16];
        // Layer 3 named "top" becomes "L3: top". The number comes first, so it survives even if a
        // long name is cut.
        std::snprintf(item, sizeof item, "L%d: %s", layer, name.c_str());
        LayersLBox->Items().Add(item);
    }
    LayersLBox->SelectAll();
}

bool TVentingDlg::SetState_AllControls() {
    ListVentedLayers();
    ShowStoredPattern();
    return true;
}

bool TVentingDlg::GetState_AllControls() {
    for (int32_t i = 0; i < LayersLBox->Count(); ++i) {
        const int32_t layer = LayerFromPickItem(LayersLBox->Items()[i]);
        // The number comes from parsed text, so its range is checked before it is used as an
        // index: 501 would be one past the end.
        if (LayersLBox->Selected(i) && layer > 0 && layer < int32_t(kLayerFlagCount))
            layerFlags[size_t(layer)] = 1;
    }
    return SettlePattern(kNoPattern);
}

} // namespace dialogs
