/*
 * Keeps a dialog's pattern values and sample in line with its settings section. ShowStoredPattern
 * reads and draws the section, EditPattern runs the editor and reads the section again, and
 * SettlePattern supplies a missing D-code at the end.
 */
#include "dialogs/editing/panelize/PatternUserDlg.h"

#include "binding/CAMApi.h"
#include "camdata/QuillonUtils.h"
#include "camdata/TransferDirection.h"
#include "dialogs/editing/panelize/PatternDlg.h"
#include "platform/ui/MessageDialog.h"

namespace dialogs {
namespace {

constexpr double kThousandths = 1000;

} // namespace

// The aperture list is fetched once here and then shared with the editor, which refers to it and
// does not copy it.
TPatternUserDlg::TPatternUserDlg(int32_t Mode) : mode(Mode) {
    CAMApi::CAMAPI_GetCurrentDocHandle(document);
    apertures.Transfer(kEngineFills);
    EditPatternBtn->SetCaption("&Edit Pattern...");
    EditPatternBtn->OnClick = [this](ui::TObject*) { EditPattern(); };
}

void TPatternUserDlg::ShowStoredPattern() {
    const TPatternSettings stored = ReadPatternSettings(mode);
    use = stored.Use, image = stored.Image, type = stored.Type;
    xStep = stored.X, yStep = stored.Y;
    // For copper pour the stored D-code is not taken over here; it comes from EditPattern or
    // SettlePattern.
    if (mode == kPatternVenting) dcode = stored.DCode;

    const TPatternPictures pictures{PatternImg, {PatternImg1, PatternImg2, PatternImg3, PatternImg4}};
    if (type == 0 || image == 0) {
        ShowSolidSample(pictures, SampleRect(*PatternImg));
        return;
    }
    // Only a grid of flashes reaches this point. A stored distance of 0.25 becomes a step of 250,
    // and then a pitch of 2500 for the tiles.
    xStep *= kThousandths;
    yStep *= kThousandths;
    ClearTileSample(pictures);
    // The tiles are scaled in 1/10000 of the display unit, as the aperture records are.
    const double pitchX = xStep * 10, pitchY = yStep * 10;
    if (use) {
        const size_t index = size_t(dcode - kMinPatternDCode);
        // The tiles are already cleared, so a D-code without a list entry shows an empty sample.
        if (!ValidPatternDCode(dcode) || index >= apertures.List.Items.size()) return;
        DrawTileSample(pictures, apertures.List.Items[index], dcode - kMinPatternDCode, pitchX, pitchY);
        return;
    }
    if (stored.Size.empty()) return;
    double x = 0, y = 0;
    ParseSizePair(stored.Size, x, y);
    DrawTileSample(pictures, PatternFlash(stored.Shape, x * kThousandths * 10, y * kThousandths * 10), 0,
                   pitchX, pitchY);
}

bool TPatternUserDlg::SettlePattern(const char* Warning) {
    const TPatternSettings stored = ReadPatternSettings(mode);
    image = stored.Image, type = stored.Type;
    // An existing D-code is kept; only a missing one is made from the stored shape and size, and
    // the steps are then taken from the same settings.
    if (type == 1 && dcode == 0 && !stored.Size.empty()) {
        dcode = StoredPatternDCode(document, stored);
        xStep = stored.X * kThousandths;
        yStep = stored.Y * kThousandths;
    }
    if (type == 1 && dcode == 0) {
        ui::MessageDlg(Warning, ui::mtError, {ui::mbOK}, 0);
        return false;
    }
    return true;
}

// The D-code must be copied from the editor, since ShowStoredPattern does not load it for copper
// pour. The sample is redrawn after a cancel too, and the steps copied here are replaced by the
// stored ones.
void TPatternUserDlg::EditPattern() {
    auto pattern = CreateDorvelDialog<TPatternDlg>(mode, apertures, document);
    if (pattern->RunDialog()) {
        dcode = pattern->DCode();
        xStep = pattern->XDistance();
        yStep = pattern->YDistance();
        image = pattern->Image();
        type = pattern->Type();
    }
    ShowStoredPattern();
}

} // namespace dialogs
