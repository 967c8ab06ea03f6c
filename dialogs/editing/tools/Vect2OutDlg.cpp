/*
 * Adds the outline mode and the D-code list to the shared vector tool dialog. The constructor
 * fetches the apertures, SetState_AllControls builds the list items from them, and
 * GetState_AllControls turns the chosen item into a D-code. Both overrides call the base version
 * first, which handles the layer and the option boxes.
 */
#include "dialogs/editing/tools/Vect2OutDlg.h"

#include "camdata/ApertureShapes.h"
#include "camdata/QuillonUtils.h"
#include "camdata/SettingsFile.h"
#include "camdata/TransferDirection.h"
#include "dialogs/editing/modify/ModifyTexts.h"

namespace dialogs {
namespace {

constexpr const char* kModeKey = "Mode";
constexpr const char* kDCodeKey = "Dcode";
constexpr int32_t kMode1 = 0, kMode2 = 1, kMode3 = 2;
constexpr const char* kDefaultItem = "0.005in (0.127mm) Default";
constexpr const char* kPolygonItem = "Polygon";
// These positions follow from the order of the Add calls in FillDCodes and must change with it.
constexpr int32_t kPolygonPosition = 1, kFirstAperturePosition = 2;
constexpr double kDefaultInches = 0.005, kDefaultMillimetres = 0.127;
constexpr double kUnitsPerInch = 10000.0;

} // namespace

TVect2OutDlg::TVect2OutDlg() : TVectorToolDlg(TVectorTool::VectorToOutline) {
    apertures.Transfer(kEngineFills);
    ModeGrpBox->SetCaption(" Trace &Outline Mode ");
    Mode1RadioBtn->SetCaption("Mode &1");
    Mode2RadioBtn->SetCaption("Mode &2");
    Mode3RadioBtn->SetCaption("Mode &3");
    DCodeGrpBox->SetCaption(" &Dcode ");
}

bool TVect2OutDlg::SetState_AllControls() {
    TVectorToolDlg::SetState_AllControls();
    // The items have to exist before the stored position is selected below.
    FillDCodes();
    const TSettingsFile& settings = SettingsFile();
    const int32_t stored = settings.ReadInteger(kind.Section, kModeKey, kMode3);
    (stored == kMode1 ? Mode1RadioBtn : stored == kMode2 ? Mode2RadioBtn : Mode3RadioBtn)->SetChecked(true);
    DCodeCbx->SetItemIndex(settings.ReadInteger(kind.Section, kDCodeKey, 0));
    return true;
}

// Empty slots are left out, so a list position is not an aperture index: with slots 0 and 2 in
// use, slot 2 stands at position 3. ChosenDCode therefore reads the number from the item text.
void TVect2OutDlg::FillDCodes() {
    const double divisor = Metric() ? kUnitsPerMillimetre : kUnitsPerInch;
    DCodeCbx->Items().Add(kDefaultItem);
    DCodeCbx->Items().Add(kPolygonItem);
    const auto& records = apertures.List.Items;
    for (size_t index = 0; index < records.size(); ++index)
        if (records[index].Shape != kNoAperture)
            DCodeCbx->Items().Add(DCodeItemText(static_cast<int32_t>(index), records[index], divisor));
}

bool TVect2OutDlg::GetState_AllControls() {
    TVectorToolDlg::GetState_AllControls();
    mode = Mode1RadioBtn->Checked() ? kMode1 : Mode2RadioBtn->Checked() ? kMode2 : kMode3;
    TSettingsFile& settings = SettingsFile();
    settings.WriteInteger(kind.Section, kModeKey, mode);
    // This can make a new aperture in the document, so it is done when the choice is read back,
    // not while the user browses the list.
    dcode = ChosenDCode();
    settings.WriteInteger(kind.Section, kDCodeKey, DCodeCbx->ItemIndex());
    return true;
}

// Position 0 passes both tests and ends with the default round, 0.127 in a metric document and
// 0.005 otherwise. The same round is used when the polygon gives 0, so the result is 0 only if the
// round cannot be made either.
int32_t TVect2OutDlg::ChosenDCode() const {
    const int32_t position = DCodeCbx->ItemIndex();
    int32_t chosen = 0;
    // An aperture item's D-code is read from its text; one that cannot be read falls back.
    if (position >= kFirstAperturePosition) chosen = DCodeFromItemText(DCodeCbx->Text());
    if (position == kPolygonPosition) chosen = FoundOrMadeDCode(kShapePoex, 0, 0);
    if (chosen == 0)
        chosen = FoundOrMadeDCode(kShapeRound, Metric() ? kDefaultMillimetres : kDefaultInches, 0);
    return chosen;
}

} // namespace dialogs
