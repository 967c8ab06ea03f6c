/*
 * Fills the text dialog from the caller's values or from the settings file, keeps them up to date
 * while the user edits, and stores them on OK. Number fields are parsed into the values at each
 * valid change, whereas check boxes, justification, style and message are collected at the end.
 * The style label is more than display: it holds the active font's name, and the stored style is
 * taken from it. Loading has to come first, because the font kind is worked out from the loaded
 * style.
 */
#include "dialogs/editing/text/TextDlg.h"

#include "binding/CAMApi.h"
#include "camdata/QuillonUtils.h"
#include "camdata/SettingsFile.h"
#include "dialogs/core/NumberEditValidation.h"
#include "dialogs/editing/text/ShxFontChoice.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/FontDialog.h"
#include "platform/ui/MessageDialog.h"
#include "platform/win/Buffer.h"
#include "platform/win/FileSystem.h"
#include "platform/win/Paths.h"

#include <algorithm>
#include <fstream>

namespace dialogs {
namespace {

constexpr const char* kSection = "Text";
constexpr const char* kDefaultShxName = "Romans.shx";
constexpr const char* kDefaultTrueTypeName = "Courier New";
constexpr double kLowestQuality = 100;
constexpr int32_t kFontDialogSize = 8;
constexpr size_t kLineLimit = 255;

// The position in this list is the stored justification, three to a row: 0 is Top-Left, 4 is
// Middle-Center, 8 is Bottom-Right.
constexpr std::array<const char*, 9> kJustifyNames = {"Top-Left",    "Top-Center",    "Top-Right",
                                                      "Middle-Left", "Middle-Center", "Middle-Right",
                                                      "Bottom-Left", "Bottom-Center", "Bottom-Right"};

struct TLanguageCharset {
    const char* Language;
    int32_t Charset;
};
constexpr TLanguageCharset kLanguageCharsets[] = {
    {"English", 0},   {"Russian", 204}, {"Greek", 161},  {"East European", 238}, {"Baltic", 186},
    {"Chinese", 136}, {"Hebrew", 177},  {"Arabic", 178}, {"Thai", 222},
};

// The name has to match exactly, case included; a language not in the table gets 0, the same as
// English.
int32_t CharsetOfLanguage(const std::string& language) {
    for (const TLanguageCharset& l : kLanguageCharsets)
        if (language == l.Language) return l.Charset;
    return 0;
}

// One number field's settings key, the text used when the key is absent, and the kind of check its
// text must pass.
struct TNumberKey {
    const char* Key;
    const char* Default;
    int32_t Kind;
};
// In the order of the dialog's number fields: height, rotation, X scale, quality.
constexpr std::array<TNumberKey, 4> kNumberKeys = {{
    {"Height", "0.200", 1},
    {"Rotate", "0.000", 1},
    {"XScale", "1.000", 7},
    {"Quality", "5000", 8},
}};

std::string EditText(double value, int precision) {
    return FixedText(value, precision);
}

} // namespace

TTextDlg::TTextDlg(bool EditMode, TTextValues Values) : editMode(EditMode), values(std::move(Values)) {
    SetBorderStyle(ui::bsDialog);
    SetClientWidth(356);
    SetClientHeight(413);
    FontGrp->SetCaption(" Font ");
    StandardRadioBtn->SetCaption("Use &Standard");
    TrueTypeRadioBtn->SetCaption("Use &TrueType");
    SelectFontBtn->SetCaption("&Select...");
    OptionsGrp->SetCaption(" Options ");
    MirrorChckBox->SetCaption("&Mirror");
    ItalicChckBox->SetCaption("&Italic");
    JustifyLbl->SetCaption("Justify");
    HeightLbl->SetCaption("Height");
    RotateLbl->SetCaption("Rotate");
    XScaleLbl->SetCaption("X Scale");
    TrueTypeOptGrpBox->SetCaption(" TrueType Options ");
    BoldChckBox->SetCaption("&Bold");
    FillFontChckBox->SetCaption("&Fill Font");
    QualityLbl->SetCaption("Quality");
    MessageGrp->SetCaption(" Message ");
    MessageText->SetScrollBars(ui::ssBoth);
    ImportTextBtn->SetCaption("&Import Text...");
    OKBtn->SetCaption("OK");
    OKBtn->SetDefault(true);
    CancelBtn->SetCaption("Cancel");
    CancelBtn->SetCancel(true);
    JustifyCbx->SetStyle(ui::csDropDownList);

    StandardRadioBtn->OnClick = [this](ui::TObject*) { ShowFontKind(false); };
    TrueTypeRadioBtn->OnClick = [this](ui::TObject*) { ShowFontKind(true); };
    SelectFontBtn->OnClick = [this](ui::TObject*) { SelectFont(); };
    ImportTextBtn->OnClick = [this](ui::TObject*) { ImportText(); };
}

// The array follows the order of TNumberField, as do those in NumberValue and kNumberKeys; a new
// field has to take the same place in all of them.
ui::TCustomEdit* TTextDlg::NumberEdit(TNumberField Field) const {
    const std::array<ui::TCustomEdit*, kNumberFields> edits = {HeightEdt, RotateEdt, XScaleEdt, QualityEdt};
    return edits[Field];
}

// Returns a reference into the dialog's values, so callers assign through it.
double& TTextDlg::NumberValue(TNumberField Field) {
    const std::array<double*, kNumberFields> fields = {&values.Height, &values.Rotation, &values.XScale,
                                                       &values.Quality};
    return *fields[Field];
}

bool TTextDlg::SetState_AllControls() {
    charset = CharsetOfLanguage(SettingsFile().ReadString("PrefGeneral", "Language", "English"));
    for (const char* name : kJustifyNames) JustifyCbx->Items().Add(name);
    ShowValues();
    // The kind follows from the name alone and replaces what the caller passed: "Romans.shx" has a
    // dot and is SHX, "Courier New" has none and is TrueType.
    values.TrueType = values.Style.find('.') == std::string::npos ? 1 : 0;
    // The loaded style names the font of its own kind; the other kind starts from its default,
    // ready for a switch.
    shxName = values.TrueType ? kDefaultShxName : values.Style;
    trueTypeName = values.TrueType ? values.Style : kDefaultTrueTypeName;
    SetCaption(editMode ? "Edit Text" : "Draw Text");
    (values.TrueType ? TrueTypeRadioBtn : StandardRadioBtn)->SetChecked(true);
    // Called outright, so the enabled controls and the label are right whether or not setting the
    // radio button raises a click.
    ShowFontKind(values.TrueType != 0);
    MirrorChckBox->SetChecked(values.Mirror != 0);
    ItalicChckBox->SetChecked(values.Italic != 0);
    BoldChckBox->SetChecked(values.Bold != 0);
    FillFontChckBox->SetChecked(values.Fill != 0);
    // A justification the list does not have shows as its first item.
    JustifyCbx->SetItemIndex(
        values.Justify >= 0 && values.Justify < int32_t(kJustifyNames.size()) ? values.Justify : 0);
    noText = MessageText->Lines().Count() == 0;
    OKBtn->SetEnabled(!noText);
    // Checked from the first change the user makes.
    for (int field = 0; field < kNumberFields; ++field)
        NumberEdit(TNumberField(field))->OnChange = [this, field](ui::TObject*) {
            NumberChanged(TNumberField(field));
        };
    return true;
}

void TTextDlg::ShowValues() {
    if (editMode) {
        // Raised before it is shown, so a quality of 50 appears as 100.000.
        values.Quality = std::max(values.Quality, kLowestQuality);
        QualityEdt->SetText(EditText(values.Quality, 3));
        HeightEdt->SetText(EditText(values.Height, 3));
        // Only the display is shortened: a rotation of 12.34 shows as 12.3, and the value stays
        // 12.34 until the user changes the field.
        RotateEdt->SetText(EditText(values.Rotation, 1));
        XScaleEdt->SetText(EditText(values.XScale, 3));
        MessageText->SetText(values.Text);
    } else {
        for (int field = 0; field < kNumberFields; ++field) {
            const std::string text =
                SettingsFile().ReadString(kSection, kNumberKeys[field].Key, kNumberKeys[field].Default);
            // The stored text is shown unchanged and parsed separately, so the field keeps the
            // user's own way of writing the number.
            NumberEdit(TNumberField(field))->SetText(text);
            NumberValue(TNumberField(field)) = FloatFromText(text);
        }
        values.Quality = std::max(values.Quality, kLowestQuality);
        values.Style = SettingsFile().ReadString(kSection, "Style", kDefaultShxName);
        values.Bold = SettingsFile().ReadInteger(kSection, "Bold", 0);
        values.Fill = SettingsFile().ReadInteger(kSection, "Fill", 0);
        values.Italic = SettingsFile().ReadInteger(kSection, "Italic", 0);
        values.Mirror = SettingsFile().ReadInteger(kSection, "Mirror", 0);
        values.Justify = SettingsFile().ReadInteger(kSection, "Justify", 0);
        // A new text box holds one empty line.
        MessageText->Lines().Clear();
        MessageText->Lines().Add("");
    }
    StyleLbl->SetCaption(values.Style);
}

// Makes one font kind active: enables the TrueType options or greys them out, brings back the name
// remembered for that kind, and sets the memo's character set. SHX text uses character set 0
// whatever the language.
void TTextDlg::ShowFontKind(bool TrueType) {
    values.TrueType = TrueType ? 1 : 0;
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{TrueTypeOptGrpBox, BoldChckBox,
                                                                FillFontChckBox, QualityLbl, QualityEdt})
        c->SetEnabled(TrueType);
    StyleLbl->SetCaption(TrueType ? trueTypeName : shxName);
    MessageText->Font().SetCharset(TrueType ? charset : 0);
}

