#pragma once
// Options of joining polyline pieces into boundaries: the join method, the tolerance, the
// open-boundary markers and filling the closed boundaries. Kept in [PolyPRO].
#include "dialogs/core/controls/XPComboBox.h"
#include "dialogs/core/library/DorvelDialog.h"
#include "platform/ui/Label.h"
#include "platform/ui/packs/ThemedControls.h"

#include <cstdint>

namespace dialogs {

struct TPolylineValues {
    int32_t Join = 0; // 0 fuzzy, 1 intersection
    int32_t Display = 0, Fill = 0;
    int32_t NewLayer = 0; // the empty layer the engine offers
    double Tolerance = 0; // millionths of an inch
};

class TPolylineProDlg : public TDorvelDialog {
public:
    TPolylineProDlg();

    bool SetState_AllControls() override;
    bool GetState_AllControls() override;
    const TPolylineValues& Values() const { return values; }

private:
    int32_t document = 0, unitsCode = 0;
    TPolylineValues values;
    double tolerance = 0; // document units

    ui::packs::TTeThemeGroupBox* JoinGrp = add<ui::packs::TTeThemeGroupBox>("JoinGrp", {8, 8, 150, 70});
    ui::packs::TTeRadioButton* FuzzyRadioBtn =
        JoinGrp->add<ui::packs::TTeRadioButton>("FuzzyRadioBtn", {10, 18, 120, 17});
    ui::packs::TTeRadioButton* IntersectRadioBtn =
        JoinGrp->add<ui::packs::TTeRadioButton>("IntersectRadioBtn", {10, 42, 120, 17});
    ui::TLabel* ToleranceLbl = add<ui::TLabel>("ToleranceLbl", {170, 12, 70, 13});
    TXPComboBox* ToleranceCbx = add<TXPComboBox>("ToleranceCbx", {244, 8, 80, 21});
    ui::packs::TTeThemeCheckBox* DisplayErrChckBox =
        add<ui::packs::TTeThemeCheckBox>("DisplayErrChckBox", {8, 88, 250, 17});
    ui::packs::TTeThemeCheckBox* FillChckBox =
        add<ui::packs::TTeThemeCheckBox>("FillChckBox", {8, 110, 250, 17});
    ui::packs::TTeButton* OKBtn = add<ui::packs::TTeButton>("OKBtn", {168, 136, 75, 25}, ui::mrOk);
    ui::packs::TTeButton* CancelBtn =
        add<ui::packs::TTeButton>("CancelBtn", {249, 136, 75, 25}, ui::mrCancel);

    void ToleranceCbxChange();
};

} // namespace dialogs
