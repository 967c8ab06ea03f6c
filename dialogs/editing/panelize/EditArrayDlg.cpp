/*
 * Edits an array of copies and hands it to the engine as a step per axis. The constructor pulls
 * the array info and the units; SetState_AllControls shows them and attaches the handlers. From
 * then on FieldChanged moves each typed number into info, image, distance or gap, where index 0 is
 * X and 1 is Y, and decides whether OK is available. The preview and GetState_AllControls work
 * from those numbers, not from the texts. In either spacing mode the pitch is what counts: typed
 * as a distance, or made of image size plus gap.
 */
#include "dialogs/editing/panelize/EditArrayDlg.h"

#include "binding/CAMApi.h"
#include "camdata/GlobalDocumentData.h"
#include "camdata/QuillonUtils.h"
#include "camdata/SettingsFile.h"
#include "camdata/Units.h"
#include "dialogs/core/library/NumberEditFields.h"
#include "dialogs/editing/panelize/ArrayPreview.h"
#include "platform/win/Buffer.h"

#include <algorithm>

namespace dialogs {
namespace {

constexpr const char* kSection = "Array";
// The small box is as wide as the tab control; the large one reaches past the picture's right
// edge, 228 + 340 = 568.
constexpr int32_t kSmallBox = 214, kLargeBox = 575;
constexpr int32_t kCountKind = 6, kImageKind = 4, kSpacingKind = 3;
constexpr const char* kNoDistance = "0.0";

// Depends on the order of TField: 0 and 1 are counts, 2 and 3 image sizes, 4 to 7 distances and
// gaps. A field inserted in between would shift the kinds.
int32_t KindOf(int32_t field) {
    return field <= 1 ? kCountKind : field <= 3 ? kImageKind : kSpacingKind;
}

bool IsImageField(int32_t field) {
    return KindOf(field) == kImageKind;
}

} // namespace

TEditArrayDlg::TEditArrayDlg() {
    SetCaption("Edit Array");
    SetBorderStyle(ui::bsDialog);
    SetClientHeight(400);
    SpacingGrp->SetCaption(" &Spacing Method ");
    DistanceRB->SetCaption("&Distance");
    GapRB->SetCaption("&Gap");
    XGrp->SetCaption(" &X Direction (Columns | | | ) ");
    YGrp->SetCaption(" &Y Direction (Rows - - - ) ");
    for (ui::TLabel* l : {XImgSizeLbl, YImgSizeLbl}) l->SetCaption("Image Size");
    ColNumLbl->SetCaption("Number Of Columns");
    RowNumLbl->SetCaption("Number Of Rows");
    for (ui::TLabel* l : {XDistanceLbl, YDistanceLbl}) l->SetCaption("Distance");
    for (ui::TLabel* l : {XGapLbl, YGapLbl}) l->SetCaption("Gap");
    XDistanceEdt->SetText(kNoDistance);
    YDistanceEdt->SetText(kNoDistance);
    StepRepeatChk->SetCaption("&Use Step && Repeat Codes");
    PreviewBtn->SetCaption("&Show Preview...");
    OKBtn->SetCaption("OK");
    OKBtn->SetDefault(true);
    CancelBtn->SetCaption("Cancel");
    CancelBtn->SetCancel(true);
    SetArrayLayout(*this, *TabControl, *OKBtn, *CancelBtn, kSmallBox);
    // The picture belongs to the large layout: the small one has no room for it.
    PreviewImg->Hide();

    TGlobalDocumentData data;
    data.Transfer(kEngineFills);
    unitsCode = data.UnitsCode;
    // Turns the extents, in thousandths of an inch, into the document's unit: 2000 becomes 2.0
    // inches or 50.8 mm.
    factor = unitsCode == kUnitsInch ? 0.001 : 0.0254;
    CAMApi::CAMAPI_GetCurrentDocHandle(document);
    info.Document = document;
    info.Transfer(kEngineFills);
    // The entries are indexed by TField, so they must stand in its order.
    fields = {{{ColNumEdt},
               {RowNumEdt},
               {XImgSizeEdt},
               {YImgSizeEdt},
               {XDistanceEdt},
               {YDistanceEdt},
               {XGapEdt},
               {YGapEdt}}};
}

// FieldChanged returns at once while the flag is set, so a text shown this way does not reach
// distance, gap, image or info. The caller has to set the matching number itself.
void TEditArrayDlg::Show(ui::TCustomEdit* Edit, const std::string& Text) {
    // The change handlers react to the user's edits only.
    showing = true;
    Edit->SetText(Text);
    showing = false;
}

bool TEditArrayDlg::SetState_AllControls() {
    const auto text = [](const TArrayText& t) { return std::string(win::BufferText(t.data(), t.size())); };
    // A modified array brings its own spacing texts. A new one takes mode and gaps from the
    // settings and keeps the zero distances of the constructor.
    if (info.ModifyMode) {
        SetCaption("Modify Step & Repeat...");
        StepRepeatChk->Hide();
        Show(XGapEdt, text(info.XGapText));
        Show(YGapEdt, text(info.YGapText));
        Show(XDistanceEdt, text(info.XDistanceText));
        Show(YDistanceEdt, text(info.YDistanceText));
        distance = {FloatFromText(XDistanceEdt->Text()), FloatFromText(YDistanceEdt->Text())};
    } else {
        const TSettingsFile& ini = SettingsFile();
        info.SpacingMode = ini.ReadInteger(kSection, "Space", 0);
        Show(XGapEdt, ini.ReadString(kSection, "ColGap", "0.100"));
        Show(YGapEdt, ini.ReadString(kSection, "RowGap", "0.100"));
    }
    // Parsed from the fields, so this has to follow both branches above.
    gap = {FloatFromText(XGapEdt->Text()), FloatFromText(YGapEdt->Text())};
    (info.SpacingMode == 1 ? GapRB : DistanceRB)->SetChecked(true);
    SetSpacingMode(info.SpacingMode != 1);
    StepRepeatChk->SetChecked(info.UseStepRepeat != 0);
    image = {(info.Extents.Right - info.Extents.Left) * factor,
             (info.Extents.Bottom - info.Extents.Top) * factor};
    Show(XImgSizeEdt, FixedText(image[0], 3));
    Show(YImgSizeEdt, FixedText(image[1], 3));
    Show(ColNumEdt, std::to_string(Columns()));
    Show(RowNumEdt, std::to_string(Rows()));
    // One column by one row is no array, so OK needs a second copy on some axis.
    OKBtn->SetEnabled(Columns() > 1 || Rows() > 1);

    for (size_t i = 0; i < fields.size(); ++i) {
        const TField field = TField(i);
        fields[i].Edit->OnChange = [this, field](ui::TObject*) { FieldChanged(field); };
        static_cast<ui::TWinControl*>(fields[i].Edit)->OnExit = [this, field](ui::TObject*) {
            FieldExited(field);
        };
    }
    // A distance counts only on an axis with more than one copy. A new array starts with zero
    // distances, so switching to this mode turns OK off until one is typed.
    DistanceRB->OnClick = [this](ui::TObject*) {
        SetSpacingMode(true);
        OKBtn->SetEnabled((distance[0] != 0 && Columns() > 1) || (distance[1] != 0 && Rows() > 1));
    };
    GapRB->OnClick = [this](ui::TObject*) {
        SetSpacingMode(false);
        OKBtn->SetEnabled(Columns() > 1 || Rows() > 1);
    };
    PreviewBtn->OnClick = [this](ui::TObject*) { TogglePreview(); };
    return true;
}

// Only enables and disables controls; the mode itself is read from DistanceRB. The image size is
// open in gap mode alone, where it is part of the pitch.
void TEditArrayDlg::SetSpacingMode(bool Distance) {
    for (ui::TControl* c :
         std::initializer_list<ui::TControl*>{XDistanceLbl, XDistanceEdt, YDistanceLbl, YDistanceEdt})
        c->SetEnabled(Distance);
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{
             XGapLbl, XGapEdt, YGapLbl, YGapEdt, XImgSizeLbl, XImgSizeEdt, YImgSizeLbl, YImgSizeEdt})
        c->SetEnabled(!Distance);
}

