/*
 * Edits the comma-separated parameter text of one aperture with a single set of controls that is
 * relabelled, shown and hidden by the shape's group. The constructor keeps the text and the size,
 * SetState_AllControls spreads the values over the fields, ValueChanged checks them during typing,
 * and GetState_AllControls joins the fields into text again. The order of the joined parts must
 * match the indexes read when the fields are filled, or values would change places between one use
 * and the next. RunModifyParamsDialog wraps these steps for the caller.
 */
#include "dialogs/output/apertures/ModifyParamsDlg.h"

#include "camdata/ApertureShapes.h"
#include "camdata/QuillonUtils.h"
#include "dialogs/core/NumberEditValidation.h"
#include "dialogs/core/library/NumberEditFields.h"
#include "dialogs/output/apertures/ApertureTexts.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace dialogs {
namespace {

constexpr int32_t kDigitsKind = 1;

enum TParamsGroup { kOtherGroup, kCornerGroup, kThermalGroup, kThermalRectGroup, kMoireGroup };

// Decides which controls are shown, which limits apply and how the text is joined. Corner and
// CornerMask share a group, and HasCornerMask tells them apart where the check boxes matter. The
// kinds without a group are named instead of left to a default, which lets a compiler warn about a
// new one.
TParamsGroup GroupOf(int32_t shape) {
    switch (ShapeRow(shape).Params) {
    case TShapeParams::Corner:
    case TShapeParams::CornerMask:
        return kCornerGroup;
    case TShapeParams::Thermal:
        return kThermalGroup;
    case TShapeParams::ThermalRect:
        return kThermalRectGroup;
    case TShapeParams::Moire:
        return kMoireGroup;
    case TShapeParams::None:
    case TShapeParams::Custom:
    case TShapeParams::Size:
    case TShapeParams::Width:
        break;
    }
    return kOtherGroup;
}

bool HasCornerMask(int32_t shape) {
    return ShapeRow(shape).Params == TShapeParams::CornerMask;
}

// Text made here goes into an edit field that GetState_AllControls reads back, so this format is
// also the one stored for a value the user leaves alone.
std::string Length(double value) {
    return FixedText(value, 2);
}

// The parsed values are doubles, so a count is rounded to a whole number before it is shown.
std::string Count(double value) {
    return std::to_string(RoundToInt32(value));
}

} // namespace

TModifyParamsDlg::TModifyParamsDlg(int32_t Left, int32_t Top, const std::string& ShapeName,
                                   const std::string& SizeText, const std::string& ParamText)
    : shape(ApertureShapeIndex(ShapeName)), paramText(ParamText.substr(0, kShortTextLimit)), left(Left),
      top(Top) {
    // Fills x and y, from which ValueChanged derives its upper limits.
    ParseSizePair(SizeText, x, y);
    SetCaption("Aperture Data");
    SetBorderStyle(ui::bsDialog);
    SetClientWidth(245);
    SetClientHeight(225);
    // These captions are the ones the thermal shapes use. SetState_AllControls replaces some of
    // them for corner and moire shapes only, so a changed caption here shows up in the thermal
    // layouts.
    AngleLbl->SetCaption("Spoke Angle: ");
    AngleEdt->SetText("0");
    AngleEdt->SetHint("Rotation between 0 and 360 Degrees");
    NumSpokesLbl->SetCaption("No of Spokes");
    SpokesCbx->Items().Add("2");
    SpokesCbx->Items().Add("4");
    SpokeWidthLbl->SetCaption("Spoke Width: ");
    AirGapLbl->SetCaption("Air Gap: ");
    CornersGrpBox->SetCaption(" Corners ");
    UpperLeftChckBox->SetCaption("&Upper Left");
    UpperRightChckBox->SetCaption("Upper &Right");
    LowerLeftChckBox->SetCaption("&Lower Left");
    LowerRightChckBox->SetCaption("Lower Ri&ght");
    OKBtn->SetCaption("OK");
    OKBtn->SetDefault(true);
    CancelBtn->SetCaption("Cancel");
    CancelBtn->SetCancel(true);
    // Each handler captures its own value, so one method serves four fields. The spokes box and
    // the corner check boxes get no handler and take no part in the checks.
    for (TValue value : {kFirstValue, kRingCount, kSecondValue, kAirGap})
        ValueEdit(value)->OnChange = [this, value](ui::TObject*) { ValueChanged(value); };
}

