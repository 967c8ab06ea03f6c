/*
 * Shows the steps of the engine's current document as a tree with their inserts, and turns clicks,
 * keys and menu choices into engine calls. A right click stores the step in Panel.SelectedStep,
 * and for an insert row also its number in Panel.SelectedInsert; the menu handlers read them
 * later. CurrentStep, StepCount and StepName use the cached document handle as they find it, so an
 * entry point must refresh it first. Changes to names or inserts end by refreshing the list.
 */
#include "panel/StepsList.h"
#include "panel/EngineText.h"

#include "binding/CAMApi.h"
#include "panel/ListHelpers.h"
#include "panel/PLOTWISEPanel.h"
#include "platform/ui/MessageDialog.h"
#include "platform/win/Buffer.h"
#include "platform/win/VirtualKeys.h"
#include "platform/win/WinTypes.h"
#include "server/QuillonApi.h"
#include "server/TextHelpers.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

namespace plotwise {

using ui::packs::TdxTreeListNode;

namespace {

// Restored whenever the list is cleared, because SetODBStepsTitle may have replaced it.
constexpr const char* kColumnCaption = "Current Step:";
constexpr int32_t kStepNameKind = 1;
constexpr int32_t kStepNameMatch = 3;

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char above 127 can have.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

void ErrorBox(const std::string& message) {
    ui::MessageDlg(message, ui::mtError, {ui::mbOK}, 0);
}

void WarningBox(const std::string& message) {
    ui::MessageDlg(message, ui::mtWarning, {ui::mbOK}, 0);
}

} // namespace

// Binds to the panel's existing list control, which must therefore be created first. The handlers
// capture this, so the object has to stay in place for as long as the control can raise events.
TStepsList::TStepsList(TPLOTWISEPanel& panel) : Panel(panel), List(*panel.dxODBStepsTList) {
    using namespace ui::packs;
    SetUpList(List, "ODB Steps", {{kColumnCaption, 250}},
              toColumnSizing | toAutoWidth | toShowRoot | toShowLines | toShowButtons);
    List.Metrics.ImageWidth = 16;
    CreateMenus();
    List.SetPopupMenu(Panel.ODBStepTeThemePopupMenu);
    OpenMenusOnPress(List);
    List.OnMouseDown = [this](ui::TObject*, ui::TMouseButton button, ui::TShiftState, int32_t x, int32_t y) {
        ListMouseDown(button, x, y);
    };
    List.OnDblClick = [this](ui::TObject*) { ListDblClick(); };
    List.OnKeyDown = [this](ui::TObject*, ui::WORD& key, ui::TShiftState) { ListKeyDown(key); };
}

// Fills the step menu and the insert menu. Items are kept in members where ListMouseDown has to
// check or enable them before a menu opens.
void TStepsList::CreateMenus() {
    ui::TPopupMenu& steps = *Panel.ODBStepTeThemePopupMenu;
    ODBCurrentMnuItm = AddMenuItem(steps, "ODBCurrentMnuItm", "&Current", [this] { CurrentClick(); });
    ODBStepDeleteMnuItm = AddMenuItem(steps, "ODBStepDeleteMnuItm", "&Delete", [this] { StepDeleteClick(); });
    ODBRenameMnuItm = AddMenuItem(steps, "ODBRenameMnuItm", "&Rename", [this] { RenameClick(); });
    AddMenuItem(steps, "N5", "-");
    AddInsertMnuItm = AddMenuItem(steps, "AddInsertMnuItm", "&Add Insert...", [this] { AddInsertClick(); });
    AddStepMnuItm = AddMenuItem(steps, "AddStepMnuItm", "Add &Step...", [this] { AddStepClick(); });
    AddMenuItem(steps, "N6", "-");
    ODBMoveObjectsMnuItm =
        AddMenuItem(steps, "ODBMoveObjectsMnuItm", "&Move Objects", [this] { MoveObjectsClick(); });
    ui::TPopupMenu& inserts = *Panel.ODBInsertTeThemePopupMenu;
    ODBModifyMnuItm = AddMenuItem(inserts, "ODBModifyMnuItm", "&Modify...", [this] { ModifyInsertClick(); });
    ODBDeleteMnuItem = AddMenuItem(inserts, "ODBDeleteMnuItem", "&Delete", [this] { DeleteInsertClick(); });
    ODBExplodeMnuItm = AddMenuItem(inserts, "ODBExplodeMnuItm", "&Explode", [this] { ExplodeInsertClick(); });
}

// StepParentNode points into the list, so it is reset together with the nodes; otherwise a later
// level 2 row would be added to a node that is gone.
void TStepsList::ClearODBStepsTView() {
    List.ClearNodes();
    StepParentNode = nullptr;
    List.SetColumnCaption(0, kColumnCaption);
    Redraw();
}

void TStepsList::SetODBStepsTitle(const std::string& title) {
    List.SetColumnCaption(0, Lower(title));
}

// Levels 0 and 1 are top-level rows, with the level doubling as image index, and each becomes the
// parent of the level 2 rows that follow. A level 2 row without a parent and a row of any other
// level are dropped.
void TStepsList::InsertODBStepsTreeItem(const std::string& text, uint8_t level) {
    TdxTreeListNode* node = nullptr;
    if (level == 0 || level == 1) {
        node = StepParentNode = List.Add();
        node->ImageIndex = node->SelectedIndex = level;
    } else if (level == 2 && StepParentNode) {
        node = StepParentNode->AddChild();
    }
    if (node) node->SetStrings(0, Lower(text));
}

void TStepsList::Redraw() {
    List.Invalidate();
}

// Sorting comes after the engine's refresh so that it covers the new rows.
void TStepsList::RefreshStepsList() {
    if (Panel.RefreshEngineDocument() == 0) return;
    CAMApi::CAMAPI_ExecDocumentMethod_RefreshODBStepsTree(Panel.CachedEngineDocument);
    List.ApplySort();
}

void TStepsList::ShowStepsReport() {
    using namespace ui::packs;
    Panel.SelectTab(kTabSteps);
    // Forgets the parent of an earlier fill, so that new child rows cannot attach to it.
    StepParentNode = nullptr;
    List.SetOption(toShowRoot | toShowLines | toShowButtons | toAutoSort, true);
    List.BeginUpdate();
    RefreshStepsList();
    List.EndUpdate();
}

int32_t TStepsList::CurrentStep() const {
    return CAMApi::CAMAPI_QueryDocumentData_StepNumber(Panel.CachedEngineDocument);
}

// Used as an exclusive upper bound: the loops here run from step 1 to StepCount() - 1.
int32_t TStepsList::StepCount() const {
    return CAMApi::CAMAPI_QueryDocumentData_StepNameSize(Panel.CachedEngineDocument);
}

// An empty name marks an unused step number, which AddStepClick relies on.
std::string TStepsList::StepName(int32_t step) const {
    TTextBuffer name{};
    CAMApi::CAMAPI_QueryDocumentData_StepName(kRead, Panel.CachedEngineDocument, step, name.data());
    return TextOf(name);
}

void TStepsList::SetSelectedODBStepsItem() {
    if (Panel.RefreshEngineDocument() == 0) return;
    const int32_t current = CurrentStep();
    TdxTreeListNode* node = List.TopNode();
    for (int32_t step = 1; step < StepCount() && node; ++step, node = node->GetNextSibling()) {
        if (step == current) {
            List.SetFocusedNode(node);
            return;
        }
    }
}

// Looks a step up by the row's text. The result -1 means no document or no step of that name, and
// callers use it to tell insert rows from step rows.
int32_t TStepsList::FindStepOfNode(const TdxTreeListNode& node) {
    if (Panel.RefreshEngineDocument() == 0) return -1;
    TTextBuffer name{};
    win::CopyToBuffer(name.data(), name.size(), node.Text());
    return CAMApi::CAMAPI_ExecDocumentMethod_FindStep(Panel.CachedEngineDocument, name.data(), 0);
}

// Opens the step menu or the insert menu after a right press on a row's icon or label. The
// selection is stored and the items are set before the menu appears, because the item handlers
// work from that stored selection.
void TStepsList::ListMouseDown(ui::TMouseButton button, int32_t x, int32_t y) {
    using namespace ui::packs;
    if (button != ui::mbRight) return;
    const TdxTreeListHitInfo hit = List.GetHitInfo({x, y});
    if (!hit.Node || (hit.Part != htIcon && hit.Part != htLabel)) return;
    if (Panel.RefreshEngineDocument() == 0 || !List.FocusedNode()) return;
    TdxTreeListNode& node = *List.FocusedNode();
    if (const int32_t step = FindStepOfNode(node); step != -1) {
        Panel.SelectedStep = step;
        const bool current = step == CurrentStep();
        ODBCurrentMnuItm->SetChecked(current);
        ODBMoveObjectsMnuItm->SetEnabled(current);
        // A step that is current or nested in another cannot be deleted. StepDeleteClick repeats
        // both tests, since the Delete key reaches it without passing through this menu.
        ODBStepDeleteMnuItm->SetEnabled(!current && CAMApi::CAMAPI_ExecDocumentMethod_IsStepNested(
                                                        Panel.CachedEngineDocument, step) <= 0);
        List.SetPopupMenu(Panel.ODBStepTeThemePopupMenu);
        PopupAt(*Panel.ODBStepTeThemePopupMenu, List, x, y);
        return;
    }
    // A row that names no step is taken as an insert, and its parent row supplies the step. If
    // that fails too, no menu opens.
    TdxTreeListNode* parent = node.Parent();
    const int32_t step = parent ? FindStepOfNode(*parent) : -1;
    if (step == -1) return;
    Panel.SelectedStep = step;
    // The insert number stands in brackets in the row's text: "[3]" gives 3. The whole text
    // between them must be a number, so "3a" or an empty pair gives -1.
    const std::string number = TextBetween(node.Text(), "[", "]");
    int32_t insert = -1;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), insert);
    // A number that does not read leaves no insert chosen.
    Panel.SelectedInsert = error == std::errc() && end == number.data() + number.size() ? insert : -1;
    // Only Delete is greyed out for a step that is not current. Modify and Explode stay enabled,
    // and OnInsertOfCurrentStep refuses them with a message.
    ODBDeleteMnuItem->SetEnabled(step == CurrentStep());
    List.SetPopupMenu(Panel.ODBInsertTeThemePopupMenu);
    PopupAt(*Panel.ODBInsertTeThemePopupMenu, List, x, y);
}

