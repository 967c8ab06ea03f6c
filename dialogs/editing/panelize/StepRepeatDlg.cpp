/*
 * Works out how many copies of an image fit on a sheet, or how large a sheet a given count needs,
 * and hands the result to the engine. Typed values pass through FieldChanged, which stores good
 * ones and calls Recalculate; that derives offset or gap, then counts or sheet, and writes them
 * back through Show without setting off the handlers again. Lengths are kept in the display unit
 * until GetState_AllControls converts them to inches for the result. Venting values are gathered
 * beside this, from the venting dialog or, if it was not confirmed, from stored defaults.
 */
#include "dialogs/editing/panelize/StepRepeatDlg.h"

#include "binding/CAMApi.h"
#include "camdata/GlobalDocumentData.h"
#include "camdata/QuillonUtils.h"
#include "camdata/SettingsFile.h"
#include "camdata/TransferDirection.h"
#include "camdata/Units.h"
#include "dialogs/core/NumberEditValidation.h"
#include "dialogs/core/library/NumberEditFields.h"
#include "dialogs/editing/panelize/ArrayPreview.h"
#include "dialogs/editing/panelize/PanelizeExports.h"
#include "dialogs/editing/panelize/PatternSettings.h"
#include "platform/ui/MessageDialog.h"

#include <algorithm>
#include <cmath>