// Leaves out the field being edited, whose stored state is still that of the previous text when
// FieldChanged asks.
bool TEditArrayDlg::OthersInvalid(TField Field) const {
    for (size_t i = 0; i < fields.size(); ++i)
        if (i != size_t(Field) && fields[i].Invalid) return true;
    return false;
}

void TEditArrayDlg::EnableOK(bool On, TField Field) {
    OKBtn->SetEnabled(On && !OthersInvalid(Field));
}

// Image sizes are lengths, bounded in inches by their kind and checked in the document's units.
TNumberKindRange TEditArrayDlg::RangeOf(TField Field) const {
    const TNumberKindRange& range = NumberKindRanges()[KindOf(Field)];
    return IsImageField(Field) ? LengthRangeInUnits(range, unitsCode != kUnitsInch) : range;
}

// The general check sets OK first, then the count and distance rules may override it. Distances,
// gaps and image sizes are stored only when valid, so the last good number survives a faulty text.
void TEditArrayDlg::FieldChanged(TField Field) {
    if (showing) return;
    TFieldState& state = fields[Field];
    state.Modified = true;
    state.Invalid =
        ValidateNumberEdit(state.Edit->Text(), KindOf(Field), RangeOf(Field), OthersInvalid(Field), OKBtn);
    const double value = FloatFromText(state.Edit->Text());
    switch (Field) {
    case kColumns:
    case kRows:
        CountChanged(Field);
        break;
    case kDistanceX:
    case kDistanceY:
        DistanceChanged(Field);
        break;
    case kGapX:
    case kGapY:
        if (state.Invalid) break;
        // The difference gives the axis: kGapX yields 0 and kGapY yields 1.
        gap[Field - kGapX] = value;
        if (Columns() == 1 && Rows() == 1) OKBtn->SetEnabled(false);
        break;
    default:
        if (!state.Invalid) image[Field - kImageX] = value;
    }
}