ui::packs::TTeEdit* TModifyParamsDlg::ValueEdit(TValue Value) const {
    switch (Value) {
    case kFirstValue:
        return AngleEdt;
    case kRingCount:
        return NumRingsEdt;
    case kSecondValue:
        return SpokeWidthEdt;
    default:
        return AirGapEdt;
    }
}

// The position in this array is the bit number in the corner mask: upper left 1, upper right 2,
// lower left 4, lower right 8. Filling and reading the boxes both rely on it, so a new order would
// change the meaning of stored masks.
std::array<ui::packs::TTeThemeCheckBox*, 4> TModifyParamsDlg::CornerBoxes() const {
    return {UpperLeftChckBox, UpperRightChckBox, LowerLeftChckBox, LowerRightChckBox};
}

bool TModifyParamsDlg::SetState_AllControls() {
    SetLeft(left);
    SetTop(top);
    // Hides whatever depends on the group, and each case below shows what it needs. SpokesCbx and
    // NumRingsEdt occupy the same place, so no case may show both. AngleLbl and AngleEdt stay
    // visible for all groups.
    for (ui::TControl* control :
         std::initializer_list<ui::TControl*>{NumSpokesLbl, SpokesCbx, NumRingsEdt, SpokeWidthLbl,
                                              SpokeWidthEdt, AirGapLbl, AirGapEdt, CornersGrpBox})
        control->Hide();
    AngleEdt->SetEnabled(true);
    // The cases index v directly, up to v[3] for rectangular thermals and moires, which relies on
    // ParamsValues giving that many values for such a shape.
    const std::vector<double> v = ParamsValues(shape, paramText);
    switch (GroupOf(shape)) {
    case kCornerGroup:
        AngleLbl->SetCaption(shape == kShapeRectangleRounded ? "Corner Radius:" : "Corner Width:");
        AngleEdt->SetText(Length(v[0]));
        if (HasCornerMask(shape)) {
            CornersGrpBox->Show();
            // The rows above the group box are hidden for corner shapes, so it moves up to where
            // the spokes box would be.
            CornersGrpBox->SetTop(SpokesCbx->Top());
            const int32_t mask = RoundToInt32(v[1]);
            const auto boxes = CornerBoxes();
            // A mask outside 1 to 15 leaves all four boxes unchecked. For example, 9 is 1 + 8 and
            // checks upper left and lower right.
            for (size_t bit = 0; bit < boxes.size(); ++bit)
                boxes[bit]->SetChecked(mask >= 1 && mask <= 15 && (mask & (1 << bit)) != 0);
        }
        break;
    case kThermalGroup:
    case kThermalRectGroup: {
        const bool rectangle = GroupOf(shape) == kThermalRectGroup;
        AngleEdt->SetText(Length(v[0]));
        // The open thermals show their first value but do not let it be edited.
        // GetState_AllControls still writes it back.
        AngleEdt->SetEnabled(shape != kShapeThermalSquareOpen && shape != kShapeThermalRectangleOpen);
        if (!rectangle) NumSpokesLbl->Show();
        SpokesCbx->Show();
        SpokesCbx->SetText(Count(v[1]));
        SpokeWidthLbl->Show();
        SpokeWidthEdt->Show();
        SpokeWidthEdt->SetText(Length(v[2]));
        if (rectangle) {
            AirGapLbl->Show();
            AirGapEdt->Show();
            AirGapEdt->SetText(Length(v[3]));
        }
        break;
    }
    case kMoireGroup:
        AngleLbl->SetCaption("Ring Width:");
        AngleEdt->SetText(Length(v[0]));
        NumSpokesLbl->SetCaption("# Of Rings:");
        NumSpokesLbl->Show();
        NumRingsEdt->Show();
        // The fields do not follow the stored order, which is ring width, ring gap, number of
        // rings, line width. The ring count is thus v[2] although it stands above the gap, v[1].
        NumRingsEdt->SetText(Count(v[2]));
        SpokeWidthLbl->SetCaption("Ring Gap:");
        SpokeWidthLbl->Show();
        SpokeWidthEdt->Show();
        SpokeWidthEdt->SetText(Length(v[1]));
        AirGapLbl->SetCaption("Line Width:");
        AirGapLbl->Show();
        AirGapEdt->Show();
        AirGapEdt->SetText(Length(v[3]));
        break;
    case kOtherGroup:
        break;
    }
    return true;
}

