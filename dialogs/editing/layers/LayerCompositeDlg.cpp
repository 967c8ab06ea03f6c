/*
 * Edits one composite: its name, its polarity and a grid of member layers. The caller sets Mode,
 * the offered names and the definition, runs the dialog and after OK reads the result with
 * GetDefinition, which builds it from the controls. Each edit of the name or a spread rechecks
 * whether the text could be read back and enables OK accordingly. Changing the polarity turns the
 * sense of every row over, with shownNegative remembering the polarity the senses stand for.
 */
#include "dialogs/editing/layers/LayerCompositeDlg.h"

#include "camdata/QuillonUtils.h"
#include "platform/ui/Component.h"
#include "platform/ui/MessageDialog.h"

#include <algorithm>

namespace dialogs {
namespace {

constexpr const char* kCaption = "Merge Composite";
constexpr const char* kNoName = "Composite layer does not have a name";
constexpr const char* kNoLayers = "No layers selected";
constexpr const char* kUnreadableName = "The name cannot hold \",\" or \"<MERGEDEF>\"";
constexpr const char* kUnreadableSpread = "The spread of row %d cannot hold \",\" or \"<MERGEDEF>\"";
constexpr const char* kConfirmCaption = "Confirm layer deletion";
constexpr const char* kConfirmText =
    "The following layers will be removed from the database. Do you want to continue?";

enum TColumn : int32_t { kNumberCol, kLayerCol, kSenseCol, kSpreadCol };

// Cuts blanks at both ends but leaves tabs; a text of blanks alone becomes empty.
std::string Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

} // namespace

TLayerCompositeDlg::TLayerCompositeDlg() {
    SetCaption(kCaption);
    SetBorderStyle(ui::bsDialog);
    SetClientWidth(376);
    SetClientHeight(363);
    NameLbl->SetCaption("New layer name:");
    PositiveRB->SetCaption("Positive polarity");
    NegativeRB->SetCaption("Negative polarity");
    PositiveRB->SetChecked(true);
    PositiveRB->OnClick = [this](ui::TObject*) { PolarityClick(); };
    NegativeRB->OnClick = [this](ui::TObject*) { PolarityClick(); };
    NameEdt->OnChange = [this](ui::TObject*) { UpdateOKButton(); };
    MembersGrid->SetColCount(4);
    // One row more than the members, for the headings in row 0; member rows therefore count from
    // 1.
    MembersGrid->SetRowCount(kMaxMemberRows + 1);
    MembersGrid->SetFixedRows(1);
    MembersGrid->SetFixedCols(1);
    MembersGrid->SetOptions(ui::packs::goEditing | ui::packs::goGridLines | ui::packs::goColSizing);
    MembersGrid->SetCells(kLayerCol, 0, "Layer");
    MembersGrid->SetCells(kSenseCol, 0, "Polarity");
    MembersGrid->SetCells(kSpreadCol, 0, "Spread");
    for (int32_t row = 1; row <= kMaxMemberRows; ++row)
        MembersGrid->SetCells(kNumberCol, row, std::to_string(row));
    // The layer and sense columns share one ComboItems list, so it is refilled each time a cell is
    // about to be edited. The spread column returns early and keeps the editor type the grid
    // passed in.
    MembersGrid->OnGetEditorType = [this](int32_t col, int32_t, ui::packs::TGridEditorType& editor) {
        if (col == kSpreadCol) return;
        editor = ui::packs::edComboList;
        MembersGrid->ComboItems = col == kLayerCol ? offeredNames : senses;
        MembersGrid->ComboDropDownOnEntry = true;
    };
    // The cell still holds its old text at this point, so the new value is passed along for the
    // check.
    MembersGrid->OnCellValidate = [this](int32_t col, int32_t row, std::string& value, bool&) {
        if (col == kSpreadCol) UpdateOKButton(row, value);
    };
    OKBtn->SetCaption("OK");
    OKBtn->SetDefault(true);
    OKBtn->OnClick = [this](ui::TObject*) { OKBtnClick(); };
    CancelBtn->SetCaption("Cancel");
    CancelBtn->SetCancel(true);
}

void TLayerCompositeDlg::SetLayerNames(std::string_view List) {
    if (List.empty()) return;
    // The list begins with an empty name so that a row can be cleared again by choosing it.
    // "L1,,L2" gives "", "L1" and "L2".
    offeredNames.assign(1, std::string());
    while (true) {
        const size_t comma = List.find(',');
        const std::string_view item = List.substr(0, comma);
        if (!item.empty()) offeredNames.emplace_back(item);
        if (comma == std::string_view::npos) break;
        List.remove_prefix(comma + 1);
    }
}

void TLayerCompositeDlg::SetDefinition(std::string_view Name, std::string_view Definition) {
    NameEdt->SetText(std::string(Name.substr(0, kShortTextLimit)));
    const TCompositeRecipe recipe = ReadCompositeDefinition(Definition);
    // Choosing the polarity from here must not turn the members over.
    settingDefinition = true;
    (recipe.Negative ? NegativeRB : PositiveRB)->SetChecked(true);
    // Must follow the polarity just shown; otherwise the next click on the same button would look
    // like a change and turn the senses over.
    shownNegative = recipe.Negative;
    settingDefinition = false;
    // All rows are emptied first, or a shorter definition would leave members of the previous one
    // below its own.
    for (int32_t row = 1; row <= kMaxMemberRows; ++row)
        for (int32_t col = kLayerCol; col <= kSpreadCol; ++col) MembersGrid->SetCells(col, row, {});
    for (size_t i = 0; i < recipe.Members.size(); ++i) {
        const int32_t row = int32_t(i) + 1;
        MembersGrid->SetCells(kLayerCol, row, recipe.Members[i].Layer);
        MembersGrid->SetCells(kSenseCol, row, recipe.Members[i].Sense);
        MembersGrid->SetCells(kSpreadCol, row, recipe.Members[i].Spread);
    }
    UpdateOKButton();
}

// Yields a member for every grid row, blank ones included; building and counting skip those
// without a layer.
TCompositeRecipe TLayerCompositeDlg::Recipe() const {
    TCompositeRecipe recipe;
    recipe.Negative = NegativeRB->Checked();
    for (int32_t row = 1; row <= kMaxMemberRows; ++row)
        recipe.Members.push_back({MembersGrid->Cells(kLayerCol, row), MembersGrid->Cells(kSenseCol, row),
                                  MembersGrid->Cells(kSpreadCol, row)});
    return recipe;
}

// Name and definition come from the same edit box, but MaxLength shortens Name alone.
int32_t TLayerCompositeDlg::GetDefinition(std::string& Name, size_t MaxLength,
                                          std::string& Definition) const {
    const TCompositeRecipe recipe = Recipe();
    Definition = BuildCompositeDefinition(NameEdt->Text(), recipe);
    Name = NameEdt->Text().substr(0, MaxLength);
    return CountCompositeMembers(recipe);
}

// A click on the polarity already chosen is no change and must not turn the senses over.
void TLayerCompositeDlg::PolarityClick() {
    if (settingDefinition || NegativeRB->Checked() == shownNegative) return;
    shownNegative = NegativeRB->Checked();
    TurnSensesOver();
}

// What the definition text could not read back, if anything. The grid hands in a spread being
// edited before its cell takes it.
std::string TLayerCompositeDlg::UnreadableText(int32_t editedRow, const std::string& editedSpread) const {
    // The name is checked first, and after it the rows from the top, so the first problem found is
    // the one reported.
    if (HoldsDefinitionSeparator(NameEdt->Text())) return kUnreadableName;
    for (int32_t row = 1; row <= kMaxMemberRows; ++row) {
        if (!HoldsDefinitionSeparator(row == editedRow ? editedSpread : MembersGrid->Cells(kSpreadCol, row)))
            continue;
        // Puts the row number in place of the two characters "%d".
        std::string reason = kUnreadableSpread;
        return reason.replace(reason.find("%d"), 2, std::to_string(row));
    }
    return {};
}

// With the default row 0 no member row counts as being edited, and every spread is read from the
// grid.
void TLayerCompositeDlg::UpdateOKButton(int32_t editedRow, const std::string& editedSpread) {
    const std::string reason = UnreadableText(editedRow, editedSpread);
    ReasonLbl->SetCaption(reason);
    OKBtn->SetEnabled(reason.empty());
}

// Whatever is not exactly "Dark" becomes "Dark", so empty senses are filled in too. On rows
// without a layer this does not reach the definition.
void TLayerCompositeDlg::TurnSensesOver() {
    for (int32_t row = 1; row <= kMaxMemberRows; ++row)
        MembersGrid->SetCells(kSenseCol, row,
                              MembersGrid->Cells(kSenseCol, row) == kDarkSense ? kClearSense : kDarkSense);
}

void TLayerCompositeDlg::OKBtnClick() {
    if (NameEdt->Text().empty()) {
        ui::MessageDlg(kNoName, ui::mtError, {ui::mbOK}, 0);
        return;
    }
    // Runs before the count because stripping can empty a cell, and a row without a layer is no
    // member.
    if (Mode != 1 && Mode != 2) StripPickListPrefixes();
    if (CountCompositeMembers(Recipe()) == 0) {
        ui::MessageDlg(kNoLayers, ui::mtError, {ui::mbOK}, 0);
        return;
    }
    if (Mode == 2 && !ConfirmRemoval()) return;
    // OKBtn has no modal result of its own, unlike CancelBtn, so the dialog accepts only when
    // every check above has passed.
    SetModalResult(ui::mrOk);
}

void TLayerCompositeDlg::StripPickListPrefixes() {
    for (int32_t row = 1; row <= kMaxMemberRows; ++row) {
        const std::string& layer = MembersGrid->Cells(kLayerCol, row);
        const size_t blank = layer.find(' ');
        // "L12: outline" has its blank at 4 and becomes "outline". A name without a blank, or with
        // its first blank as the last character, stays as it is.
        if (layer.empty() || blank == std::string::npos || blank + 1 == layer.size()) continue;
        MembersGrid->SetCells(kLayerCol, row, Trimmed(std::string_view(layer).substr(blank + 1)));
    }
}

// Only asks and removes nothing itself. Without a layer to list it answers true and shows no
// message.
bool TLayerCompositeDlg::ConfirmRemoval() {
    std::string listed;
    for (int32_t row = 1; row <= kMaxMemberRows; ++row) {
        const std::string& layer = MembersGrid->Cells(kLayerCol, row);
        // The capital "C" is matched exactly, while the comparison with the offered names ignores
        // letter case.
        if (layer.empty() || layer[0] != 'C') continue;
        const bool offered = std::any_of(offeredNames.begin(), offeredNames.end(),
                                         [&](const std::string& name) { return ui::SameText(name, layer); });
        if (offered) listed += "    " + layer + "\r";
    }
    if (listed.empty()) return true;
    return ui::MessageDlgCaption(std::string(kConfirmText) + "\r" + listed, kConfirmCaption,
                                 ui::mtConfirmation, {ui::mbYes, ui::mbNo}, 0) == ui::mrYes;
}

} // namespace dialogs