// Stores the count, then settles OK. A text that is no integer counts as 0, and the count goes
// into info even when the check refused it.
void TEditArrayDlg::CountChanged(TField Field) {
    const bool columns = Field == kColumns;
    const std::string text = fields[Field].Edit->Text();
    int32_t value = 0;
    if (!TryIntegerFromText(text, value)) value = 0;
    (columns ? info.Columns : info.Rows) = value;
    // This axis and the other one.
    const double own = distance[columns ? 0 : 1], other = distance[columns ? 1 : 0];
    const int32_t otherCount = columns ? Rows() : Columns();
    if (!fields[Field].Invalid) {
        // With a valid count in distance mode, this axis needs a distance, and the other must
        // agree with itself: several copies with a distance, or one copy without. Three columns at
        // 1.5 with one row at 0 pass; the same with a row distance of 2 do not.
        if (DistanceMode() && own == 0)
            EnableOK(false, Field);
        else if (DistanceMode())
            EnableOK((otherCount > 1 && other != 0) || (otherCount == 1 && other == 0), Field);
        else
            EnableOK(true, Field);
        return;
    }
    const bool gapModeFits =
        !DistanceMode() && otherCount > 1 && !text.empty() && text.find('-') == std::string::npos;
    if (DistanceMode() && own == 0 && other == 0) return EnableOK(false, Field);
    // A single column or row is meant: it needs no distance on its axis.
    const bool single = columns ? !(other != 0 && otherCount < 1) : (other != 0 && otherCount >= 2);
    if (!DistanceMode() || !single) return EnableOK(gapModeFits, Field);
    // Example: the column text is emptied and refused while X distance is 1.5 and there are 4 rows
    // at 2. The X distance drops to 0, the count becomes 1, and OK is on unless another field is
    // in error.
    if (own != 0) {
        distance[columns ? 0 : 1] = 0;
        Show(columns ? XDistanceEdt : YDistanceEdt, FixedText(0, 1));
    }
    if (text.empty()) {
        Show(fields[Field].Edit, "1");
        (columns ? info.Columns : info.Rows) = 1;
    }
    EnableOK(columns ? (other != 0 && otherCount != 1) : true, Field);
}

// In gap mode the number is only stored. In distance mode the first fitting case settles OK; if
// none fits, OK stays as the check in FieldChanged left it.
void TEditArrayDlg::DistanceChanged(TField Field) {
    const size_t axis = Field == kDistanceX ? 0 : 1;
    if (!fields[Field].Invalid) distance[axis] = FloatFromText(fields[Field].Edit->Text());
    if (!DistanceMode()) return;
    const double own = distance[axis], other = distance[1 - axis];
    const int32_t ownCount = axis == 0 ? Columns() : Rows(), otherCount = axis == 0 ? Rows() : Columns();
    if (own == 0 && other == 0)
        EnableOK(false, Field);
    else if (own != 0 && ownCount > 1 && ((otherCount > 1 && other != 0) || (otherCount == 1 && other == 0)))
        EnableOK(true, Field);
    else if (other == 0 && otherCount > 1)
        EnableOK(false, Field);
    else if (own == 0 && ownCount == 1 && otherCount > 1 && other != 0)
        EnableOK(true, Field);
}