// Makes the focused step current and zooms to it. The view is refreshed as well as the document
// because MakeCurrentAndZoom uses both cached handles.
void TStepsList::ListDblClick() {
    if (Panel.RefreshEngineDocument() == 0 || Panel.RefreshEngineView() == 0) return;
    TdxTreeListNode* focused = List.FocusedNode();
    if (!focused) return;
    const int32_t step = FindStepOfNode(*focused);
    if (step != -1) MakeCurrentAndZoom(step);
}

// Return acts like a double click. Delete has to store the focused step first, because
// StepDeleteClick works on Panel.SelectedStep and not on the focused row.
void TStepsList::ListKeyDown(ui::WORD key) {
    if (Panel.RefreshEngineDocument() == 0 || List.Count() == 0) return;
    TdxTreeListNode* focused = List.FocusedNode();
    if (!focused) return;
    if (key == win::VK_RETURN) {
        ListDblClick();
    } else if (key == win::VK_DELETE) {
        const int32_t step = FindStepOfNode(*focused);
        if (step <= 0) return;
        Panel.SelectedStep = step;
        StepDeleteClick();
    }
}

// The step is made current before the extents are asked for and the view zooms, so that both apply
// to the new step. Callers must have refreshed the cached document and view.
void TStepsList::MakeCurrentAndZoom(int32_t step) {
    CAMApi::CAMAPI_ExecDocumentMethod_AssignCurrentStep(Panel.CachedEngineDocument, step);
    CAMApi::CAMAPI_QueryDocumentData_GetLayerExtents(Panel.CachedEngineDocument);
    CAMApi::CAMAPI_ExecViewMethod_OnZoomAllNoMouseCenter(Panel.CachedEngineView);
}

