#pragma once
// What the step and repeat and the edit array dialogs share: the small and large layouts of
// the form, the preview of copies laid out in rows and columns on a black picture, and the
// step text the engine takes.
#include "platform/ui/Control.h"
#include "platform/ui/Image.h"

#include <cstdint>
#include <string>

namespace dialogs {

// The form is as wide as the frame of the layout; OK and Cancel stay at the frame's right.
void SetArrayLayout(ui::TControl& Form, ui::TControl& Frame, ui::TControl& OKButton,
                    ui::TControl& CancelButton, int32_t FrameWidth);

struct TArrayPicture {
    double Scale = 0;  // pixels per display unit
    ui::TRect Outline; // red; of the sheet or of the array
    double CopyWidth = 0, CopyHeight = 0;
    double FirstLeft = 0;          // pixels, of the first copy of every row
    double BottomTop = 0;          // pixels, the top of the bottom row (the first one)
    double PitchX = 0, PitchY = 0; // display units
    int32_t Columns = 0, Rows = 0;
};

// Fills the picture black, then draws the outline in red and the copies in yellow; each
// further row lies one pitch higher, each further copy one pitch to the right.
void DrawArrayPicture(ui::TImage& Picture, const TArrayPicture& Drawing);

// "columns,rows,x,y" with the steps in inches, six decimals.
std::string ArrayStepText(int32_t Columns, int32_t Rows, double XStep, double YStep);

} // namespace dialogs
