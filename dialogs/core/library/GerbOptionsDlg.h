#pragma once
// The Gerber load-options dialog, opened from buttons of other dialogs. On OK the controls go
// into the caller's options; otherwise they stay as they were.
#include "camdata/GerbOptions.h"
#include "dialogs/core/library/DorvelDialog.h"
#include "platform/ui/Label.h"
#include "platform/ui/packs/ThemedControls.h"

namespace dialogs {

class TGerbOprionsDlg : public TDorvelDialog {
public:
    explicit TGerbOprionsDlg(TGerbOptions& Options);

    bool SetState_AllControls() override;
    bool GetState_AllControls() override;

private:
    TGerbOptions& options;

    ui::packs::TTeThemeCheckBox* GerbArc360 =
        add<ui::packs::TTeThemeCheckBox>("GerbArc360", {12, 12, 240, 17});
    ui::packs::TTeThemeCheckBox* NewLine = add<ui::packs::TTeThemeCheckBox>("NewLine", {12, 36, 240, 17});
    ui::TLabel* EndCharLbl = add<ui::TLabel>("EndCharLbl", {12, 66, 180, 13});
    ui::packs::TTeEdit* EndCharEdt = add<ui::packs::TTeEdit>("EndCharEdt", {200, 62, 25, 21});
    ui::packs::TTeButton* OKBtn = add<ui::packs::TTeButton>("OKBtn", {96, 96, 75, 25}, ui::mrOk);
    ui::packs::TTeButton* CancelBtn = add<ui::packs::TTeButton>("CancelBtn", {177, 96, 75, 25}, ui::mrCancel);
};

// 1 on OK with Options stored, else 0 with Options unchanged.
int32_t RunGerbOptionsDialog(TGerbOptions& Options);

} // namespace dialogs
