/*
 * Edits the aperture wizard's rule files, INI files in a folder of the library that describe how
 * lines of an aperture list are laid out. Picking a listed name loads its file into the controls.
 * Save parses the templates in the grid first, then either shows the messages on the errors page
 * or writes settings and parsed formats under the given name. The member lineFormat links loading
 * and saving: at 0 the templates in the grid are loaded and rewritten, at another value those in
 * the file stay as they are.
 */
#include "dialogs/output/apertures/AptWizardDlg.h"

#include "camdata/QuillonUtils.h"
#include "dialogs/core/LibraryFiles.h"
#include "dialogs/output/apertures/WizardRuleFiles.h"
#include "host/HostMessageForm.h"
#include "platform/ui/IniFiles.h"
#include "platform/win/AsciiCase.h"
#include "platform/win/FileSystem.h"

#include <array>

namespace dialogs {
namespace {

constexpr const char* kSection = kRuleSection;
// Grid rows 1 to 29 below the header, and likewise the highest number that loading looks for in
// the keys EDIT1 to EDIT29.
constexpr int32_t kLineFormats = 29;
constexpr win::COLORREF kGridColor = 16251903;
constexpr const char* kShapeKeyword = "\"MyShape\"";

// Item is what the box shows and Token what goes into the template. The bracketed letters of the
// item make up the token: "<I>nner <D>iameter" inserts "<ID>".
struct TTemplateToken {
    const char* Item;
    const char* Token;
};
// The position chosen in the box is used as the index into this table, so the box has to keep the
// items in this order.
constexpr std::array<TTemplateToken, 24> kTokens = {{
    {"<D>code", "<D>"},
    {"<A>perture", "<A>"},
    {"<W>idth", "<W>"},
    {"<H>eight", "<H>"},
    {"<I>nner <D>iameter", "<ID>"},
    {"<O>uter <D>iameter", "<OD>"},
    {"<DI>ameter", "<DI>"},
    {"<S>quare <S>ize", "<SS>"},
    {"<B>ase", "<B>"},
    {"<C>orner <R>adius", "<CR>"},
    {"<C>orner <W>idth", "<CW>"},
    {"<C>orners", "<C>"},
    {"<S>pokes <A>ngle", "<SA>"},
    {"<N>umber Of <S>pokes", "<NS>"},
    {"<S>pokes <W>idth", "<SW>"},
    {"<A>ir <G>ap", "<AG>"},
    {"<R>ing <W>idth", "<RW>"},
    {"<R>ing <G>ap", "<RG>"},
    {"<N>umber Of <R>ings", "<NR>"},
    {"<L>ine <L>ength", "<LL>"},
    {"<L>ine <W>idth", "<LW>"},
    {"<R>otation", "<R>"},
    {"<HO>le", "<HO>"},
    {"<S>tring", "<S>"},
}};

// An INI reader drops the blanks around a value and one pair of quotes around it, so a text
// with either, such as the template "D"<D> <DI> "MIL", is quoted once more to read back whole.
void WriteText(ui::TIniFile& rules, const std::string& key, std::string_view text) {
    // Two characters are the least that can form a pair. A text such as "D"<D> begins with a quote
    // but ends otherwise, so it is written unchanged.
    const bool quoted =
        text.size() >= 2 && text.front() == text.back() && (text.front() == '"' || text.front() == '\'');
    if (quoted || win::TrimBlanks(text) != text)
        rules.WriteString(kSection, key, '"' + std::string(text) + '"');
    else
        rules.WriteString(kSection, key, text);
}

// The parsed line formats, numbered from 1, and how many there are.
void StoreLineFormats(ui::TIniFile& rules, const std::vector<TLineFormatDecl>& formats) {
    for (size_t i = 0; i < formats.size(); ++i) {
        const std::string k = std::to_string(i + 1);
        const TLineFormatDecl& f = formats[i];
        WriteText(rules, "EDIT" + k, f.Template);
        rules.WriteInteger(kSection, "SHAPE" + k, f.ShapeIndex);
        WriteText(rules, "ENDSHAPE" + k, f.ShapeKeyword);
        WriteText(rules, "SEARCH" + k, f.ScanFormat);
        rules.WriteInteger(kSection, "SSVAL" + k, f.ValueCount);
    }
    rules.WriteInteger(kSection, "TotalShapes", int32_t(formats.size()));
}

} // namespace

// Sets up captions, grid and handlers. The wizard names, grid headings and tokens are filled in
// later by SetState_AllControls.
TAptWizardDlg::TAptWizardDlg() {
    SetCaption("Aperture Wizard");
    SetBorderStyle(ui::bsDialog);
    SetClientWidth(528);
    SetClientHeight(379);
    WizardNameLbl->SetCaption("Wizard name");
    WizardNameBox->SetStyle(ui::csDropDown);
    ExtensionLbl->SetCaption("Aperture file extn");
    MoveToLbl->SetCaption("Move to");
    StopAtLbl->SetCaption("Stop at");
    SkipAdditionalLbl->SetCaption("Skip extra lines");
    for (int32_t n = 0; n <= 10; ++n) SkipAdditionalBox->Items().Add(std::to_string(n));
    UnitsLbl->SetCaption("Units");
    // The rule file stores the position in this list, so the order is part of the file format: 0
    // is inch, 1 mils and 2 millimetres.
    for (const char* units : {"Inch", "MILS", "mm."}) UnitsBox->Items().Add(units);
    UnitsBox->SetStyle(ui::csDropDownList);
    ScaleLbl->SetCaption("Scale");
    MultipleCheckBox->SetCaption("Multiple definitions per line in");
    MultipleLbl->SetCaption("aperture data files");
    ShapeButton->SetCaption("Shape");
    ClearFormatsButton->SetCaption("Clear Formats");
    ErrorsLbl->SetCaption("The aperture wizard has errors:");
    dxErrorTranscript->SetReadOnly(true);
    SaveButton->SetCaption("Save");
    SaveButton->SetDefault(true);
    ExitButton->SetCaption("Close");
    ClearButton->SetCaption("Clear");

    using namespace ui::packs;
    TAdvStringGrid& g = *LineFormatGrid;
    g.SetColCount(kColumnCount);
    g.SetRowCount(kLineFormats + 1);
    g.SetFixedRows(1);
    g.SetFixedCols(1);
    g.SetOptions(goGridLines | goEditing);
    g.SetColor(kGridColor);
    // One width per column; a further column needs a further entry, as the loop runs to
    // kColumnCount.
    static constexpr int32_t widths[] = {24, 136, 319};
    for (int32_t col = 0; col < kColumnCount; ++col) g.SetColWidths(col, widths[col]);
    // The shape column offers a fixed list that opens on entry, and the other columns take plain
    // text.
    g.OnGetEditorType = [this](int32_t col, int32_t, TGridEditorType& editor) {
        editor = edNormal;
        if (col != kShapeCol) return;
        editor = edComboList;
        LineFormatGrid->ComboItems = LineFormatShapeNames();
        LineFormatGrid->ComboDropDownOnEntry = true;
    };

    WizardNameBox->OnChange = [this](ui::TObject*) { WizardNameBoxChange(); };
    AptWizParamsCbx->OnChange = [this](ui::TObject*) { InsertTemplateText(false); };
    ShapeButton->OnClick = [this](ui::TObject*) { InsertTemplateText(true); };
    ClearFormatsButton->OnClick = [this](ui::TObject*) { ClearFormats(); };
    // Besides emptying the controls this returns lineFormat to 0, so the next save writes the
    // grid's templates.
    ClearButton->OnClick = [this](ui::TObject*) {
        ClearFormats();
        ClearSettings();
        lineFormat = 0;
    };
    SaveButton->OnClick = [this](ui::TObject*) { SaveButtonClick(); };
}

TAptWizardDlg::~TAptWizardDlg() = default;

std::string TAptWizardDlg::RuleFileName(const std::string& Name) const {
    return LibraryFolder() + kRuleFolder + Name + kRuleExtension;
}

void TAptWizardDlg::ClearSettings() {
    for (ui::TControl* box :
         std::initializer_list<ui::TControl*>{ExtensionBox, MoveToBox, StopAtBox, ScaleBox})
        box->SetText("");
    WizardNameBox->SetText("");
    // The index and the text are reset separately, since the box can hold a text that is not in
    // its list.
    SkipAdditionalBox->SetItemIndex(-1);
    SkipAdditionalBox->SetText("");
    UnitsBox->SetItemIndex(-1);
    MultipleCheckBox->SetChecked(false);
}

void TAptWizardDlg::ClearFormats() {
    for (int32_t row = 0; row < LineFormatGrid->RowCount(); ++row) LineFormatGrid->ClearRow(row);
}

bool TAptWizardDlg::SetState_AllControls() {
    ClearSettings();
    lineFormat = 0;
    tePages->SetActivePage(SettingsPage);
    std::vector<std::string> names;
    ListRuleFiles(LibraryFolder(), kRuleMask, names);
    for (std::string& name : names) WizardNameBox->Items().Add(std::move(name));
    // The errors page stays hidden until a save finds something to report.
    ParseErrorsPage->SetTabVisible(false);
    LineFormatGrid->SetCells(kIdCol, 0, "ID");
    LineFormatGrid->SetCells(kShapeCol, 0, "Shape");
    LineFormatGrid->SetCells(kFormatCol, 0, "Line format");
    for (int32_t row = 1; row <= kLineFormats; ++row)
        LineFormatGrid->SetCells(kIdCol, row, std::to_string(row));
    for (const TTemplateToken& token : kTokens) AptWizParamsCbx->Items().Add(token.Item);
    AptWizParamsCbx->SetItemIndex(0);
    return true;
}

// Loads a rule file when the text is exactly the selected list entry. While a new name is being
// typed this returns early, so the settings on screen stay and can be saved under that name.
void TAptWizardDlg::WizardNameBoxChange() {
    const int32_t index = WizardNameBox->ItemIndex();
    if (index < 0 || index >= WizardNameBox->Items().Count() ||
        WizardNameBox->Text() != WizardNameBox->Items().Strings(index))
        return;
    ui::TIniFile rules(RuleFileName(WizardNameBox->Text()));
    ExtensionBox->SetText(rules.ReadString(kSection, "Extension", ""));
    MoveToBox->SetText(rules.ReadString(kSection, "MoveTo", ""));
    StopAtBox->SetText(rules.ReadString(kSection, "StopAt", ""));
    lineFormat = uint8_t(rules.ReadInteger(kSection, "LineFormat", 0));
    // A key missing from the file gives a default: inch here, and a scale of 1.0 below.
    UnitsBox->SetItemIndex(rules.ReadInteger(kSection, "Units", 0));
    MultipleCheckBox->SetChecked(rules.ReadInteger(kSection, "Multiple", 0) != 0);
    ScaleBox->SetText(rules.ReadString(kSection, "Scale", "1.0"));
    SkipAdditionalBox->SetText(std::to_string(rules.ReadInteger(kSection, "MoveToAdditional", 0)));
    // Only line format 0 has its templates edited in the grid; for another value the grid is not
    // touched.
    if (lineFormat != 0) return;
    // Rows without a stored template are skipped below, so the previous rule's rows have to be
    // emptied first.
    for (int32_t row = 1; row <= kLineFormats; ++row) {
        LineFormatGrid->SetCells(kShapeCol, row, "");
        LineFormatGrid->SetCells(kFormatCol, row, "");
    }
    const auto& shapes = LineFormatShapeNames();
    for (int32_t k = 1; k <= kLineFormats; ++k) {
        const std::string edit = rules.ReadString(kSection, "EDIT" + std::to_string(k), "");
        if (edit.empty()) continue;
        LineFormatGrid->SetCells(kFormatCol, k, edit);
        const int32_t shape = rules.ReadInteger(kSection, "SHAPE" + std::to_string(k), 0);
        // A shape number outside the list leaves the shape cell empty, but the template is still
        // shown.
        if (shape >= 0 && shape < int32_t(shapes.size()))
            LineFormatGrid->SetCells(kShapeCol, k, shapes[size_t(shape)]);
    }
}

// The cell editor keeps no caret of its own here, so the text goes behind what the cell holds.
void TAptWizardDlg::InsertTemplateText(bool ShapeKeyword) {
    ui::packs::TAdvStringGrid& g = *LineFormatGrid;
    if (g.Col() != kFormatCol) return;
    std::string text;
    if (ShapeKeyword) {
        text = kShapeKeyword;
    } else {
        const int32_t index = AptWizParamsCbx->ItemIndex();
        if (index < 0 || index >= int32_t(kTokens.size())) return;
        text = kTokens[size_t(index)].Token;
    }
    if (!g.Editing()) g.BeginEdit();
    // The grid may not have opened an editor, and without one there is no text to extend.
    if (!g.Editing()) return;
    g.SetEditText(g.EditText() + text);
    g.SetFocus();
}

// Checks the settings and parses every filled row, gathering all messages instead of stopping at
// the first. True means Formats holds one entry per filled row; on failure it is emptied, so no
// partial result reaches the file.
bool TAptWizardDlg::ParseLineFormats(std::vector<TLineFormatDecl>& Formats) {
    std::vector<std::string> messages;
    int32_t skip = 0;
    if (WizardNameBox->Text().empty()) messages.push_back("Filename missing");
    if (ExtensionBox->Text().empty()) messages.push_back("File extension type missing");
    if (!TryIntegerFromText(SkipAdditionalBox->Text(), skip))
        messages.push_back("+ skip additional lines not an integer");
    for (int32_t row = 1; row <= kLineFormats; ++row) {
        const std::string& format = LineFormatGrid->Cells(kFormatCol, row);
        if (format.empty()) continue;
        // One filled row is enough to make this a rule with templates of its own, which Save then
        // rewrites completely.
        lineFormat = 0;
        TLineFormatDecl decl;
        ParseLineFormat(row, LineFormatGrid->Cells(kShapeCol, row), format, decl, messages);
        // Once there is a message the save will fail, so further rows are parsed only for their
        // messages.
        if (messages.empty()) Formats.push_back(std::move(decl));
    }
    dxErrorTranscript->Lines().Clear();
    for (const std::string& message : messages) dxErrorTranscript->Lines().Add(message);
    if (messages.empty()) return true;
    Formats.clear();
    return false;
}

void TAptWizardDlg::SaveButtonClick() {
    std::vector<TLineFormatDecl> formats;
    if (!ParseLineFormats(formats)) {
        ParseErrorsPage->SetTabVisible(true);
        ParseErrorsPage->SetEnabled(true);
        tePages->SetActivePage(ParseErrorsPage);
        return;
    }
    // Moves off the errors page before its tab is hidden, so that a hidden page is not the active
    // one.
    if (tePages->ActivePage() == ParseErrorsPage) tePages->SetActivePage(SettingsPage);
    ParseErrorsPage->SetTabVisible(false);
    const std::string name = WizardNameBox->Text();
    const std::string file = RuleFileName(name);
    // Any answer but Yes ends here, before the file is opened for writing.
    if (win::FileExists(file) && host::HostMessageDlg(name + ".awr exists. Ok to overwrite?", "File exists",
                                                      ui::mtConfirmation, {ui::mbYes, ui::mbNo}) != ui::mrYes)
        return;
    ui::TIniFile rules(file);
    // The session spans all the writes below and is completed by Commit, which has to remain the
    // last step.
    ui::TIniFileEditSession store(rules);
    // Line formats of an earlier, longer save would read back after this one's; a format whose
    // line formats the wizard does not edit keeps them.
    if (lineFormat == 0) rules.EraseSection(kSection);
    WriteText(rules, "Extension", ExtensionBox->Text());
    WriteText(rules, "MoveTo", MoveToBox->Text());
    WriteText(rules, "StopAt", StopAtBox->Text());
    rules.WriteInteger(kSection, "LineFormat", lineFormat);
    // Without a chosen unit this writes -1, which loads again as no selection.
    rules.WriteInteger(kSection, "Units", UnitsBox->ItemIndex());
    rules.WriteInteger(kSection, "Multiple", MultipleCheckBox->Checked() ? 1 : 0);
    WriteText(rules, "Scale", ScaleBox->Text());
    // ParseLineFormats has already made sure that this text is an integer.
    rules.WriteInteger(kSection, "MoveToAdditional", IntegerFromText(SkipAdditionalBox->Text()));
    if (lineFormat == 0) StoreLineFormats(rules, formats);
    store.Commit();
}

int32_t RunApertureWizard() {
    auto dialog = CreateDorvelDialog<TAptWizardDlg>();
    return ExportResult(dialog->RunDialog());
}

} // namespace dialogs
