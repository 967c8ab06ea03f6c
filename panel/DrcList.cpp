/*
 * Shows the DRC errors as a tree of categories with their errors beneath, and turns clicks, keys
 * and the popup menu into engine zooms and fixes. Rows carry their meaning in their text alone:
 * the check number, the reference number and the fixed state are parsed back out of it. A fix
 * rebuilds the whole tree, so node pointers do not survive it and the row is looked up again by
 * text. Handlers call Ready before they use the engine document, except the right-click one, which
 * tests the cached document itself.
 */
#include "panel/DrcList.h"

#include "binding/CAMApi.h"
#include "panel/ListHelpers.h"
#include "panel/PLOTWISEPanel.h"
#include "platform/win/VirtualKeys.h"

#include <array>
#include <charconv>

namespace plotwise {

using ui::packs::TdxTreeListNode;

namespace {

constexpr const char* kColumnCaption = "Drc:";
constexpr const char* kFixCaption = "&Fix DRC Error...";
// Searched for anywhere in an error row's text; a row containing it counts as done.
constexpr const char* kFixed = "FIXED";
constexpr const char* kClearanceMark = "Min. Spacing:";

// Index = the engine's check number; the empty entries never match.
constexpr std::array<const char*, 21> kDrcCheckNames = {"Annular Ring: Drill->Pad",
                                                        "Annular Ring: Drill->Mask",
                                                        "Annular Ring: Pad->Mask",
                                                        "Min. Spacing: Pad->Pad",
                                                        "Min. Spacing: Pad->Trace",
                                                        "Min. Spacing: Trace->Trace",
                                                        "Minimum Pad",
                                                        "Minimum Trace",
                                                        "",
                                                        "",
                                                        "",
                                                        "Solder Bridging",
                                                        "Part->Part Spacing",
                                                        "Power/Ground Short",
                                                        "Non Functional Pad",
                                                        "Silkscreen over Soldermask",
                                                        "Drill: Multiple Hits",
                                                        "Drill: Touching Holes",
                                                        "Starved Thermals",
                                                        "Net Shorts",
                                                        "Net Antennas"};

// The other checks the panel cannot fix, in the order they are tested.
constexpr std::array<const char*, 6> kUnfixableNames = {"Drill: Touching Holes", "Power/Ground Short",
                                                        "Part->Part Spacing",    "Starved Thermals",
                                                        "Solder Bridging",       "Net Antennas"};

bool Contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

// Cuts at the first parenthesis, or keeps the whole text when there is none. The blank before the
// parenthesis stays: "Minimum Pad (3)" gives "Minimum Pad " with it. Names are therefore compared
// only with other results of this function.
std::string CategoryName(const std::string& text) {
    return text.substr(0, text.find('('));
}

// "Pad->Trace" of "Min. Spacing: Pad->Trace (4)": after the last ":" and a blank, up to a
// blank before the first "(".
std::string ClearanceKind(const std::string& text) {
    // In "Min. Spacing: Pad->Trace (4)" the colon is at 12 and the parenthesis at 25, so the range
    // runs from 14 to 24 and yields the 10 characters of "Pad->Trace".
    const size_t colon = text.rfind(':');
    const size_t open = text.find('(');
    const size_t from = colon == std::string::npos ? 0 : colon + 2;
    const size_t to = open == std::string::npos ? text.size() : (open > 0 ? open - 1 : 0);
    // The test also covers a text that ends in its colon, where from lies past the end and substr
    // would throw, and keeps the unsigned difference from wrapping.
    return to > from ? text.substr(from, to - from) : std::string();
}

const char* UnfixableName(const std::string& text) {
    for (const char* name : kUnfixableNames)
        if (Contains(text, name)) return name;
    return nullptr;
}

// Spacing checks are recognised by their common mark, the others by name; a category that matches
// neither counts as fixable.
bool CannotFix(const std::string& category) {
    return Contains(category, kClearanceMark) || UnfixableName(category);
}

// True for a category without children, which leaves its fix-all item disabled.
bool AllChildrenFixed(const TdxTreeListNode& category) {
    for (int32_t i = 0; i < category.Count(); ++i)
        if (!Contains(category.Items(i)->Text(), kFixed)) return false;
    return true;
}

} // namespace

int32_t DrcCheckIndex(const std::string& text) {
    // Empty names are skipped because a search for an empty string succeeds in every text. The
    // first match wins: "Min. Spacing: Pad->Trace (4)" gives 4, its place in the table and not the
    // number in parentheses.
    for (size_t i = 0; i < kDrcCheckNames.size(); ++i)
        if (*kDrcCheckNames[i] && Contains(text, kDrcCheckNames[i])) return static_cast<int32_t>(i);
    return -1;
}

// "Ref(12)" gives 12. The digits are taken between the first "(" and the first ")" of the text,
// wherever "Ref(" itself stands.
std::optional<int32_t> DrcRefOfText(const std::string& text) {
    if (!Contains(text, "Ref(")) return std::nullopt;
    const size_t open = text.find('(');
    const size_t close = text.find(')');
    if (close == std::string::npos || close <= open) return std::nullopt;
    int32_t number = 0;
    const char* first = text.data() + open + 1;
    const char* last = text.data() + close;
    const auto [end, error] = std::from_chars(first, last, number);
    // The whole span must be a number: "Ref(12a)" stops before the end and "Ref()" has no digits,
    // so both give no reference.
    if (error != std::errc() || end != last) return std::nullopt;
    return number;
}

// A node with a parent is a single error and is judged by its parent's text; a node without one is
// a category and offers to fix all its errors. The spacing mark is tested before the other names,
// so it decides the caption.
TDrcFixItem DrcFixItemFor(const TdxTreeListNode& node) {
    if (const TdxTreeListNode* category = node.Parent()) {
        const std::string& parent = category->Strings(0);
        TDrcFixItem item{kFixCaption, true};
        if (Contains(parent, kClearanceMark))
            item.Caption = "&Cannot Fix - " + ClearanceKind(parent) + " Clearance Error...";
        else if (const char* name = UnfixableName(parent))
            item.Caption = std::string("&Cannot Fix - ") + name + " Error...";
        // The caption depends on the category alone; an error already fixed keeps the normal
        // caption and is just disabled.
        item.Enabled = !Contains(node.Text(), kFixed) && !CannotFix(parent);
        return item;
    }
    const std::string& text = node.Strings(0);
    TDrcFixItem item;
    if (Contains(text, kClearanceMark))
        item.Caption = "&Cannot Fix - " + ClearanceKind(text) + " Clearance Errors...";
    else if (const char* name = UnfixableName(text))
        item.Caption = std::string("&Cannot Fix - ") + name + " Errors...";
    else
        item.Caption = "&Fix All - " + CategoryName(text) + " Errors...";
    item.Enabled = !AllChildrenFixed(node) && !CannotFix(text);
    return item;
}

// The panel's list and popup menu must exist before this runs. The handlers installed below
// capture this, so the object has to stay in place for as long as the list and the menu item can
// fire them.
TDrcList::TDrcList(TPLOTWISEPanel& panel) : Panel(panel), List(*panel.dxDrcTList) {
    using namespace ui::packs;
    SetUpList(List, "DRC Errors", {{kColumnCaption, 264}},
              toColumnSizing | toAutoWidth | toIncSearch | toShowLines);
    FixDRCErrorMnuItm =
        Panel.DrcTVTeThemePopupMenu->AddItem(kFixCaption, [this](ui::TObject*) { FixDRCErrorMnuClick(); });
    FixDRCErrorMnuItm->SetName("FixDRCErrorMnuItm");
    FixDRCErrorMnuItm->SetShortCut(ui::TShortCut(win::VK_INSERT));
    List.OnCollapsing = List.OnExpanding = [](TdxTreeListNode* node, bool& allow) {
        if (node->Level() == 1) allow = false;
    };
    OpenMenusOnPress(List);
    List.OnClick = [this](ui::TObject*) { ListClick(); };
    List.OnKeyDown = [this](ui::TObject*, ui::WORD& key, ui::TShiftState) { ListKeyDown(key); };
    List.OnKeyUp = [this](ui::TObject*, ui::WORD& key, ui::TShiftState) { ListKeyUp(key); };
    List.OnMouseDown = [this](ui::TObject*, ui::TMouseButton button, ui::TShiftState, int32_t x, int32_t y) {
        ListMouseDown(button, x, y);
    };
}

void TDrcList::RemoveAllNodes() {
    List.ClearNodes();
    // ClearNodes destroys the node this pointed to; left in place, the next level 2 row would be
    // added to a dead category.
    DrcParentNode = nullptr;
}

void TDrcList::ClearDrcTView() {
    RemoveAllNodes();
    List.SetColumnCaption(0, kColumnCaption);
    Redraw();
}

void TDrcList::SetDrcTitle(const std::string& title) {
    List.SetColumnCaption(0, title);
}

// Rows must come in order: level 0 opens a category and level 2 adds an error to the latest one.
// Other levels, and a level 2 row before any category, are dropped.
void TDrcList::InsertDrcTreeItem(const std::string& text, uint8_t level) {
    TdxTreeListNode* node = nullptr;
    if (level == 0) {
        node = DrcParentNode = List.Add();
    } else if (level == 2 && DrcParentNode) {
        node = DrcParentNode->AddChild();
    }
    if (!node) return;
    node->SetStrings(0, text);
    node->ImageIndex = 0;
    node->SelectedIndex = 1;
}

void TDrcList::Redraw() {
    List.Invalidate();
}

void TDrcList::RefreshDrcTree() {
    // Without a document the tree is left as it is, not cleared.
    if (Panel.RefreshEngineDocument() == 0) return;
    ClearDrcTView();
    List.BeginUpdate();
    CAMApi::CAMAPI_ExecDocumentMethod_RefreshDrcTree(Panel.CachedEngineDocument);
    List.EndUpdate();
}

// Takes CachedEngineDocument as it stands, so a caller that needs it current refreshes it first,
// as FixDRCErrorMnuClick does through Ready.
void TDrcList::ShowDrcReport() {
    using namespace ui::packs;
    Panel.SelectTab(kTabDrc);
    ClearDrcTView();
    List.SetOption(toShowRoot | toShowButtons, false);
    List.SetOption(toShowLines, true);
    // Keeps the rows in the order they are inserted.
    List.SetOption(toAutoSort, false);
    List.BeginUpdate();
    CAMApi::CAMAPI_ExecDocumentMethod_SetDrcErrorReport(Panel.CachedEngineDocument);
    List.EndUpdate();
}

// More than a test: each call runs RefreshEngineDocument, and does so before the list is looked
// at.
bool TDrcList::Ready() {
    return Panel.RefreshEngineDocument() != 0 && List.Count() > 0;
}

void TDrcList::ZoomTo(const TdxTreeListNode* node) {
    // Puts the default caption back even when there is no node, replacing a title set by
    // SetDrcTitle.
    List.SetColumnCaption(0, kColumnCaption);
    if (!node) return;
    // Rows without a readable reference, such as plain category captions, do not zoom.
    if (const auto number = DrcRefOfText(node->Text())) CAMApi::CAMAPI_ZoomDrc(*number);
}

void TDrcList::ListClick() {
    if (Ready()) ZoomTo(List.FocusedNode());
}

// Works out the row the arrow key is about to reach and zooms there while the focus is still on
// the old one. The key is passed by value, so the list still gets it and moves the focus itself.
void TDrcList::ListKeyDown(ui::WORD key) {
    if (!Ready() || (key != win::VK_UP && key != win::VK_DOWN)) return;
    TdxTreeListNode* focused = List.FocusedNode();
    if (!focused) return;
    TdxTreeListNode* target = nullptr;
    if (key == win::VK_UP) {
        target = focused->GetPrevSibling();
        // The row above a category is the last error of the previous category when that one is
        // open.
        if (target && target->HasChildren() && target->Expanded()) target = target->GetLastChild();
    } else if (!focused->HasChildren()) {
        // Null on the last error of a category, so nothing zooms here; ListKeyUp then zooms to
        // whichever row has the focus.
        target = focused->GetNextSibling();
    } else {
        // A closed category targets itself.
        target = focused->Expanded() ? focused->GetFirstChild() : focused;
    }
    if (target) ZoomTo(target);
}

void TDrcList::ListKeyUp(ui::WORD key) {
    if (IsFocusMovingKey(key) && Ready()) ZoomTo(List.FocusedNode());
}

// The menu describes the focused row; x and y only place the popup. Caption and state are set just
// before it opens, because the single menu item serves both categories and errors.
void TDrcList::ListMouseDown(ui::TMouseButton button, int32_t x, int32_t y) {
    if (button != ui::mbRight || Panel.CachedEngineDocument == 0 || List.Count() == 0) return;
    const TdxTreeListNode* focused = List.FocusedNode();
    if (!focused) return;
    const TDrcFixItem item = DrcFixItemFor(*focused);
    FixDRCErrorMnuItm->SetCaption(item.Caption);
    FixDRCErrorMnuItm->SetEnabled(item.Enabled);
    PopupAt(*Panel.DrcTVTeThemePopupMenu, List, x, y);
}

// Looks at top-level rows only. CategoryName drops the part in parentheses, so a category is found
// again even if that part changed in the rebuild.
TdxTreeListNode* TDrcList::FindCategory(const std::string& name) const {
    for (int32_t i = 0; i < List.Count(); ++i)
        if (CategoryName(List.Items(i)->Text()) == name) return List.Items(i);
    return nullptr;
}

void TDrcList::SelectAndShow(TdxTreeListNode* node) {
    // Accepts null so that a failed FindCategory can be passed straight in.
    if (!node) return;
    node->SetSelected(true);
    node->MakeVisible();
}

// Reached from the menu and from the Insert shortcut, so it checks the document and the focus
// itself.
void TDrcList::FixDRCErrorMnuClick() {
    if (!Ready()) return;
    TdxTreeListNode* focused = List.FocusedNode();
    if (!focused) return;
    // A copy, because ShowDrcReport clears the tree and the focused node with it.
    const std::string text = focused->Text();
    TdxTreeListNode* category = focused->Parent();
    if (!category) {
        CAMApi::CAMAPI_DRCChecks_FixAll(Panel.CachedEngineDocument, DrcCheckIndex(text));
        ShowDrcReport();
        SelectAndShow(FindCategory(CategoryName(text)));
        return;
    }
    const auto number = DrcRefOfText(text);
    // An error row without a reference cannot be named to the engine, so nothing is fixed and the
    // tree is not rebuilt.
    if (!number) return;
    // The check is identified by the category's text, copied before the rebuild for the same
    // reason as the row's.
    const std::string categoryText = category->Text();
    CAMApi::CAMAPI_DRCChecks_FixOneItem(Panel.CachedEngineDocument, DrcCheckIndex(categoryText), *number);
    ShowDrcReport();
    if (TdxTreeListNode* found = FindCategory(CategoryName(categoryText))) {
        for (int32_t i = 0; i < found->Count(); ++i) {
            // Containment, not equality: a row "Ref(12)" is still found once its text has become
            // "Ref(12) FIXED". The closing parenthesis keeps "Ref(1)" from matching "Ref(12)".
            if (Contains(found->Items(i)->Text(), text)) {
                SelectAndShow(found->Items(i));
                break;
            }
        }
    }
    // Uses the number saved before the rebuild, so the zoom happens even when the row was not
    // found again.
    CAMApi::CAMAPI_ZoomDrc(*number);
}

} // namespace plotwise
