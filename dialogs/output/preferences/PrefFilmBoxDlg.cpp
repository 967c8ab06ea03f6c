/*
 * Edits named film boxes, each stored as one comma-separated text under a numbered key. Opening
 * fills the name list and shows the current box; choosing or typing a name selects the key that OK
 * will write. The four number edits share one index order with kKinds, invalid and userChanged,
 * and the OK button depends on those flags and on a name being present. Texts set by the dialog
 * itself bypass the change handler, so their flags are computed in SetEditText and the button is
 * refreshed by its callers.
 */
#include "dialogs/output/preferences/PrefFilmBoxDlg.h"

#include "binding/CAMApi.h"
#include "camdata/QuillonUtils.h"
#include "camdata/SettingsFile.h"
#include "dialogs/core/NumberEditValidation.h"
#include "dialogs/core/library/NumberEditFields.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace dialogs {
namespace {

constexpr const char* kSection = "BoxNames";
constexpr const char* kStartUpKey = "StartUp";
constexpr const char* kStartUpWrittenKey = "StartUP";
constexpr const char* kCurrentKey = "Current";
constexpr int32_t kSizeKind = 4;   // 1 to 65 inches
constexpr int32_t kCornerKind = 5; // -65 to 65 inches
// In the order of Edits(): width, height, X, Y. The same index picks the edit, its kind and its
// flags, so the orders must change together.
constexpr std::array<int32_t, 4> kKinds = {kSizeKind, kSizeKind, kCornerKind, kCornerKind};
constexpr int32_t kDirectionSet = 0;

std::string BoxKey(int32_t number) {
    return "BoxName" + std::to_string(number);
}

std::string ThreeDecimals(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

std::string BoxValue(const std::string& key) {
    return SettingsFile().ReadString(kSection, key, "");
}

} // namespace

// A value without a comma is taken whole as the name, and an empty value gives an empty name,
// which the callers treat as the end of the list. "12,8,0.5,-1,Panel" gives "Panel".
std::string FilmBoxName(std::string_view Value) {
    const size_t comma = Value.rfind(',');
    return std::string(comma == std::string_view::npos ? Value : Value.substr(comma + 1));
}

TFilmBoxTexts ReadFilmBox(std::string_view Value) {
    // Up to four fields, each one ended by a ","; a field missing reads as no number.
    std::array<double, 4> fields{};
    // "12,8,0.5,-1,Panel" gives 12.000, 8.000, 0.500 and -1.000. In "12,8" the 8 has no comma
    // after it, so it is not read; the height stays 0 and is then raised to 1.000.
    for (double& field : fields) {
        const size_t comma = Value.find(',');
        if (comma == std::string_view::npos) break;
        field = FloatFromText(Value.substr(0, comma));
        Value.remove_prefix(comma + 1);
    }
    return {ThreeDecimals(std::max(fields[0], 1.0)), ThreeDecimals(std::max(fields[1], 1.0)),
            ThreeDecimals(fields[2]), ThreeDecimals(fields[3])};
}

// 1.2349 becomes 1234900, then 1234.9, then 1234: digits past the thousandth are dropped, not
// rounded.
int32_t ThousandthsOfInch(double Inches) {
    // Rounded to millionths first, so that the binary form of a typed 2.3 does not cut to 2299.
    return int32_t(std::trunc(std::nearbyint(Inches * 1e6) / 1000));
}

TPrefFilmBoxDlg::TPrefFilmBoxDlg() {
    SetCaption("Preferences - Film Box");
    SetBorderStyle(ui::bsDialog);
    SetPosition(ui::poScreenCenter);
    SetClientWidth(289);
    SetClientHeight(273);
    NameGrp->SetCaption("Box Name ");
    BoxNameCbx->SetStyle(ui::csDropDown);
    BoxNameCbx->SetDropDownCount(8);
    BoxNameCbx->OnChange = [this](ui::TObject*) { BoxNameCbxChange(); };
    SizeGrp->SetCaption(" Box &Size (Inch) ");
    CornerGrp->SetCaption(" Lower Left &Corner (Inch) ");
    for (ui::TLabel* label : {WidthLbl, XPosLbl}) label->SetCaption("X");
    for (ui::TLabel* label : {HeightLbl, YPosLbl}) label->SetCaption("Y");
    // The handlers capture the index by value, since they run long after this loop has ended.
    for (size_t index = 0; index < Edits().size(); ++index) {
        Edits()[index]->OnChange = [this, index](ui::TObject*) { EditChange(index); };
        Edits()[index]->OnExit = [this, index](ui::TObject*) { EditExit(index); };
    }
    StartUpChckBox->SetCaption("&Display Box At Start Up");
    OKBtn->SetCaption("OK");
    OKBtn->SetDefault(true);
    CancelBtn->SetCaption("Cancel");
    CancelBtn->SetCancel(true);
}

// Searches from "BoxName1" up to the first empty name. The comparison is exact, and of two boxes
// with the same name the lower number wins.
std::string TPrefFilmBoxDlg::KeyOfName(const std::string& Name) {
    for (int32_t number = 1;; ++number) {
        const std::string key = BoxKey(number);
        const std::string name = FilmBoxName(BoxValue(key));
        if (name.empty()) return "";
        if (name == Name) return key;
    }
}

bool TPrefFilmBoxDlg::SetState_AllControls() {
    StartUp = SettingsFile().ReadInteger(kSection, kStartUpKey, 0);
    StartUpChckBox->SetChecked(StartUp != 0);
    // A current key that names no stored box opens as an empty list does: nothing chosen yet.
    const std::string current = SettingsFile().ReadString(kSection, kCurrentKey, "");
    int32_t currentItem = -1;
    for (int32_t number = 1;; ++number) {
        const std::string name = FilmBoxName(BoxValue(BoxKey(number)));
        if (name.empty()) break;
        // The count is taken before the name is added, so it equals the index the new item is
        // about to get.
        if (ui::SameText(BoxKey(number), current)) currentItem = BoxNameCbx->Items().Count();
        BoxNameCbx->Items().Add(name);
    }
    if (currentItem >= 0) {
        CurrentKey = current;
        BoxNameCbx->SetItemIndex(currentItem);
        ShowBox(CurrentKey);
        return true;
    }
    if (BoxNameCbx->Text().empty()) OKBtn->SetEnabled(false);
    // Blank edits count as invalid from the start. Otherwise typing a name and one number could
    // enable OK while the other edits are still empty.
    for (size_t index = 0; index < Edits().size(); ++index)
        if (Edits()[index]->Text().empty()) invalid[index] = 1;
    return true;
}

void TPrefFilmBoxDlg::SetEditText(size_t index, const std::string& text) {
    // SetText may call EditChange, which would mark the text as the user's own. The flag makes
    // that handler return at once.
    settingTexts = true;
    Edits()[index]->SetText(text);
    settingTexts = false;
    // The flag describes the text shown, also when the dialog put it there.
    invalid[index] = NumberTextInvalid(text, kKinds[index]) ? 1 : 0;
}

void TPrefFilmBoxDlg::ShowBox(const std::string& Key) {
    const TFilmBoxTexts box = ReadFilmBox(BoxValue(Key));
    SetEditText(0, box.Width);
    SetEditText(1, box.Height);
    SetEditText(2, box.X);
    SetEditText(3, box.Y);
    // Edits().size() matches no edit, so here no edit is left out and all four flags count. They
    // are up to date because SetEditText has just set them.
    OKBtn->SetEnabled(!BoxNameCbx->Text().empty() && !AnyOtherInvalid(Edits().size()));
}

// A stored name loads its box over the numbers shown. A new name leaves the numbers alone, so they
// become the starting values of the new box.
void TPrefFilmBoxDlg::BoxNameCbxChange() {
    const std::string text = BoxNameCbx->Text();
    if (text.empty()) {
        OKBtn->SetEnabled(false);
        return;
    }
    OKBtn->SetEnabled(!AnyOtherInvalid(Edits().size()));
    const std::string key = KeyOfName(text);
    if (!key.empty()) {
        CurrentKey = key;
        ShowBox(CurrentKey);
    } else {
        // The list was filled from consecutive keys starting at 1, so the next number is free:
        // with two boxes listed, the new one goes to "BoxName3".
        CurrentKey = BoxKey(BoxNameCbx->Items().Count() + 1);
    }
}

bool TPrefFilmBoxDlg::AnyOtherInvalid(size_t index) const {
    for (size_t other = 0; other < invalid.size(); ++other)
        if (other != index && invalid[other]) return true;
    return false;
}

void TPrefFilmBoxDlg::EditChange(size_t index) {
    if (settingTexts) return;
    userChanged[index] = true;
    // The edit being changed is left out because its flag still describes the previous text; the
    // validation below judges the new one.
    const bool forceOff = AnyOtherInvalid(index) || BoxNameCbx->Text().empty();
    invalid[index] = ValidateNumberEdit(Edits()[index]->Text(), kKinds[index], forceOff, OKBtn) ? 1 : 0;
}

void TPrefFilmBoxDlg::EditExit(size_t index) {
    // Only text the user has touched is reformatted, for example "2.5" to "2.500". Leaving an
    // untouched blank edit must not turn it into "0.000".
    if (!userChanged[index]) return;
    userChanged[index] = false;
    SetEditText(index, ThreeDecimals(FloatFromText(Edits()[index]->Text())));
    OKBtn->SetEnabled(!BoxNameCbx->Text().empty() && !AnyOtherInvalid(Edits().size()));
}

bool TPrefFilmBoxDlg::GetState_AllControls() {
    StartUp = StartUpChckBox->Checked() ? 1 : 0;
    SettingsFile().WriteInteger(kSection, kStartUpWrittenKey, StartUp);
    SettingsFile().WriteString(kSection, kCurrentKey, CurrentKey);
    // The field order must match ReadFilmBox, and the name must come last because FilmBoxName
    // takes the text after the last comma.
    SettingsFile().WriteString(kSection, CurrentKey,
                               WidthEdt->Text() + "," + HeightEdt->Text() + "," + XPosEdt->Text() + "," +
                                   YPosEdt->Text() + "," + BoxNameCbx->Text());
    // The view takes the corner before the size, the reverse of the stored order, and in whole
    // thousandths: 2.5 inches is passed as 2500.
    int32_t corner[2] = {ThousandthsOfInch(NumberEditValue(XPosEdt->Text())),
                         ThousandthsOfInch(NumberEditValue(YPosEdt->Text()))};
    int32_t size[2] = {ThousandthsOfInch(NumberEditValue(WidthEdt->Text())),
                       ThousandthsOfInch(NumberEditValue(HeightEdt->Text()))};
    int32_t view = 0;
    CAMApi::CAMAPI_GetCurrentViewHandle(view);
    CAMApi::CAMAPI_QueryViewData_BoundBox(kDirectionSet, view, corner, size);
    return true;
}

} // namespace dialogs
