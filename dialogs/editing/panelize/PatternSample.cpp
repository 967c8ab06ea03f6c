/*
 * Draws the sample in one of two exclusive ways: a red area in the large picture, or the same
 * flash in each of four tiles. For a grid the caller clears the tiles first and then draws, so
 * stopping after the clearing shows an empty sample. PatternFlash builds a temporary aperture
 * record for a pattern given by shape and size.
 */
#include "dialogs/editing/panelize/PatternSample.h"

#include "camdata/ApertureShapes.h"
#include "dialogs/core/controls/AperturePreviewSetup.h"
#include "dialogs/core/controls/AperturePreviewer.h"

#include <algorithm>

namespace dialogs {
namespace {

constexpr int32_t kIsotropic = 7;
constexpr int16_t kAllCorners = 15;

} // namespace

void ShowSolidSample(const TPatternPictures& Pictures, const ui::TRect& Area) {
    for (ui::TImage* tile : Pictures.Tiles) tile->Hide();
    Pictures.Large->Show();
    ui::TCanvas& canvas = Pictures.Large->Canvas();
    canvas.Brush().SetColor(ui::clRed);
    canvas.Brush().SetStyle(ui::bsSolid);
    canvas.FillRect(Area);
}

void ClearTileSample(const TPatternPictures& Pictures) {
    Pictures.Large->Hide();
    for (ui::TImage* tile : Pictures.Tiles) {
        tile->Show();
        PrepareAperturePreview(*tile);
    }
}

// Each tile gets a previewer of its own with the same aperture and pitch; sizes and pitch must be
// in the same unit.
void DrawTileSample(const TPatternPictures& Pictures, const TApertureRecord& Aperture, int32_t ApertureIndex,
                    double PitchX, double PitchY) {
    for (ui::TImage* tile : Pictures.Tiles) {
        TApertureExPreviewer previewer(tile->Canvas(), tile->ClientRect(), kIsotropic, 0, Aperture,
                                       ApertureIndex, PitchX, PitchY);
        previewer.Paint();
    }
}

// Starts from a zeroed record, so fields a shape does not use stay 0. A name outside the branches
// gets only its shape index and extents.
TApertureRecord PatternFlash(std::string_view ShapeName, double SizeX, double SizeY) {
    TApertureRecord r{};
    r.Shape = ApertureShapeIndex(ShapeName);
    r.Flag = 0;
    r.XExtent = SizeX;
    r.YExtent = SizeY;
    // A quarter of the shorter side serves as corner measure: 1250 by 1250 gives 312.5.
    const double quarter = 0.25 * std::min(SizeX, SizeY);
    if (ShapeName == "Diamond" || ShapeName == "Oblong" || ShapeName == "Rectangle") {
        r.Width = SizeX;
        r.Height = SizeY;
    } else if (ShapeName == "Octagon") {
        r.Width = r.Height = r.CornerWidth = quarter;
    } else if (ShapeName == "Round") {
        // A circle takes its diameter from X alone.
        r.Diameter = SizeX;
    } else if (ShapeName == "Rectangle Rounded") {
        r.Width = r.Height = r.CornerRadius = quarter;
        r.Corners = kAllCorners;
    }
    return r;
}

// A 100 by 100 picture gives the area from 2 to 98 each way.
ui::TRect SampleRect(const ui::TImage& Picture) {
    ui::TRect r = Picture.ClientRect();
    return {r.Left + 2, r.Top + 2, r.Right - 2, r.Bottom - 2};
}

} // namespace dialogs