void TTextDlg::SelectFont() {
    // Only the font's name is taken from the dialog. The size of 8 merely gives it something to
    // start with, and a bold or italic picked there is ignored, as the check boxes decide those.
    if (TrueTypeRadioBtn->Checked()) {
        ui::TFontDialog dialog(nullptr);
        dialog.SetOptions(ui::FontOption(ui::fdTrueTypeOnly));
        dialog.Font().SetName(StyleLbl->Caption());
        dialog.Font().SetSize(kFontDialogSize);
        // Cancel leaves both the remembered name and the label alone.
        if (!dialog.Execute()) return;
        trueTypeName = dialog.Font().Name();
        StyleLbl->SetCaption(trueTypeName);
        return;
    }
    int32_t document = 0;
    CAMApi::CAMAPI_GetCurrentDocHandle(document);
    std::array<char, win::MAX_PATH> root{};
    CAMApi::CAMAPI_QueryDocumentData_GetRootDir(document, root.data());
    // The fonts' folder is named in full: the session's relative paths keep their meaning.
    if (const auto chosen =
            ChooseShxFont(std::string(win::BufferText(root.data(), root.size())) + "SHXFONT")) {
        // Remembered as well as shown, so the name survives a switch to TrueType and back.
        shxName = *chosen;
        StyleLbl->SetCaption(shxName);
    }
}

