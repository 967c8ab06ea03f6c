/*
 * Places the buttons for a given frame width, paints a preview of copies in rows and columns, and
 * formats the step text. The functions share no state; the caller supplies every measure.
 */
#include "dialogs/editing/panelize/ArrayPreview.h"

#include "camdata/QuillonUtils.h"

namespace dialogs {
namespace {

// TColor holds blue, green, red from the high byte down, so this is full green plus full red.
constexpr ui::TColor kYellow = 0x00FFFF;
constexpr int32_t kFormMargin = 18, kCancelFromRight = 77, kOKFromCancel = 80;
// A step written with fewer decimals is off by up to half its last digit at every column.
constexpr int kStepDecimals = 6;

} // namespace

void SetArrayLayout(ui::TControl& Form, ui::TControl& Frame, ui::TControl& OKButton,
                    ui::TControl& CancelButton, int32_t FrameWidth) {
    Form.SetClientWidth(FrameWidth + kFormMargin);
    Frame.SetWidth(FrameWidth);
    // Cancel hangs on the new frame width and OK on Cancel, so this order matters. A frame at 8
    // and 400 wide puts Cancel at 331 and OK at 251.
    CancelButton.SetLeft(Frame.Left() + Frame.Width() - kCancelFromRight);
    OKButton.SetLeft(CancelButton.Left() - kOKFromCancel);
}

void DrawArrayPicture(ui::TImage& Picture, const TArrayPicture& d) {
    ui::TCanvas& canvas = Picture.Canvas();
    canvas.Brush().SetColor(ui::clBlack);
    canvas.Brush().SetStyle(ui::bsSolid);
    canvas.FillRect(Picture.ClientRect());
    canvas.Pen().SetColor(ui::clRed);
    canvas.Rectangle(d.Outline);
    canvas.Pen().SetColor(kYellow);
    const int32_t width = TruncToInt32(d.CopyWidth * d.Scale), height = TruncToInt32(d.CopyHeight * d.Scale);
    for (int32_t row = 0; row < d.Rows; ++row) {
        // Pixels count downwards, so higher rows subtract. Each position is computed from the
        // origin, which keeps truncation from adding up across copies.
        const int32_t top = TruncToInt32(d.BottomTop - row * d.PitchY * d.Scale);
        for (int32_t column = 0; column < d.Columns; ++column) {
            const int32_t left = TruncToInt32(d.FirstLeft + column * d.PitchX * d.Scale);
            canvas.Rectangle(left, top, left + width, top + height);
        }
    }
}

std::string ArrayStepText(int32_t Columns, int32_t Rows, double XStep, double YStep) {
    return std::to_string(Columns) + "," + std::to_string(Rows) + "," + FixedText(XStep, kStepDecimals) +
           "," + FixedText(YStep, kStepDecimals);
}

} // namespace dialogs
