#pragma once
// Assigns the selected part to a group for the centroid data: a description from the part
// list (which grows with every new one), a rotation and the mounting type. The engine reads the
// choice from [BuildCentroid]; the descriptions go back to the part list file.
#include "dialogs/core/controls/XPComboBox.h"
#include "dialogs/core/library/DorvelDialog.h"
#include "platform/ui/packs/ThemedControls.h"

#include <string>

namespace dialogs {

class TBuildCentroidDlg : public TDorvelDialog {
public:
    // PartListPath: the part list file (PartListFilePath() for the one beside the library).
    explicit TBuildCentroidDlg(std::string PartListPath);

    bool SetState_AllControls() override;
    bool GetState_AllControls() override;

private:
    std::string partListPath;

    ui::packs::TTeThemeGroupBox* DescriptionGrp =
        add<ui::packs::TTeThemeGroupBox>("DescriptionGrp", {8, 8, 280, 50});
    TXPComboBox* DescriptCbx = DescriptionGrp->add<TXPComboBox>("DescriptCbx", {12, 18, 256, 21});
    ui::packs::TTeThemeGroupBox* RotationGrp =
        add<ui::packs::TTeThemeGroupBox>("RotationGrp", {8, 64, 136, 50});
    TXPComboBox* RotationCbx = RotationGrp->add<TXPComboBox>("RotationCbx", {12, 18, 112, 21});
    ui::packs::TTeThemeGroupBox* TypeGrp = add<ui::packs::TTeThemeGroupBox>("TypeGrp", {152, 64, 136, 50});
    ui::packs::TTeRadioButton* ThruHoleRadioBtn =
        TypeGrp->add<ui::packs::TTeRadioButton>("ThruHoleRadioBtn", {12, 20, 70, 17});
    ui::packs::TTeRadioButton* SMTRadioBtn =
        TypeGrp->add<ui::packs::TTeRadioButton>("SMTRadioBtn", {84, 20, 48, 17});
    ui::packs::TTeButton* OKBtn = add<ui::packs::TTeButton>("OKBtn", {132, 122, 75, 25}, ui::mrOk);
    ui::packs::TTeButton* CancelBtn =
        add<ui::packs::TTeButton>("CancelBtn", {213, 122, 75, 25}, ui::mrCancel);

    void DescriptionChanged();
    void DescriptionKeyPress(char& key);
};

} // namespace dialogs