// Besides testing for a chosen step, where -1 means none, this refreshes the cached document that
// the handlers use straight afterwards.
bool TStepsList::MenuReady() {
    return Panel.RefreshEngineDocument() != 0 && Panel.SelectedStep != -1;
}

void TStepsList::CurrentClick() {
    if (!MenuReady() || Panel.RefreshEngineView() == 0) return;
    MakeCurrentAndZoom(Panel.SelectedStep);
}

void TStepsList::StepDeleteClick() {
    if (!MenuReady()) return;
    if (Panel.SelectedStep == CurrentStep())
        ErrorBox("Cannot Delete Current Step!");
    else if (CAMApi::CAMAPI_ExecDocumentMethod_IsStepNested(Panel.CachedEngineDocument, Panel.SelectedStep) >
             0)
        ErrorBox("Cannot Delete a Nested Step!");
    else
        CAMApi::CAMAPI_ExecDocumentMethod_DeleteStep(Panel.CachedEngineDocument, Panel.SelectedStep);
}

// The buffer carries the present name into the dialog and the edited one back. Any result but 1
// leaves the step unchanged.
void TStepsList::RenameClick() {
    if (!MenuReady()) return;
    TTextBuffer name{};
    CAMApi::CAMAPI_QueryDocumentData_StepName(kRead, Panel.CachedEngineDocument, Panel.SelectedStep,
                                              name.data());
    char prompt[] = "Enter Step Name:";
    if (QuillonApi::QUILLON_RunEditAskBoxDialog(prompt, name.data(), kStepNameKind) != 1) return;
    CAMApi::CAMAPI_QueryDocumentData_StepName(kWrite, Panel.CachedEngineDocument, Panel.SelectedStep,
                                              name.data());
    ShowStepsReport();
}