namespace dialogs {
namespace {

constexpr const char* kSection = "Panelize";
constexpr int32_t kSmallBox = 240, kLargeBox = 607;
constexpr int32_t kLengthKind = 1, kSheetKind = 4, kCountKind = 0;
// Just above zero, so a sheet of size 0 is refused; DrawPreview divides by the sheet size.
constexpr double kSheetMinimum = 1e-10;
constexpr const char* kNothingToDo =
    "Nothing to Do!\n\nEither Row or Column count must be greater than or equal to 1.";
constexpr const char* kBadXOffset = "The X Offset is Invalid!";
constexpr const char* kBadYOffset = "The Y Offset is Invalid!";

// The copies that fit: the ratio goes through six decimals first, so that 2.9999997 counts 3.
int32_t CopiesThatFit(double usable, double pitch) {
    // A pitch of zero or less cannot be divided by and means no copies.
    if (pitch <= 0) return 0;
    // The rounding also matters after Centre: with the centred border the usable length is exactly
    // count times pitch, and a tiny floating-point error would otherwise lose a copy.
    return TruncToInt32(FloatFromText(FixedText(usable / pitch, 6)));
}

} // namespace

TStepRepeatDlg::TStepRepeatDlg(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) : extents{X1, Y1, X2, Y2} {
    TGlobalDocumentData data;
    data.Transfer(kEngineFills);
    unitsCode = data.UnitsCode;
    CAMApi::CAMAPI_GetCurrentDocHandle(document);
    factor = unitsCode == kUnitsInch ? 0.001 : 0.0254;

    SetCaption("Step & Repeat");
    SetBorderStyle(ui::bsDialog);
    SetClientHeight(456);
    SizeGrp->SetCaption(" Si&ze ");
    ImageSizeLbl->SetCaption("Image Size");
    SheetSizeLbl->SetCaption("Panel Size");
    SpacingGrp->SetCaption(" &Spacing ");
    OffsetRB->SetCaption("&Offset");
    GapRB->SetCaption("&Gap");
    BorderLbl->SetCaption("Min. Border");
    CountGrp->SetCaption(" Parts Count ");
    ColumnsLbl->SetCaption("Columns");
    RowsLbl->SetCaption("Rows");
    TotalLbl->SetCaption("Total");
    TotalEdt->SetEnabled(false);
    OptionsGrp->SetCaption(" Options ");
    CalculateChk->SetCaption("&Calculate");
    CenterChk->SetCaption("C&enter");
    // The doubled ampersand shows as one; a single one marks the access key.
    StepRepeatChk->SetCaption("&Use Step && Repeat");
    OdbStepChk->SetCaption("Create O&DB++ Step");
    VentingChk->SetCaption("Use Venting &Pattern");
    PreviewBtn->SetCaption("&Show Preview...");
    VentingBtn->SetCaption("&Venting...");
    OKBtn->SetCaption("OK");
    OKBtn->SetDefault(true);
    CancelBtn->SetCaption("Cancel");
    CancelBtn->SetCancel(true);
    // Must stand in the order of TField, since a field's number is its index here.
    fields = {{{XImgSizeEdt},
               {YImgSizeEdt},
               {XBorderEdt},
               {YBorderEdt},
               {XSheetSizeEdt},
               {YSheetSizeEdt},
               {XOffsetEdt},
               {YOffsetEdt},
               {XGapEdt},
               {YGapEdt},
               {XCountEdt},
               {YCountEdt}}};
    // Starts with the preview closed.
    SetLayout(kSmallBox);
}

void TStepRepeatDlg::SetLayout(int32_t BoxWidth) {
    SetArrayLayout(*this, *TabControl, *OKBtn, *CancelBtn, BoxWidth);
    // The picture belongs to the large layout: the small one has no room for it.
    PreviewImg->SetVisible(BoxWidth == kLargeBox);
}

// Finds the stored value behind a field, so that parsing and showing can share one path for all
// lengths. The counts are integers kept elsewhere and give null, so callers must not ask for them.
double* TStepRepeatDlg::LengthOf(TField Field) {
    switch (Field) {
    case kImageX:
    case kImageY:
        return &image[Field - kImageX];
    case kBorderX:
    case kBorderY:
        return &border[Field - kBorderX];
    case kSheetX:
    case kSheetY:
        return &sheet[Field - kSheetX];
    case kOffsetX:
    case kOffsetY:
        return &offset[Field - kOffsetX];
    case kGapX:
    case kGapY:
        return &gap[Field - kGapX];
    default:
        return nullptr;
    }
}

// Without the flag, Recalculate would set a text, FieldChanged would call Recalculate again, and
// the derived values would also count as typed by the user.
void TStepRepeatDlg::Show(ui::TCustomEdit* Edit, const std::string& Text) {
    // The change handlers react to the user's edits only, not to what the dialog shows.
    showing = true;
    Edit->SetText(Text);
    showing = false;
}

// For length fields only, as the result of LengthOf is used without a null test.
void TStepRepeatDlg::ShowLengths(std::initializer_list<TField> Which, int Precision) {
    for (TField field : Which) Show(fields[field].Edit, FixedText(*LengthOf(field), Precision));
}

// The image size comes first because offsets are derived from it. The handlers are wired after the
// fields are filled, and the closing Recalculate brings the derived fields and the OK button in
// line.
bool TStepRepeatDlg::SetState_AllControls() {
    image = {(extents[2] - extents[0]) * factor, (extents[3] - extents[1]) * factor};
    ShowLengths({kImageX, kImageY}, 3);
    const TSettingsFile& ini = SettingsFile();
    sheet = {ini.ReadFloat(kSection, "SheetX", 18.0), ini.ReadFloat(kSection, "SheetY", 24.0)};
    border = {ini.ReadFloat(kSection, "BorderX", 1.0), ini.ReadFloat(kSection, "BorderY", 1.0)};
    gap = {ini.ReadFloat(kSection, "GapX", 0.3), ini.ReadFloat(kSection, "GapY", 0.3)};
    ShowLengths({kSheetX, kSheetY}, 3);
    ShowLengths({kBorderX, kBorderY, kGapX, kGapY}, 4);
    calculate = ini.ReadInteger(kSection, "Auto", 1);
    centre = ini.ReadInteger(kSection, "Center", 1);
    const int32_t step = ini.ReadInteger(kSection, "Step", 0);
    spacingMode = ini.ReadInteger(kSection, "Space", 1);
    const int32_t vent = ini.ReadInteger(kSection, "Vent", 0);
    const int32_t odb = ini.ReadInteger(kSection, "Odb", 0);

    (spacingMode == 1 ? GapRB : OffsetRB)->SetChecked(true);
    // Any stored value other than 1 is brought to 0 here, which the test below relies on.
    SetSpacingMode(spacingMode == 1 ? 1 : 0);
    if (spacingMode != 1) {
        // The gap is what the settings hold, so an image of another size keeps its spacing: an
        // image of 2.0 with a gap of 0.3 starts with an offset of 2.3.
        for (size_t axis = 0; axis < 2; ++axis) offset[axis] = image[axis] + gap[axis];
        ShowLengths({kOffsetX, kOffsetY}, 3);
    }
    CalculateChk->SetChecked(calculate != 0);
    XCountEdt->SetEnabled(calculate == 0);
    YCountEdt->SetEnabled(calculate == 0);
    CenterChk->SetChecked(centre != 0);
    StepRepeatChk->SetChecked(step != 0);
    OdbStepChk->SetChecked(odb != 0);
    VentingChk->SetChecked(vent == 1);
    VentingBtn->SetEnabled(vent == 1);

    WireFields();
    Recalculate();
    return true;
}

// Each handler captures its own field number by value, since the loop variable is gone when it
// runs.
void TStepRepeatDlg::WireFields() {
    for (size_t i = 0; i < fields.size(); ++i) {
        const TField field = TField(i);
        fields[i].Edit->OnChange = [this, field](ui::TObject*) { FieldChanged(field); };
        // The counts need no exit handler: they have no decimals to tidy and no length behind
        // them.
        if (field != kColumns && field != kRows)
            static_cast<ui::TWinControl*>(fields[i].Edit)->OnExit = [this, field](ui::TObject*) {
                FieldExited(field);
            };
    }
    // Switching needs no recalculation, because Recalculate keeps both offset and gap up to date
    // whichever of them is typed.
    OffsetRB->OnClick = [this](ui::TObject*) { SetSpacingMode(0); };
    GapRB->OnClick = [this](ui::TObject*) { SetSpacingMode(1); };
    CalculateChk->OnClick = [this](ui::TObject*) {
        calculate = CalculateChk->Checked() ? 1 : 0;
        XCountEdt->SetEnabled(calculate == 0);
        YCountEdt->SetEnabled(calculate == 0);
        Recalculate();
    };
    VentingChk->OnClick = [this](ui::TObject*) { VentingBtn->SetEnabled(VentingChk->Checked()); };
    PreviewBtn->OnClick = [this](ui::TObject*) { TogglePreview(); };
    VentingBtn->OnClick = [this](ui::TObject*) { RunVenting(); };
}

// In mode 0 the offset is typed and the gap follows; in mode 1 it is the other way round. Only the
// typed pair is enabled.
void TStepRepeatDlg::SetSpacingMode(int32_t Mode) {
    spacingMode = Mode;
    for (ui::TControl* c : {XOffsetEdt, YOffsetEdt}) c->SetEnabled(Mode == 0);
    for (ui::TControl* c : {XGapEdt, YGapEdt}) c->SetEnabled(Mode == 1);
}

bool TStepRepeatDlg::AnyInvalid() const {
    return std::any_of(fields.begin(), fields.end(), [](const TFieldState& f) { return f.Invalid; });
}

// Takes in one user edit. The value is stored only when the text is valid, so the calculation goes
// on with the last good number while a field is in error.
void TStepRepeatDlg::FieldChanged(TField Field) {
    if (showing) return;
    TFieldState& state = fields[Field];
    state.Modified = true;
    // The field's own old error is left out, because this check is about to replace it; otherwise
    // a corrected field would still count as wrong.
    const bool others = std::any_of(fields.begin(), fields.end(),
                                    [&state](const TFieldState& f) { return &f != &state && f.Invalid; });
    const std::string text = state.Edit->Text();
    if (Field == kSheetX || Field == kSheetY) {
        // A sheet must have a size, up to the kind's largest in the document's units.
        const TNumberKindRange inches{kSheetMinimum, NumberKindRanges()[kSheetKind].Maximum};
        const TNumberKindRange range = LengthRangeInUnits(inches, unitsCode != kUnitsInch);
        state.Invalid = ValidateNumberEdit(text, kSheetKind, range, others, OKBtn);
    } else {
        state.Invalid = ValidateNumberEdit(text, Field >= kColumns ? kCountKind : kLengthKind, others, OKBtn);
    }
    if (state.Invalid) return;
    // The counts are the last two fields and are tested first, as LengthOf has no value for them.
    if (Field >= kColumns)
        counts[Field - kColumns] = TruncToInt32(NumberEditValue(text));
    else
        *LengthOf(Field) = NumberEditValue(text);
    Recalculate();
}

// Tidies the text once the user leaves a changed field. Only the display is rounded: 2.12345 typed
// as a sheet size shows 2.123, but the full value stays in use.
void TStepRepeatDlg::FieldExited(TField Field) {
    TFieldState& state = fields[Field];
    if (!state.Modified) return;
    state.Modified = false;
    // A text still in error stays as typed, so that what is shown is what is refused.
    if (!state.Invalid) {
        const bool fine = Field == kBorderX || Field == kBorderY || Field == kGapX || Field == kGapY;
        ShowLengths({Field}, fine ? 4 : 3);
    }
    // The picture is redrawn on leaving a field and not while typing, and only when there are
    // copies to draw.
    if (previewOpen && counts[0] > 0 && counts[1] > 0) {
        if (centre) {
            Centre();
            ShowLengths({kBorderX, kBorderY}, 4);
        }
        DrawPreview();
    }
}

// Brings every derived value in line with the typed ones. Offset and gap must be settled first,
// since both the counts and the sheet size are worked out from them.
void TStepRepeatDlg::Recalculate() {
    // Set before the calculation, which may only switch the button off again.
    OKBtn->SetEnabled(!AnyInvalid());
    for (size_t axis = 0; axis < 2; ++axis) {
        if (spacingMode == 1)
            offset[axis] = image[axis] + gap[axis];
        else
            gap[axis] = offset[axis] - image[axis];
    }
    if (spacingMode == 1)
        ShowLengths({kOffsetX, kOffsetY}, 3);
    else
        ShowLengths({kGapX, kGapY}, 3);
    if (calculate) {
        std::array<double, 2> needed{};
        for (size_t axis = 0; axis < 2; ++axis) {
            // The last copy needs no gap after it.
            const double usable = sheet[axis] - 2 * border[axis] + gap[axis];
            counts[axis] = CopiesThatFit(usable, offset[axis]);
            needed[axis] = counts[axis] * offset[axis] - gap[axis] + border[axis];
        }
        Show(XCountEdt, std::to_string(counts[0]));
        Show(YCountEdt, std::to_string(counts[1]));
        if (sheet[0] < needed[0] || sheet[1] < needed[1] || counts[0] < 1 || counts[1] < 1)
            OKBtn->SetEnabled(false);
    } else {
        for (size_t axis = 0; axis < 2; ++axis)
            sheet[axis] = counts[axis] * offset[axis] - gap[axis] + 2 * border[axis];
        ShowLengths({kSheetX, kSheetY}, 3);
    }
    // Widened before multiplying, as 50000 by 50000 copies would overflow 32 bits.
    Show(TotalEdt, std::to_string(int64_t(counts[0]) * counts[1]));
}

void TStepRepeatDlg::Centre() {
    for (size_t axis = 0; axis < 2; ++axis)
        border[axis] = (sheet[axis] - counts[axis] * offset[axis] + gap[axis]) / 2;
}

void TStepRepeatDlg::TogglePreview() {
    previewOpen = !previewOpen;
    SetLayout(previewOpen ? kLargeBox : kSmallBox);
    PreviewBtn->SetCaption(previewOpen ? "&Close Preview..." : "&Show Preview...");
    if (centre) Centre();
    DrawPreview();
}

// Fits the sheet into the picture and centres it there. The first copy's position is passed in
// pixels, while copy size and pitch stay in the display unit and go along with the scale.
void TStepRepeatDlg::DrawPreview() {
    const int32_t width = PreviewImg->Width(), height = PreviewImg->Height();
    TArrayPicture d;
    // The smaller ratio makes both sides fit: in a picture of 600 by 600 a sheet of 18 by 24 gets
    // 25 pixels per unit, not 33.
    if (sheet[0] > 0 && sheet[1] > 0) d.Scale = std::min(width / sheet[0], height / sheet[1]);
    const int32_t sheetW = TruncToInt32(sheet[0] * d.Scale), sheetH = TruncToInt32(sheet[1] * d.Scale);
    const int32_t shiftX = (width - sheetW) / 2, shiftY = (height - sheetH) / 2;
    d.Outline = {shiftX, shiftY, shiftX + sheetW, shiftY + sheetH};
    d.CopyWidth = image[0], d.CopyHeight = image[1];
    d.FirstLeft = border[0] * d.Scale + shiftX;
    // Pixels count downwards and the border is measured from the sheet's lower edge, so the top of
    // the bottom row is found from the sheet height.
    d.BottomTop = (sheet[1] - border[1] - image[1]) * d.Scale + shiftY;
    d.PitchX = offset[0], d.PitchY = offset[1];
    d.Columns = counts[0], d.Rows = counts[1];
    DrawArrayPicture(*PreviewImg, d);
}

// After a cancel the venting dialog has written nothing, so earlier values remain. The flag keeps
// DefaultVenting from replacing confirmed choices.
void TStepRepeatDlg::RunVenting() {
    if (QUILLON_RunVentingDialog(&venting.Type, &venting.Image, &venting.DCode, &venting.XStep,
                                 &venting.YStep, venting.Flags.data()) == 1)
        ventingSet = true;
}

// Fills in venting from the document's vented layers and the stored pattern when the venting
// dialog was not confirmed. The steps go out in thousandths, so 0.25 becomes 250; with an empty
// size the D-code and steps stay as they are.
void TStepRepeatDlg::DefaultVenting() {
    for (const auto& vented : VentedLayers(document)) venting.Flags[size_t(vented.first)] = 1;
    const TPatternSettings stored = ReadPatternSettings(kPatternVenting);
    venting.Image = stored.Image;
    venting.Type = stored.Type;
    if (stored.Size.empty()) return;
    if (const int32_t dcode = StoredPatternDCode(document, stored)) venting.DCode = dcode;
    venting.XStep = stored.X * 1000;
    venting.YStep = stored.Y * 1000;
}

// Returns false so that a check can warn and refuse in one statement.
bool TStepRepeatDlg::Refused(const char* Message) const {
    ui::MessageDlg(Message, ui::mtError, {ui::mbOK}, 0);
    return false;
}

// Checks the layout, fills the result and saves the settings. All refusals come first, so a
// refused OK neither changes the result nor writes a setting.
bool TStepRepeatDlg::GetState_AllControls() {
    // Refused here only when both counts are below 1.
    if (counts[0] < 1 && counts[1] < 1) return Refused(kNothingToDo);
    // Two or more copies with no offset would lie on top of each other; a single column needs
    // none.
    if (counts[0] >= 2 && offset[0] == 0) return Refused(kBadXOffset);
    if (counts[1] >= 2 && offset[1] == 0) return Refused(kBadYOffset);
    // Must come before the borders are saved and handed over below.
    if (centre) Centre();
    // Every document not in inches shows millimetres; the engine takes inches.
    const double toInches = unitsCode == kUnitsInch ? 1 : 1 / kMillimetresPerInch;
    TStepRepeatResult& r = result;
    // One copy without offsets is no array, so the step text and offsets of the result are left
    // alone.
    if (!(counts[0] == 1 && counts[1] == 1 && offset[0] == 0 && offset[1] == 0)) {
        const double offsetX = offset[0] * toInches, offsetY = offset[1] * toInches;
        r.StepText = ArrayStepText(counts[0], counts[1], offsetX, offsetY);
        // Whole millionths of an inch: 2.3 inches become 2300000.
        r.OffsetX = RoundToInt32(offsetX * kMillionthsPerInch);
        r.OffsetY = RoundToInt32(offsetY * kMillionthsPerInch);
    }
    const int32_t calculated = CalculateChk->Checked() ? 1 : 0;
    const int32_t centred = CenterChk->Checked() ? 1 : 0;
    r.UseStepRepeat = StepRepeatChk->Checked() ? 1 : 0;
    const int32_t space = OffsetRB->Checked() ? 0 : 1;
    r.CreateOdbStep = OdbStepChk->Checked() ? 1 : 0;
    r.UseVenting = VentingChk->Checked() ? 1 : 0;
    // The defaults must be in place before the copy into the result on the next line.
    if (r.UseVenting && !ventingSet) DefaultVenting();
    r.Venting = venting;

    TSettingsFile& ini = SettingsFile();
    // Saved in the display unit, unlike the result. Neither offsets nor counts are saved: the
    // offset is derived again from image and gap.
    ini.WriteFloat(kSection, "SheetX", sheet[0]);
    ini.WriteFloat(kSection, "SheetY", sheet[1]);
    ini.WriteFloat(kSection, "BorderX", border[0]);
    ini.WriteFloat(kSection, "BorderY", border[1]);
    ini.WriteFloat(kSection, "GapX", gap[0]);
    ini.WriteFloat(kSection, "GapY", gap[1]);
    ini.WriteInteger(kSection, "Auto", calculated);
    ini.WriteInteger(kSection, "Space", space);
    ini.WriteInteger(kSection, "Center", centred);
    ini.WriteInteger(kSection, "Step", r.UseStepRepeat);
    ini.WriteInteger(kSection, "Vent", r.UseVenting);
    ini.WriteInteger(kSection, "Odb", r.CreateOdbStep);

    // The image size stays in the display unit, while sheet and border are converted: a sheet of
    // 457.2 millimetres is 18 inches and goes out as 18000000.
    r.ImageX = image[0], r.ImageY = image[1];
    r.SheetX = sheet[0] * kMillionthsPerInch * toInches, r.SheetY = sheet[1] * kMillionthsPerInch * toInches;
    r.BorderX = border[0] * kMillionthsPerInch * toInches,
    r.BorderY = border[1] * kMillionthsPerInch * toInches;
    r.Columns = counts[0], r.Rows = counts[1];
    return true;
}

} // namespace dialogs
