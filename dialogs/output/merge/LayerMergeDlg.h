#pragma once
// The merged layers of a DXF drawing: a list of composite definitions, shown by their names,
// added, edited and removed one at a time in the composite editor. Node k of the list shows
// the name of definition k.
#include "dialogs/core/library/DorvelDialog.h"
#include "platform/ui/packs/ThemedControls.h"
#include "platform/ui/packs/TreeList.h"

#include <string>
#include <vector>

namespace dialogs {

class TLayerMergeDlg : public TDorvelDialog {
public:
    TLayerMergeDlg();

    std::string OfferedLayers; // comma-separated names a definition may use
    int32_t Mode = 0;          // handed on to the composite editor
    std::vector<std::string> MergeDefList;

    // Replaces the list by the definitions of a merge list text, or by the definitions given.
    void LoadMergeList(std::string_view Text);
    void LoadDefinitions(std::vector<std::string> Definitions);
    std::string MergeListText() const;

    void AddBtnClick();
    void EditBtnClick();
    void RemoveBtnClick();

private:
    ui::packs::TKsCustomTabControl* PageControl =
        add<ui::packs::TKsCustomTabControl>("PageControl", {8, 8, 300, 260});
    ui::TTabSheet* MergeSheet = PageControl->AddPage("MergeSheet", "Merge");
    ui::packs::TTeThemeGroupBox* MergeGrp =
        MergeSheet->add<ui::packs::TTeThemeGroupBox>("MergeGrp", {4, 4, 284, 222});
    ui::packs::TdxTreeList* dxMergedLayersTList =
        MergeGrp->add<ui::packs::TdxTreeList>("dxMergedLayersTList", {8, 16, 180, 196});
    ui::packs::TTeButton* AddBtn = MergeGrp->add<ui::packs::TTeButton>("AddBtn", {196, 16, 80, 25});
    ui::packs::TTeButton* RemoveBtn = MergeGrp->add<ui::packs::TTeButton>("RemoveBtn", {196, 48, 80, 25});
    ui::packs::TTeButton* EditBtn = MergeGrp->add<ui::packs::TTeButton>("EditBtn", {196, 80, 80, 25});
    ui::packs::TTeButton* OkButton = add<ui::packs::TTeButton>("OkButton", {152, 276, 75, 25}, ui::mrOk);
    ui::packs::TTeButton* CancelButton =
        add<ui::packs::TTeButton>("CancelButton", {233, 276, 75, 25}, ui::mrCancel);

    ui::packs::TdxTreeListNode* SelectedNode() const;
    // Runs the composite editor on a name and definition; false on Cancel.
    bool EditDefinition(std::string& Name, std::string& Definition) const;
};

// On OK Definitions becomes the new merge list text and Count the number of definitions;
// otherwise the answer is false and both stay as they were.
bool RunLayerMergeDialog(std::string_view OfferedLayers, std::string& Definitions, int32_t Mode,
                         int32_t& Count);

} // namespace dialogs
