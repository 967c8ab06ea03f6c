/*
 * Lets the user edit one stored fill pattern and shows a sample of it while it changes.
 * SetState_AllControls copies the section into members and controls and only then wires the
 * handlers; after that the handlers keep the members current, and ApplyEnabling and DrawSample
 * derive the rest of the window from them. GetState_AllControls reads the choices again, settles
 * on a D-code, checks it and writes the section last, so a refused OK leaves the stored pattern as
 * it was. Distances stay in the display unit and are scaled only where they meet aperture records.
 */
#include "dialogs/editing/panelize/PatternDlg.h"

#include "binding/CAMApi.h"
#include "camdata/ApertureShapes.h"
#include "camdata/QuillonUtils.h"
#include "camdata/TransferDirection.h"
#include "camdata/Units.h"
#include "dialogs/core/NumberEditValidation.h"
#include "dialogs/core/library/NumberEditFields.h"
#include "platform/ui/MessageDialog.h"

#include <algorithm>

namespace dialogs {
namespace {

constexpr int32_t kDistanceKind = 1;
constexpr int32_t kMinDCode = kMinPatternDCode;
constexpr double kInchUnits = 10000; // 1/10000 of the display unit
// These names are the list items, the text stored under Shape and the keys PatternFlash compares,
// so a changed spelling must be changed there too and no longer matches patterns already stored.
constexpr const char* kShapes[] = {"Diamond", "Oblong", "Octagon", "Rectangle", "Rectangle Rounded", "Round"};
constexpr const char* kNoDCode = "Pattern Warning:\n\nCannot Determine Dcode to use for Pattern.";
constexpr const char* kXSpacing =
    "Pattern Warning:\n\nX Spacing is less than Shape Size. Please choose a larger value.";
constexpr const char* kYSpacing =
    "Pattern Warning:\n\nY Spacing is less than Shape Size. Please choose a larger value.";

// Indexed by mode: venting first, copper pour second.
constexpr const char* kCaptions[] = {"Edit Pattern - Venting...", "Edit Pattern - Copper Pour..."};

void Warn(const char* text) {
    ui::MessageDlg(text, ui::mtError, {ui::mbOK}, 0);
}

} // namespace

// The aperture list is kept by reference and must outlive the dialog. The document's unit code
// decides between inch and metric, and factor follows from it, so the query has to come first.
TPatternDlg::TPatternDlg(int32_t Mode, const TCAMApertureList& Apertures, int32_t Document)
    : mode(Mode), apertures(Apertures), document(Document) {
    int32_t units = 0, current = 0;
    CAMApi::CAMAPI_QueryDocumentData_IntFields(kEngineFills, document, &units, &current);
    metric = units != 0;
    factor = EngineUnitsPerUnit(metric);

    SetCaption("Edit Pattern...");
    SetBorderStyle(ui::bsDialog);
    SetClientWidth(388);
    SetClientHeight(300);
    SampleLbl->SetCaption("Sample Image");
    FillTypeGrp->SetCaption(" Fill &Type ");
    PolygonRB->SetCaption("&Polygon (Raster)");
    VectorRB->SetCaption("&Vector");
    ImageGrp->SetCaption(" &Image ");
    SolidRB->SetCaption("S&olid");
    ShapeRB->SetCaption("Shape/&Dcode");
    ShapeGrp->SetCaption(" &Shape/Dcode ");
    UseDCodeChk->SetCaption("Use &Dcode");
    for (const char* shape : kShapes) ShapeCbx->Items().Add(shape);
    ShapeCbx->SetStyle(ui::csDropDownList);
    DistanceGrp->SetCaption(" &X/Y Distance ");
    XDistanceLbl->SetCaption("X:");
    YDistanceLbl->SetCaption("Y:");
    OKBtn->SetCaption("OK");
    OKBtn->SetDefault(true);
    CancelBtn->SetCaption("Cancel");
    CancelBtn->SetCancel(true);
}

TPatternPictures TPatternDlg::Pictures() const {
    return {PatternImg, {PatternImg1, PatternImg2, PatternImg3, PatternImg4}};
}

// Loads the members before the controls, because FillDCodeList looks for the stored D-code and may
// replace it, and the closing ApplyEnabling and DrawSample work from the finished state.
bool TPatternDlg::SetState_AllControls() {
    SetCaption(kCaptions[mode == kPatternPour ? 1 : 0]);
    const TPatternSettings stored = ReadPatternSettings(mode);
    use = stored.Use, image = stored.Image, type = stored.Type, dcode = stored.DCode;
    distance = {stored.X, stored.Y};
    SizeEdt->SetText(stored.Size);
    const std::string& shape = stored.Shape;
    // A stored name that is not in the list gives a negative index and falls back to the first
    // shape, Diamond.
    int32_t shapeIndex = ShapeCbx->Items().IndexOf(shape);
    ShapeCbx->SetItemIndex(shapeIndex < 0 ? 0 : shapeIndex);

    (type ? VectorRB : PolygonRB)->SetChecked(true);
    (image ? ShapeRB : SolidRB)->SetChecked(true);
    UseDCodeChk->SetChecked(use != 0);
    XDistanceEdt->SetText(FixedText(distance[0], 3));
    YDistanceEdt->SetText(FixedText(distance[1], 3));
    FillDCodeList();

    // Wired after loading, so that only the user's changes run them.
    PolygonRB->OnClick = [this](ui::TObject*) { type = 0, ApplyEnabling(), DrawSample(); };
    VectorRB->OnClick = [this](ui::TObject*) { type = 1, ApplyEnabling(), DrawSample(); };
    // Only the distance fields depend on solid against shape, so the full ApplyEnabling is not
    // needed here.
    SolidRB->OnClick = [this](ui::TObject*) { image = 0, EnableDistance(false), DrawSample(); };
    ShapeRB->OnClick = [this](ui::TObject*) { image = 1, ApplyEnabling(), DrawSample(); };
    UseDCodeChk->OnClick = [this](ui::TObject*) {
        use = UseDCodeChk->Checked() ? 1 : 0;
        ApplyEnabling();
        DrawSample();
    };
    DCodeCbx->OnChange = [this](ui::TObject*) {
        // An empty text names no D-code, so the last one chosen is kept.
        if (!DCodeCbx->Text().empty()) dcode = DCodeFromListText(DCodeCbx->Text());
        DrawSample();
    };
    ShapeCbx->OnChange = [this](ui::TObject*) { DrawSample(); };
    XDistanceEdt->OnChange = [this](ui::TObject*) { DistanceChanged(0); };
    YDistanceEdt->OnChange = [this](ui::TObject*) { DistanceChanged(1); };
    // Handled on leaving the field and not on each keystroke, because SizeExited rewrites the text
    // and would disturb typing.
    SizeEdt->OnExit = [this](ui::TObject*) { SizeExited(); };

    ApplyEnabling();
    DrawSample();
    return true;
}

void TPatternDlg::FillDCodeList() {
    // The qualified name is needed: a plain FillDCodeList would find this member and not the free
    // function. It returns the D-codes in item order, with entry 0 standing for no D-code, hence
    // the search from the second entry.
    const std::vector<int32_t> dcodes = dialogs::FillDCodeList(*DCodeCbx, apertures, factor);
    const auto stored = std::find(dcodes.begin() + 1, dcodes.end(), dcode);
    int32_t shown = int32_t(stored - dcodes.begin());
    if (stored == dcodes.end()) {
        // No item of the stored D-code: the first aperture, or none.
        shown = dcodes.size() > 1 ? 1 : 0;
        dcode = dcodes[size_t(shown)];
    }
    DCodeCbx->SetItemIndex(shown);
}

void TPatternDlg::EnableDistance(bool enabled) {
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{DistanceGrp, XDistanceLbl, XDistanceEdt,
                                                                YDistanceLbl, YDistanceEdt})
        c->SetEnabled(enabled);
}

