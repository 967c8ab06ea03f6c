/*
 * Edits a film layout of width, height, images across and images down, and shows the resulting
 * cell size as the values change. Film is the state behind the controls: choosing a description
 * fills it and the four edits, and typing in an edit updates its one field; both ways end in
 * ShowCellSize. OK depends on the invalid flags kept for each edit. GetState_AllControls asks for
 * confirmation when the image is larger than the cell, then stores the descriptions, and
 * RunFilmWizardDialog hands the results to the caller.
 */
#include "dialogs/output/exportoptions/FilmWizardDlg.h"

#include "camdata/QuillonUtils.h"
#include "camdata/SettingsFile.h"
#include "dialogs/core/NumberEditValidation.h"
#include "platform/ui/MessageDialog.h"

#include <cmath>
#include <vector>

namespace dialogs {
namespace {

constexpr const char* kSection = "FilmWizNames";
constexpr int32_t kInchesKind = 4; // 1 to 65
constexpr const char* kSizeWarning = "Film Wizard Size Warning:\n\nIndividual Images are too Large for Film "
                                     "Wizard Chosen!\n\nDo you wish to Continue?";
// Offered only when the settings file yields no usable description; they are stored there with the
// next OK.
constexpr std::array kDefaultDescriptions = {"10x12x2x2", "11x14x2x2", "12x10x2x2", "14x11x2x2", "16x20x2x2",
                                             "20x16x2x2", "20x24x2x2", "24x18x2x1", "24x20x2x2", "28x22x2x2"};

std::string DescriptionKey(int32_t number) {
    return "FilmWiz" + std::to_string(number);
}

} // namespace

// Cuts the text at each "x" and reads every piece as a whole number. "10x12x2x2" gives width 10,
// height 12 and 2 by 2 images; "10x12x2" fails on the count and "10x12x0x2" on the zero.
std::optional<TFilmDescription> ReadFilmDescription(std::string_view Text) {
    std::vector<int32_t> numbers;
    for (size_t start = 0;;) {
        const size_t x = Text.find('x', start);
        int32_t number = 0;
        if (!TryIntegerFromText(Text.substr(start, x == std::string_view::npos ? x : x - start), number))
            return std::nullopt;
        numbers.push_back(number);
        if (x == std::string_view::npos) break;
        start = x + 1;
    }
    // The last two numbers become divisors in ShowCellSize, so zero must not pass here.
    if (numbers.size() != 4 || numbers[2] <= 0 || numbers[3] <= 0) return std::nullopt;
    return TFilmDescription{numbers[0], numbers[1], numbers[2], numbers[3]};
}

std::string FilmDescriptionText(const TFilmDescription& d) {
    return std::to_string(d.FilmWidth) + "x" + std::to_string(d.FilmHeight) + "x" + std::to_string(d.ArrayX) +
           "x" + std::to_string(d.ArrayY);
}

TFilmWizardDlg::TFilmWizardDlg(double ImageWidth, double ImageHeight, const TFilmLayerFlags& Negative,
                               const TFilmLayerFlags& Mirror)
    : NegativeFlags(Negative), MirrorFlags(Mirror), ImageWidth(ImageWidth), ImageHeight(ImageHeight) {
    SetCaption("Film Wizard");
    SetBorderStyle(ui::bsDialog);
    SetPosition(ui::poScreenCenter);
    SetClientWidth(313);
    SetClientHeight(313);
    DescriptionGrp->SetCaption("Film Description ");
    FilmDescriptionCbx->OnChange = [this](ui::TObject*) { FilmDescriptionCbxChange(); };
    SizeGrp->SetCaption(" Film &Size (Inches) ");
    ArrayGrp->SetCaption(" Array Number (#) ");
    CellGrp->SetCaption(" Individual Film Size ");
    for (ui::TLabel* label : {XSizeLbl, XArrLbl, XCellLbl}) label->SetCaption("X");
    for (ui::TLabel* label : {YSizeLbl, YArrLbl, YCellLbl}) label->SetCaption("Y");
    // The index is captured by value, so each edit's handler keeps its own number after the loop
    // has moved on.
    for (size_t edit = 0; edit < kFilmEditCount; ++edit)
        Edits()[edit]->OnChange = [this, edit](ui::TObject*) { FilmEditChange(edit); };
    AddDescriptBtn->SetCaption("&Add Description");
    AddDescriptBtn->SetEnabled(false);
    AddDescriptBtn->OnClick = [this](ui::TObject*) { AddDescriptBtnClick(); };
    NegMirrorBtn->SetCaption("&Neg./Mirror...");
    NegMirrorBtn->OnClick = [this](ui::TObject*) { NegMirrorBtnClick(); };
    OKBtn->SetCaption("OK");
    OKBtn->SetDefault(true);
    CancelBtn->SetCaption("Cancel");
    CancelBtn->SetCancel(true);
}

bool TFilmWizardDlg::SetState_AllControls() {
    // Keys run FilmWiz1, FilmWiz2 and so on without a stored count; the first empty entry ends the
    // list, and anything after a gap is not read.
    for (int32_t number = 1;; ++number) {
        const std::string text = SettingsFile().ReadString(kSection, DescriptionKey(number), "");
        if (text.empty()) break;
        // A stored description that gives no cell is passed over, not shown.
        if (ReadFilmDescription(text)) FilmDescriptionCbx->Items().Add(text);
    }
    if (FilmDescriptionCbx->Items().Count() == 0)
        for (const char* text : kDefaultDescriptions) FilmDescriptionCbx->Items().Add(text);
    FilmDescriptionCbx->SetItemIndex(0);
    // Called directly, so that Film, the edits and the cell size are filled without relying on
    // SetItemIndex to raise OnChange.
    FilmDescriptionCbxChange();
    return true;
}

// Gives the field of Film behind an edit. The order here must match Edits() and TFilmEdit, or a
// typed number would land in the wrong field.
int32_t& TFilmWizardDlg::FilmValue(size_t edit) {
    std::array<int32_t*, kFilmEditCount> values = {&Film.FilmWidth, &Film.FilmHeight, &Film.ArrayX,
                                                   &Film.ArrayY};
    return *values[edit];
}

void TFilmWizardDlg::ShowCellSize() {
    // The cast keeps the fraction: a film 11 wide with 2 images across gives 5.500, where integer
    // division would give 5. Both counts must be above zero.
    CellWidth = double(Film.FilmWidth) / Film.ArrayX;
    CellHeight = double(Film.FilmHeight) / Film.ArrayY;
    XFilmSizeLbl->SetCaption(FixedText(CellWidth, 3));
    YFilmSizeLbl->SetCaption(FixedText(CellHeight, 3));
}

void TFilmWizardDlg::FilmDescriptionCbxChange() {
    const std::optional<TFilmDescription> chosen = ReadFilmDescription(FilmDescriptionCbx->Text());
    // A text that cannot be read, such as one half typed, leaves the last film and its edits
    // standing.
    if (!chosen) return;
    Film = *chosen;
    // Keeps FilmEditChange out while the texts are replaced, so that the flags and OK are worked
    // out once, when all four texts are in place.
    settingTexts = true;
    for (size_t edit = 0; edit < kFilmEditCount; ++edit)
        Edits()[edit]->SetText(std::to_string(FilmValue(edit)));
    settingTexts = false;
    // The flags describe the texts now shown, whatever was typed before.
    for (size_t edit = 0; edit < kFilmEditCount; ++edit) invalid[edit] = EditTextInvalid(edit) ? 1 : 0;
    // kFilmEditCount is no edit's index, so nothing is left out and all four flags are looked at.
    OKBtn->SetEnabled(!AnyOtherInvalid(kFilmEditCount));
    ShowCellSize();
}

bool TFilmWizardDlg::EditTextInvalid(size_t edit) const {
    // The images across (down) cannot outnumber the film's inches across (down): the kind's
    // bound is lowered for this one check and put back at once.
    TNumberKindRange& range = NumberKindRanges()[kInchesKind];
    const TNumberKindRange kept = range;
    // On a film 10 inches wide, 10 images across are accepted and 11 are not. Film must therefore
    // hold the current width and height before this check runs.
    if (edit == kAcrossEdit) range.Maximum = Film.FilmWidth;
    if (edit == kDownEdit) range.Maximum = Film.FilmHeight;
    const bool textInvalid = NumberTextInvalid(Edits()[edit]->Text(), kInchesKind);
    range = kept;
    return textInvalid;
}

bool TFilmWizardDlg::AnyOtherInvalid(size_t edit) const {
    for (size_t other = 0; other < kFilmEditCount; ++other)
        if (other != edit && invalid[other]) return true;
    return false;
}

void TFilmWizardDlg::FilmEditChange(size_t edit) {
    // FilmDescriptionCbxChange does this work itself for texts it sets.
    if (settingTexts) return;
    invalid[edit] = EditTextInvalid(edit) ? 1 : 0;
    OKBtn->SetEnabled(!invalid[edit] && !AnyOtherInvalid(edit));
    if (invalid[edit]) {
        AddDescriptBtn->SetEnabled(false);
        return;
    }
    // A valid number is taken over even while another field is invalid, so that the values
    // handed back are always the ones shown.
    const auto number = int32_t(std::trunc(NumberEditValue(Edits()[edit]->Text())));
    // Compared before the assignment below, since afterwards the two would be equal. Retyping the
    // same number therefore does not offer a description to add.
    if (number != FilmValue(edit) && OKBtn->Enabled()) AddDescriptBtn->SetEnabled(true);
    FilmValue(edit) = number;
    ShowCellSize();
}

// Adds the current film to the list unless the same text is already there. The settings file is
// not touched until GetState_AllControls writes the whole list.
void TFilmWizardDlg::AddDescriptBtnClick() {
    const std::string text = FilmDescriptionText(Film);
    TXPListBoxStrings& items = FilmDescriptionCbx->Items();
    bool known = false;
    for (int32_t i = 0; i < items.Count() && !known; ++i) known = items.Strings(i) == text;
    if (!known) {
        items.Add(text);
        FilmDescriptionCbx->SetItemIndex(items.Count() - 1);
    }
    AddDescriptBtn->SetEnabled(false);
}

void TFilmWizardDlg::NegMirrorBtnClick() {
    // The answer can be ignored, because both arrays stay as they were unless that dialog ends
    // with OK.
    RunFilmWizNegMirrDialog(NegativeFlags, MirrorFlags);
}

bool TFilmWizardDlg::GetState_AllControls() {
    // One side being too small is enough for the warning. Any answer but Yes returns before the
    // settings file is written.
    if ((CellWidth < ImageWidth || CellHeight < ImageHeight) &&
        ui::MessageDlg(kSizeWarning, ui::mtWarning, {ui::mbYes, ui::mbNo}, 0) != ui::mrYes)
        return false;
    TXPListBoxStrings& items = FilmDescriptionCbx->Items();
    for (int32_t i = 0; i < items.Count(); ++i)
        SettingsFile().WriteString(kSection, DescriptionKey(i + 1), items.Strings(i));
    // Descriptions passed over when the list was read would otherwise follow the last one.
    const std::string next = DescriptionKey(items.Count() + 1);
    // One blank entry is enough, as reading stops there. With 12 stored and 2 passed over, the
    // remaining 10 go to FilmWiz1 to FilmWiz10, FilmWiz11 is blanked and FilmWiz12 is no longer
    // reached.
    if (!SettingsFile().ReadString(kSection, next, "").empty())
        SettingsFile().WriteString(kSection, next, "");
    return true;
}

bool RunFilmWizardDialog(double& ImageWidth, double& ImageHeight, TFilmLayerFlags& Negative,
                         TFilmLayerFlags& Mirror, TFilmDescription& Film) {
    auto dialog = CreateDorvelDialog<TFilmWizardDlg>(ImageWidth, ImageHeight, Negative, Mirror);
    if (!dialog->RunDialog()) return false;
    // ImageWidth and ImageHeight come in as the size of one image and go out as the size of one
    // cell.
    ImageWidth = dialog->CellWidth;
    ImageHeight = dialog->CellHeight;
    Negative = dialog->NegativeFlags;
    Mirror = dialog->MirrorFlags;
    Film = dialog->Film;
    return true;
}

} // namespace dialogs