// The step is made current first, so the insert is added to the step the user sees.
void TStepsList::AddInsertClick() {
    if (!MenuReady() || Panel.RefreshEngineView() == 0) return;
    MakeCurrentAndZoom(Panel.SelectedStep);
    CAMApi::CAMAPI_ExecDocumentMethod_OnAddInsert(Panel.CachedEngineDocument, Panel.SelectedStep);
}

// Trims the entered name, replaces inner blanks and stores it under the first unused step number,
// which then becomes current. Trimming comes first so that outer blanks do not turn into
// underscores: " top panel " becomes "top_panel".
void TStepsList::AddStepClick() {
    if (!MenuReady() || Panel.RefreshEngineView() == 0) return;
    TTextBuffer entered{};
    char prompt[] = "Enter New Step Name:";
    if (QuillonApi::QUILLON_RunEditAskBoxDialog(prompt, entered.data(), kStepNameKind) != 1) return;
    std::string name = TextOf(entered);
    const size_t first = name.find_first_not_of(' ');
    name = first == std::string::npos ? std::string()
                                      : name.substr(first, name.find_last_not_of(' ') - first + 1);
    name = BlanksToUnderscores(name);
    TTextBuffer buffer{};
    win::CopyToBuffer(buffer.data(), buffer.size(), name);
    // Any result but 0 means that the name is taken, and nothing is written.
    if (CAMApi::CAMAPI_QueryDocumentData_StringMatch(Panel.CachedEngineDocument, kStepNameMatch,
                                                     buffer.data()) != 0) {
        WarningBox("Step Already Exists.");
        return;
    }
    for (int32_t step = 1; step < StepCount(); ++step) {
        if (!StepName(step).empty()) continue;
        CAMApi::CAMAPI_QueryDocumentData_StepName(kWrite, Panel.CachedEngineDocument, step, buffer.data());
        MakeCurrentAndZoom(step);
        break;
    }
    RefreshStepsList();
}

// Needs only the view, not the stored selection; the menu enables this item only when the chosen
// step is the current one.
void TStepsList::MoveObjectsClick() {
    if (Panel.RefreshEngineView() != 0) CAMApi::CAMAPI_ExecViewMethod_OnStepModify(Panel.CachedEngineView);
}

// Shared frame of the three insert commands: it refuses with a message naming the step unless that
// step is current, runs the action, then refreshes the list and redraws.
template <class Action> void TStepsList::OnInsertOfCurrentStep(const char* refusal, Action action) {
    if (!MenuReady()) return;
    if (Panel.SelectedStep != CurrentStep()) {
        ErrorBox(std::string(refusal) + ":  " + StepName(Panel.SelectedStep) + " must be Current Step.");
        return;
    }
    // Rows number inserts from 1 while the engine counts from 0, so "[3]" is passed on as 2.
    action(Panel.SelectedInsert - 1);
    ShowStepsReport();
    CAMApi::CAMAPI_Redraw();
}

void TStepsList::ModifyInsertClick() {
    OnInsertOfCurrentStep("Modify Insert", [this](int32_t insert) {
        CAMApi::CAMAPI_ExecDocumentMethod_OnModifyInsert(Panel.CachedEngineDocument, Panel.SelectedStep,
                                                         insert);
    });
}

void TStepsList::DeleteInsertClick() {
    OnInsertOfCurrentStep("Delete Insert", [this](int32_t insert) {
        CAMApi::CAMAPI_ExecDocumentMethod_DeleteInsert(Panel.CachedEngineDocument, Panel.SelectedStep,
                                                       insert);
    });
}

void TStepsList::ExplodeInsertClick() {
    OnInsertOfCurrentStep("Explode Insert", [this](int32_t insert) {
        // Lives inside the action, so the wait cursor ends before the list is refreshed.
        THourglass hourglass;
        CAMApi::CAMAPI_ExecDocumentMethod_ExplodeInsertPanel(Panel.CachedEngineDocument, Panel.SelectedStep,
                                                             insert);
    });
}

} // namespace plotwise
