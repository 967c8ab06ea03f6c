#pragma once
// The sample of a fill pattern shared by the pattern, venting and copper pour dialogs: one
// large picture for a solid or raster fill (filled red), or four small pictures in a 2 x 2
// arrangement that each show one tile of a flash grid, so together they show the pitch.
#include "camdata/ApertureRecord.h"
#include "platform/ui/Image.h"

#include <array>
#include <string_view>

namespace dialogs {

struct TPatternPictures {
    ui::TImage* Large = nullptr;
    std::array<ui::TImage*, 4> Tiles{};
};

// Shows the large picture, hides the tiles and fills Area of the large picture red.
void ShowSolidSample(const TPatternPictures& Pictures, const ui::TRect& Area);
// Shows the tiles, each cleared for an aperture preview.
void ClearTileSample(const TPatternPictures& Pictures);
// Draws the aperture into every tile, scaled so that a tile spans the pitch.
void DrawTileSample(const TPatternPictures& Pictures, const TApertureRecord& Aperture, int32_t ApertureIndex,
                    double PitchX, double PitchY);
// The flash of a shape given by name and size (1/10000 of the display unit), with the fields
// the preview needs for that shape.
TApertureRecord PatternFlash(std::string_view ShapeName, double SizeX, double SizeY);
// The client area of a picture less two pixels on each side.
ui::TRect SampleRect(const ui::TImage& Picture);

} // namespace dialogs
