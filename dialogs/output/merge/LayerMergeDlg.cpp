/*
 * Lets the user edit a list of composite layer definitions. The text form is split into
 * MergeDefList on loading and joined again when read back, while the tree list shows only names.
 * Node k and definition k belong together, so each handler changes both lists at the same
 * position. Adding and editing go through the composite editor and change nothing when it is
 * cancelled.
 */
#include "dialogs/output/merge/LayerMergeDlg.h"

#include "camdata/QuillonUtils.h"
#include "dialogs/editing/layers/CompositeDefinition.h"
#include "dialogs/editing/layers/LayerCompositeDlg.h"

namespace dialogs {
namespace {

using ui::packs::TdxTreeListNode;

// Names are cut to the same limit that EditDefinition sets for the composite editor.
std::string NodeName(std::string_view definition) {
    return CompositeName(definition).substr(0, kShortTextLimit);
}

} // namespace

TLayerMergeDlg::TLayerMergeDlg() {
    SetCaption("Merge DXF Layers");
    SetBorderStyle(ui::bsDialog);
    SetClientWidth(316);
    SetClientHeight(309);
    MergeGrp->SetCaption(" Merged Layers ");
    dxMergedLayersTList->CreateColumn();
    dxMergedLayersTList->SetColumnCaption(0, "Merged Layers");
    dxMergedLayersTList->SetOptions(ui::packs::toAutoWidth | ui::packs::toRowSelect);
    AddBtn->SetCaption("Add...");
    RemoveBtn->SetCaption("Remove");
    EditBtn->SetCaption("Edit...");
    AddBtn->OnClick = [this](ui::TObject*) { AddBtnClick(); };
    RemoveBtn->OnClick = [this](ui::TObject*) { RemoveBtnClick(); };
    EditBtn->OnClick = [this](ui::TObject*) { EditBtnClick(); };
    OkButton->SetCaption("OK");
    OkButton->SetDefault(true);
    CancelButton->SetCaption("Cancel");
    CancelButton->SetCancel(true);
}

void TLayerMergeDlg::LoadMergeList(std::string_view Text) {
    LoadDefinitions(SplitDefinitionList(Text));
}

void TLayerMergeDlg::LoadDefinitions(std::vector<std::string> Definitions) {
    // The old nodes are cleared along with the old definitions, because the handlers use a node's
    // index directly as an index into MergeDefList.
    MergeDefList = std::move(Definitions);
    dxMergedLayersTList->ClearNodes();
    for (const std::string& definition : MergeDefList)
        dxMergedLayersTList->Add()->SetStrings(0, NodeName(definition));
}

std::string TLayerMergeDlg::MergeListText() const {
    return JoinDefinitionList(MergeDefList);
}

TdxTreeListNode* TLayerMergeDlg::SelectedNode() const {
    // Null when nothing is selected; the edit and remove handlers then return without a change.
    return dxMergedLayersTList->SelectedCount() > 0 ? dxMergedLayersTList->SelectedNodes(0) : nullptr;
}

// Name and Definition go in as the editor's starting values and are overwritten only after OK.
bool TLayerMergeDlg::EditDefinition(std::string& Name, std::string& Definition) const {
    auto composite = CreateDorvelDialog<TLayerCompositeDlg>();
    composite->Mode = Mode;
    composite->SetLayerNames(OfferedLayers);
    composite->SetDefinition(Name.substr(0, kShortTextLimit), Definition);
    if (!composite->RunDialog()) return false;
    composite->GetDefinition(Name, kShortTextLimit, Definition);
    return true;
}

void TLayerMergeDlg::AddBtnClick() {
    // Both start empty, so the editor opens without a definition.
    std::string name, definition;
    if (!EditDefinition(name, definition)) return;
    TdxTreeListNode* node = dxMergedLayersTList->Add();
    node->SetStrings(0, name);
    // The position is taken from the new node itself, which keeps both lists in step wherever the
    // tree placed it.
    MergeDefList.insert(MergeDefList.begin() + node->Index(), definition);
}

void TLayerMergeDlg::EditBtnClick() {
    TdxTreeListNode* selected = SelectedNode();
    if (!selected) return;
    // The index is taken before the tree changes, since inserting the new node can shift the
    // selected one.
    const size_t index = size_t(selected->Index());
    std::string name = selected->Text();
    // The editor works on a copy, so a cancelled edit leaves the stored definition alone.
    std::string definition = MergeDefList[index];
    if (!EditDefinition(name, definition)) return;
    TdxTreeListNode* node = dxMergedLayersTList->Add();
    node->SetStrings(0, name);
    // The new node takes the place of the selected one, which is then deleted. Editing node 1 of
    // three puts the new node at 1 and the old one at 2, and after the deletion the count and
    // order are as before, so the definition can be replaced at the same index.
    node->MoveTo(selected, ui::packs::natInsert);
    selected->Delete();
    MergeDefList[index] = definition;
}

void TLayerMergeDlg::RemoveBtnClick() {
    TdxTreeListNode* selected = SelectedNode();
    if (!selected) return;
    // The definition goes first, because the index must be read while the node still exists.
    MergeDefList.erase(MergeDefList.begin() + selected->Index());
    selected->Delete();
}

bool RunLayerMergeDialog(std::string_view OfferedLayers, std::string& Definitions, int32_t Mode,
                         int32_t& Count) {
    auto dialog = CreateDorvelDialog<TLayerMergeDlg>();
    // Layers and mode must be set before the dialog runs, as EditDefinition hands them to each
    // composite editor it opens.
    dialog->OfferedLayers = std::string(OfferedLayers);
    dialog->Mode = Mode;
    dialog->LoadMergeList(Definitions);
    if (!dialog->RunDialog()) return false;
    Definitions = dialog->MergeListText();
    Count = int32_t(dialog->MergeDefList.size());
    return true;
}

} // namespace dialogs