void TTextDlg::ImportText() {
    ui::TOpenDialog dialog(nullptr);
    dialog.SetFilter("Text File (*.txt)|*.txt|All Files(*.*)|*.*");
    dialog.SetDefaultExt("txt");
    if (!dialog.Execute()) return;
    // Opened in binary, so line ends arrive as they are in the file; the loop below accepts both
    // CR LF and LF.
    std::ifstream file(win::ResolvePath(dialog.FileName()), std::ios::binary);
    if (!file) {
        ui::MessageDlg("Error occurred when opening the file: " + dialog.FileName(), ui::mtError, {ui::mbOK},
                       0);
        return;
    }
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // The limit counts bytes: of a line of 300 the first 255 are kept and the rest is dropped,
        // not wrapped onto a new line.
        lines.push_back(line.substr(0, kLineLimit));
    }
    // Cleared only once the file has been read, so a cancelled dialog or a file that does not open
    // leaves the message untouched.
    MessageText->Lines().Clear();
    for (const std::string& line : lines) MessageText->Lines().Add(line);
}

// Checks the edited field, stores its number if it is good and sets the OK button from all the
// fields' flags. A bad text leaves the last good number in the values.
void TTextDlg::NumberChanged(TNumberField Field) {
    const std::string text = NumberEdit(Field)->Text();
    bool fieldInvalid = NumberTextInvalid(text, kNumberKeys[Field].Kind);
    // Only a text that passed the check is parsed. The 0 standing in for a bad one is never
    // stored.
    const double value = fieldInvalid ? 0 : FloatFromText(text);
    // A text of height 0 cannot be drawn: OK stays off until the height is mended.
    if (Field == kHeight && !fieldInvalid && value == 0) fieldInvalid = true;
    // Remembered per field, so mending one field does not enable OK while another is still wrong.
    invalid[Field] = fieldInvalid;
    if (!fieldInvalid) NumberValue(Field) = value;
    bool othersInvalid = noText;
    for (int other = 0; other < kNumberFields; ++other)
        if (other != Field && invalid[other]) othersInvalid = true;
    OKBtn->SetEnabled(!othersInvalid && !fieldInvalid);
}

// Gathers what no change handler has tracked; the four numbers are already in the values. The
// settings are written in edit mode too, so the next new text starts from the style of the one
// last edited.
bool TTextDlg::GetState_AllControls() {
    values.Justify = JustifyCbx->ItemIndex();
    values.TrueType = StandardRadioBtn->Checked() ? 0 : 1;
    values.Mirror = MirrorChckBox->Checked() ? 1 : 0;
    values.Italic = ItalicChckBox->Checked() ? 1 : 0;
    values.Bold = BoldChckBox->Checked() ? 1 : 0;
    values.Fill = FillFontChckBox->Checked() ? 1 : 0;
    // The label holds the name of the active kind, as ShowFontKind and SelectFont keep it so.
    values.Style = StyleLbl->Caption();
    values.Text = MessageText->Text();
    // The field's text is stored rather than the parsed number, so "0.2" is not rewritten as
    // "0.200".
    for (int field = 0; field < kNumberFields; ++field)
        SettingsFile().WriteString(kSection, kNumberKeys[field].Key, NumberEdit(TNumberField(field))->Text());
    // The font kind is not stored by itself; the next opening derives it from the dot in this
    // name.
    SettingsFile().WriteString(kSection, "Style", values.Style);
    SettingsFile().WriteInteger(kSection, "Bold", values.Bold);
    SettingsFile().WriteInteger(kSection, "Fill", values.Fill);
    SettingsFile().WriteInteger(kSection, "Italic", values.Italic);
    SettingsFile().WriteInteger(kSection, "Mirror", values.Mirror);
    SettingsFile().WriteInteger(kSection, "Justify", values.Justify);
    return true;
}

} // namespace dialogs