// Raster fill greys everything below the fill type. Vector fill opens the image choice and either
// the D-code list or the shape and size, depending on Use Dcode; these stay open for a solid image
// too, since it also needs an aperture. The distances matter only to a grid of flashes.
void TPatternDlg::ApplyEnabling() {
    const bool vector = type != 0;
    const bool flashes = vector && image != 0;
    for (ui::TControl* c :
         std::initializer_list<ui::TControl*>{ImageGrp, SolidRB, ShapeRB, ShapeGrp, UseDCodeChk})
        c->SetEnabled(vector);
    DCodeCbx->SetEnabled(vector && use != 0);
    ShapeCbx->SetEnabled(vector && use == 0);
    SizeEdt->SetEnabled(vector && use == 0);
    EnableDistance(flashes);
}

// List position 0 is D-code 10, so D-code 25 is item 15. A D-code below 10 wraps to a huge index,
// but the range test rejects it before the list is touched. Returns null for a D-code out of range
// or past the end of the list.
const TApertureRecord* TPatternDlg::Aperture(int32_t DCode) const {
    const size_t index = size_t(DCode - kMinDCode);
    if (!ValidPatternDCode(DCode) || index >= apertures.List.Items.size()) return nullptr;
    return &apertures.List.Items[index];
}

void TPatternDlg::DrawSample() {
    const TPatternPictures pictures = Pictures();
    if (type == 0 || image == 0) {
        ShowSolidSample(pictures, PatternImg->ClientRect());
        return;
    }
    // Cleared before the aperture is looked up, so a missing aperture or an empty size leaves
    // blank tiles and not the previous sample.
    ClearTileSample(pictures);
    // The previewer takes the pitch in the same unit as the flash size: a distance of 0.25 becomes
    // 2500.
    const double pitchX = distance[0] * kInchUnits, pitchY = distance[1] * kInchUnits;
    if (use) {
        if (const TApertureRecord* a = Aperture(dcode))
            DrawTileSample(pictures, *a, dcode - kMinDCode, pitchX, pitchY);
        return;
    }
    if (SizeEdt->Text().empty()) return;
    double x = 0, y = 0;
    ParseSizePair(SizeEdt->Text(), x, y);
    DrawTileSample(pictures, PatternFlash(ShapeCbx->Text(), x * kInchUnits, y * kInchUnits), 0, pitchX,
                   pitchY);
}