// Modified is set by typing alone, so merely passing through a field neither reformats nor
// redraws. The rounding affects the text only: 0.1234 shows as 0.123 while the stored number keeps
// its digits.
void TEditArrayDlg::FieldExited(TField Field) {
    TFieldState& state = fields[Field];
    if (!state.Modified) return;
    state.Modified = false;
    // Counts are shown as typed; a text still in error stays as typed too.
    if (Field != kColumns && Field != kRows && !state.Invalid)
        Show(state.Edit, FixedText(FloatFromText(state.Edit->Text()), 3));
    if (previewOpen) DrawPreview();
}

void TEditArrayDlg::TogglePreview() {
    previewOpen = !previewOpen;
    SetArrayLayout(*this, *TabControl, *OKBtn, *CancelBtn, previewOpen ? kLargeBox : kSmallBox);
    PreviewImg->SetVisible(previewOpen);
    PreviewBtn->SetCaption(previewOpen ? "&Close Preview..." : "&Show Preview...");
    // Runs on closing too, which brings the spacing not in force up to date.
    DrawPreview();
}

void TEditArrayDlg::DrawPreview() {
    // Derives the spacing that is not in force and overwrites its array, but not its field. A
    // distance of 2 with an image of 1.5 gives a gap of 0.5.
    for (size_t axis = 0; axis < 2; ++axis) {
        if (DistanceMode())
            gap[axis] = distance[axis] - image[axis];
        else
            distance[axis] = image[axis] + gap[axis];
    }
    // Every copy takes one pitch, less the gap after the last: 3 * 1.6 - 0.1 = 4.7, the same as
    // three images of 1.5 and two gaps of 0.1.
    const double w = Columns() * distance[0] - gap[0], h = Rows() * distance[1] - gap[1];
    const int32_t width = PreviewImg->Width(), height = PreviewImg->Height();
    TArrayPicture d;
    // The smaller ratio fits both directions without distortion. An empty or negative extent keeps
    // the default scale and avoids a division by zero.
    if (w > 0 && h > 0) d.Scale = std::min(width / w, (height - 2) / h);
    const int32_t outlineW = TruncToInt32(w * d.Scale), outlineH = TruncToInt32(h * d.Scale);
    const int32_t shiftX = (width - outlineW) / 2, shiftY = (height - outlineH) / 2;
    d.Outline = {shiftX, 1 + shiftY, outlineW + shiftX, outlineH + shiftY};
    d.CopyWidth = image[0], d.CopyHeight = image[1];
    d.FirstLeft = shiftX;
    d.BottomTop = (h - image[1]) * d.Scale + shiftY;
    d.PitchX = distance[0], d.PitchY = distance[1];
    d.Columns = Columns(), d.Rows = Rows();
    DrawArrayPicture(*PreviewImg, d);
}

bool TEditArrayDlg::GetState_AllControls() {
    info.SpacingMode = DistanceMode() ? 0 : 1;
    // Modifying an existing array leaves the stored defaults for new ones alone.
    if (info.ModifyMode == 0) {
        TSettingsFile& ini = SettingsFile();
        ini.WriteInteger(kSection, "Space", info.SpacingMode);
        ini.WriteString(kSection, "ColGap", XGapEdt->Text());
        ini.WriteString(kSection, "RowGap", YGapEdt->Text());
    }
    info.UseStepRepeat = StepRepeatChk->Checked() ? 1 : 0;
    std::array<double, 2> step{};
    for (size_t axis = 0; axis < 2; ++axis) {
        // Adds gap and image here because in gap mode distance is refreshed only by DrawPreview,
        // which may not have run.
        step[axis] = DistanceMode() ? distance[axis] : gap[axis] + image[axis];
        if (unitsCode != kUnitsInch) step[axis] /= kMillimetresPerInch;
    }
    info.SetStepText(ArrayStepText(Columns(), Rows(), step[0], step[1]));
    // The step is in inches by now: 50.8 mm has become 2.0 and is sent as 2000000. The transfer
    // must come after the last change to info.
    info.XStep = RoundToInt32(step[0] * kMillionthsPerInch);
    info.YStep = RoundToInt32(step[1] * kMillionthsPerInch);
    info.Transfer(kEngineWrites);
    return true;
}

} // namespace dialogs
