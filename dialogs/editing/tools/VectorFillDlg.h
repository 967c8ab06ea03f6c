#pragma once
// "Fill Boundaries": closed boundaries are filled with a round tool of a minimum size, typed
// in document units; OK finds or makes the round D-code of that size. Kept in [VectFill], the
// size as typed.
#include "dialogs/core/library/NumberEditFields.h"
#include "dialogs/editing/tools/VectorToolDlg.h"

namespace dialogs {

class TVectorFillDlg : public TVectorToolDlg {
public:
    TVectorFillDlg();

    bool SetState_AllControls() override;
    bool GetState_AllControls() override;

    // After OK: the round D-code of the tool size.
    int32_t DCode() const { return dcode; }

private:
    int32_t dcode = 0;

    ui::packs::TTeThemeGroupBox* ToolSizeGrpBox =
        add<ui::packs::TTeThemeGroupBox>("ToolSizeGrpBox", {8, 68, 300, 52});
    ui::packs::TTeEdit* ToolSizeEdt =
        ToolSizeGrpBox->add<ui::packs::TTeEdit>("ToolSizeEdt", {10, 20, 100, 21});
    TNumberEditFields numbers{OKBtn};
};

} // namespace dialogs