// Checks one distance, 0 for X and 1 for Y, handing over the other field's error state because
// both share the OK button. A text in error leaves the last good distance and the sample in place.
void TPatternDlg::DistanceChanged(size_t which) {
    ui::TCustomEdit* edit = which == 0 ? XDistanceEdt : YDistanceEdt;
    distanceInvalid[which] =
        ValidateNumberEdit(edit->Text(), kDistanceKind, distanceInvalid[1 - which], OKBtn);
    if (distanceInvalid[which]) return;
    distance[which] = NumberEditValue(edit->Text());
    DrawSample();
}

// Brings the typed size into its standard form. Octagon and Round have a single size, so Y is made
// equal to X: 0.125 by 0.2 becomes 0.125 by 0.125. A size that is not positive on both axes
// empties the field.
void TPatternDlg::SizeExited() {
    if (SizeEdt->Text().empty() || ShapeCbx->ItemIndex() < 0) return;
    double x = 0, y = 0;
    ParseSizePair(SizeEdt->Text(), x, y);
    if (ShapeCbx->Text() == "Octagon" || ShapeCbx->Text() == "Round") y = x;
    std::string text;
    if (x > 0 && y > 0) FormatSizeText(metric, text, x, y);
    SizeEdt->SetText(text);
    DrawSample();
}

// The engine answers a list index, which becomes a D-code by adding 10: index 3 is D-code 13.
int32_t TPatternDlg::MadeDCode(int32_t Shape, double X, double Y) const {
    return MakeDCode(document, 1, 0, Shape, X, Y, 0) + kMinDCode;
}

// Compares the aperture's extents with the distances brought to engine units by factor. Flashes
// that just touch are accepted, and X is tested first, so one warning appears at a time.
bool TPatternDlg::SpacingTooSmall(const TApertureRecord& a) const {
    // The comma operator shows the warning and then returns true.
    if (a.XExtent > distance[0] * factor) return Warn(kXSpacing), true;
    if (a.YExtent > distance[1] * factor) return Warn(kYSpacing), true;
    return false;
}

// Returns false, with a warning shown, when a vector pattern has no usable D-code or its flashes
// would overlap. Nothing is written before both tests have passed.
bool TPatternDlg::GetState_AllControls() {
    type = PolygonRB->Checked() ? 0 : 1;
    image = SolidRB->Checked() ? 0 : 1;
    use = UseDCodeChk->Checked() ? 1 : 0;
    if (type == 1) {
        if (use) {
            // With shape and size chosen but the size left empty, neither branch runs and the
            // earlier D-code is what gets tested.
            dcode = DCodeFromListText(DCodeCbx->Text());
        } else if (!SizeEdt->Text().empty()) {
            double x = 0, y = 0;
            ParseSizePair(SizeEdt->Text(), x, y);
            dcode = MadeDCode(ApertureShapeIndex(ShapeCbx->Text()), x, y);
        }
        // An engine that found or made no aperture answers no index: that is no D-code either.
        const TApertureRecord* a = Aperture(dcode);
        if (!ValidPatternDCode(dcode)) return Warn(kNoDCode), false;
        // Spacing counts only for a grid of flashes, and only when the list holds a record to
        // measure.
        if (image == 1 && a && SpacingTooSmall(*a)) return false;
    } else {
        // Raster fill has no aperture choice of its own, so it takes one of shape kShapePoex with
        // zero size.
        dcode = MadeDCode(kShapePoex, 0, 0);
    }
    // The two zeros stand in the X and Y places, which the writer ignores: it stores the distance
    // texts passed after the settings, exactly as typed.
    WritePatternSettings(mode, {use, image, type, dcode, 0, 0, SizeEdt->Text(), ShapeCbx->Text()},
                         XDistanceEdt->Text(), YDistanceEdt->Text());
    return true;
}

} // namespace dialogs
