#pragma once
// What the vector-to-outline and fill-boundaries dialogs share: the layer for the new objects
// ("Same Layer", "New Layer" or a layer), a column of option boxes bound to keys of the
// dialog's section, and the find-or-create of the D-code the new objects are drawn with. The
// two differ in data (VectorToolKind) and each adds its own controls. OK stores the layer's
// list position only for "Same Layer" and "New Layer": a layer number is handed back, not kept.
#include "dialogs/core/controls/XPComboBox.h"
#include "dialogs/core/library/DorvelDialog.h"
#include "platform/ui/packs/ThemedControls.h"

#include <cstdint>
#include <vector>

namespace dialogs {

struct TVectorToolOption {
    const char* Key;
    const char* Control;
    const char* Caption;
    int32_t Default;
};

struct TVectorToolKind {
    const char* Caption;
    const char* Section;
    std::vector<TVectorToolOption> Options; // in the order the export hands them back
    int32_t OptionsTop;                     // where the column of boxes starts
    int32_t ClientHeight;
};

enum class TVectorTool { VectorToOutline, FillBoundaries };
const TVectorToolKind& VectorToolKind(TVectorTool Tool);

class TVectorToolDlg : public TDorvelDialog {
public:
    explicit TVectorToolDlg(TVectorTool Tool);

    bool SetState_AllControls() override;
    bool GetState_AllControls() override;

    // After OK: 0 "Same Layer", -1 "New Layer", else the layer number.
    int32_t Layer() const { return layer; }
    // After OK: each option of the kind, 0 or 1.
    const std::vector<int32_t>& Options() const { return values; }

protected:
    const TVectorToolKind& kind;
    int32_t document = 0;
    int32_t unitsCode = 0;

    bool Metric() const { return unitsCode != 0; }
    // The D-code of an aperture of that shape and size, found or made by the engine; 0 when
    // the engine makes none.
    int32_t FoundOrMadeDCode(int32_t Shape, double Size, int32_t StartIndex) const;

    ui::packs::TTeThemeGroupBox* LayerGrpBox =
        add<ui::packs::TTeThemeGroupBox>("LayerGrpBox", {8, 8, 300, 52});
    TXPComboBox* LayerCbx = LayerGrpBox->add<TXPComboBox>("LayerCbx", {10, 20, 280, 21});
    ui::packs::TTeButton* OKBtn = nullptr; // placed below the options, in the constructor
    ui::packs::TTeButton* CancelBtn = nullptr;

private:
    int32_t layer = 0;
    std::vector<int32_t> values;
    std::vector<ui::packs::TTeThemeCheckBox*> boxes;
};

} // namespace dialogs