// Every value shares the convention of the numeric fields (OK is disabled while another
// value is invalid); the first and second values then also have to fit the aperture.
void TModifyParamsDlg::ValueChanged(TValue Value) {
    ui::packs::TTeEdit* edit = ValueEdit(Value);
    // A field not marked as modified is skipped, and its entry in invalid stays as it was.
    if (!edit->Modified()) return;
    // Gathers the state of the other three fields, because a valid entry here must not enable OK
    // while one of them is invalid.
    bool othersInvalid = false;
    for (size_t other = 0; other < invalid.size(); ++other)
        if (other != size_t(Value)) othersInvalid = othersInvalid || invalid[other];
    const std::string& text = edit->Text();
    invalid[Value] = ValidateNumberEdit(text, kDigitsKind, othersInvalid, OKBtn);
    // Stops before the conversion, so the limits below are only tested on text that passed as a
    // number.
    if (invalid[Value]) return;
    const double value = NumberEditValue(text);
    const TParamsGroup group = GroupOf(shape);
    bool tooLarge = false;
    // The corner value must be strictly below half the shorter side: for a 40 by 60 aperture 19.99
    // fits and 20 is too large.
    if (Value == kFirstValue && group == kCornerGroup) tooLarge = !(value < std::min(x, y) / 2);
    // A spoke width equal to its limit still fits. With y at 60 the limit is 30 here and 20 for
    // the rectangular thermals on the next line.
    if (Value == kSecondValue && group == kThermalGroup) tooLarge = value > y / 2;
    if (Value == kSecondValue && group == kThermalRectGroup) tooLarge = value > y / 3;
    if (tooLarge) OKBtn->SetEnabled(false);
    // A too large air gap counts as an invalid value, so a later change elsewhere keeps OK off.
    if (Value == kAirGap && group == kThermalRectGroup) invalid[Value] = value > y / 4;
}

bool TModifyParamsDlg::GetState_AllControls() {
    // Puts a comma before each part once there is text, so "10.00", "4" and "5.00" become
    // "10.00,4,5.00".
    const auto join = [](std::initializer_list<std::string> parts) {
        std::string text;
        for (const std::string& part : parts) text += (text.empty() ? "" : ",") + part;
        return text;
    };
    const std::string first = AngleEdt->Text();
    switch (GroupOf(shape)) {
    case kCornerGroup:
        if (HasCornerMask(shape)) {
            // The reverse of the loop that checks the boxes: upper left and lower right give 1 | 8
            // = 9. No checked box gives 0, which shows as four empty boxes the next time.
            int32_t mask = 0;
            const auto boxes = CornerBoxes();
            for (size_t bit = 0; bit < boxes.size(); ++bit)
                if (boxes[bit]->Checked()) mask |= 1 << bit;
            paramText = join({first, std::to_string(mask)});
        } else {
            paramText = first;
        }
        break;
    case kThermalGroup:
        paramText = join({first, SpokesCbx->Text(), SpokeWidthEdt->Text()});
        break;
    case kThermalRectGroup:
        paramText = join({first, SpokesCbx->Text(), SpokeWidthEdt->Text(), AirGapEdt->Text()});
        break;
    case kMoireGroup:
        // The gap comes before the ring count here, to match v[1] and v[2] in
        // SetState_AllControls.
        paramText = join({first, SpokeWidthEdt->Text(), NumRingsEdt->Text(), AirGapEdt->Text()});
        break;
    // These shapes have no values to edit here, so paramText stays as the constructor stored it.
    case kOtherGroup:
        break;
    }
    return true;
}

int32_t RunModifyParamsDialog(int32_t Left, int32_t Top, const std::string& ShapeName,
                              const std::string& SizeText, std::string& ParamText, uint8_t MaxLen) {
    auto dialog = CreateDorvelDialog<TModifyParamsDlg>(Left, Top, ShapeName, SizeText, ParamText);
    if (!dialog->RunDialog()) return 0;
    ParamText = dialog->ParamText().substr(0, MaxLen);
    return 1;
}

} // namespace dialogs
