#pragma once
// "Layer Types Detection Template": the file-name templates by which the engine guesses the
// type of a loaded layer, one comma-separated list per type in [LayerType] of "CAMVyro.INI".
// The lists are shown and written as typed; the engine reads the section itself.
#include "dialogs/core/library/DorvelDialog.h"
#include "platform/ui/packs/StringGrid.h"
#include "platform/ui/packs/ThemedControls.h"

namespace dialogs {

inline constexpr const char* kLayerTypeSection = "LayerType";

class TLayerTypeDetectionDlg : public TDorvelDialog {
public:
    TLayerTypeDetectionDlg();

    bool SetState_AllControls() override;
    // False when a key could not be written.
    bool GetState_AllControls() override;

private:
    ui::packs::TAdvStringGrid* TemplateGrid =
        add<ui::packs::TAdvStringGrid>("TemplateGrid", {8, 8, 560, 400});
    ui::packs::TTeButton* OKBtn = add<ui::packs::TTeButton>("OKBtn", {412, 416, 75, 25}, ui::mrOk);
    ui::packs::TTeButton* CancelBtn =
        add<ui::packs::TTeButton>("CancelBtn", {493, 416, 75, 25}, ui::mrCancel);
};

} // namespace dialogs
