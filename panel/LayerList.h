#pragma once
// The layer list at the top of the panel: one row per layer of the engine's current document
// with its name, its number, a visibility icon (state image 1 hidden, 2 shown) and a colour
// icon (one more for the current layer), the current layer named in the band caption. Also the
// isolate operation that the keys and menu items share.
#include "binding/CAMApi.h"
#include "platform/ui/packs/TreeList.h"

#include <cstdint>
#include <string>

namespace plotwise {

class TPLOTWISEPanel;

inline constexpr int32_t kMaxLayerNo = 500;
inline constexpr int32_t kStateHidden = 1;
inline constexpr int32_t kStateShown = 2;

// The colour's icon in the layer images: even indexes for the 50 palette colours, 6 for any
// other; one more is the same colour drawn for the current layer.
int32_t LayerImageIndex(int32_t colour);

enum TIsolateDirection : int32_t { kIsolatePrevious = 0, kIsolateNext = 1, kIsolateSame = 2 };

class TLayerList {
public:
    explicit TLayerList(TPLOTWISEPanel& panel);

    void RebuildLayerTree();
    // nullptr while there is no cached engine document.
    ui::packs::TdxTreeListNode* AddLayerNode(int32_t layer, const std::string& name);
    // The number in the node's second column; 0 for none or no number.
    int32_t LayerNoOfNode(const ui::packs::TdxTreeListNode* node) const;
    void IsolateLayer(TIsolateDirection direction, bool moveSelection);

    // "Current Layer: <name>" in the band caption, when the current layer has a name.
    void ShowCurrentLayerCaption();

    // Engine values of a layer of the cached document.
    std::string LayerName(int32_t layer) const;
    int32_t Visibility(int32_t layer) const {
        return ReadValue(CAMApi::CAMAPI_QueryDocumentData_OnOff, layer);
    }
    void SetVisibility(int32_t layer, int32_t off) const {
        WriteValue(CAMApi::CAMAPI_QueryDocumentData_OnOff, layer, off);
    }
    int32_t LockFlag(int32_t layer) const {
        return ReadValue(CAMApi::CAMAPI_QueryDocumentData_LockUnlock, layer);
    }
    void SetLockFlag(int32_t layer, int32_t locked) const {
        WriteValue(CAMApi::CAMAPI_QueryDocumentData_LockUnlock, layer, locked);
    }
    int32_t Colour(int32_t layer) const {
        return ReadValue(CAMApi::CAMAPI_QueryDocumentData_LayerColor, layer);
    }
    // Writes the engine's current layer and answers the value the engine left.
    int32_t WriteCurrentLayer(int32_t layer) const;
    int32_t ReadCurrentLayer() const;

    // Set by an isolate so that the rebuild the engine then asks for keeps the icons; consumed
    // by the next rebuild request. One flag for the whole library.
    static bool SkipNextLayerRebuild;

private:
    TPLOTWISEPanel& Panel;
    ui::packs::TdxTreeList& List;

    // A per-layer value of the cached engine document (mode, document, layer, value).
    using TLayerQuery = int32_t (*)(int32_t, int32_t, int32_t, int32_t*);
    int32_t ReadValue(TLayerQuery query, int32_t layer) const;
    void WriteValue(TLayerQuery query, int32_t layer, int32_t value) const;

    void ApplySortMode();
    void SetBandCaption(std::string caption);
    void MarkIsolated(ui::packs::TdxTreeListNode* isolated);
};

} // namespace plotwise
