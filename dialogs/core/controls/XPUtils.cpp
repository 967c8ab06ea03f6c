/*
 * Draws a single line of vertically centred text in a given font and colour, then restores the
 * canvas's font and brush style.
 */
#include "dialogs/core/controls/XPUtils.h"

namespace dialogs {

void DrawTextLine(ui::TCanvas& Canvas, const ui::TRect& Rect, std::string_view Text, int32_t Alignment,
                  ui::TColor Colour, const ui::TFont& Font) {
    ui::TFont savedFont;
    savedFont.Assign(Canvas.Font());
    const ui::TBrushStyle savedStyle = Canvas.Brush().Style();
    Canvas.Font().Assign(Font);
    // Must follow the Assign, which brings in the font's own colour.
    Canvas.Font().SetColor(Colour);
    // A clear brush leaves the background behind the letters untouched.
    Canvas.Brush().SetStyle(ui::bsClear);
    const ui::UINT align = Alignment == kAlignRight    ? gdi::DT_RIGHT
                           : Alignment == kAlignCenter ? gdi::DT_CENTER
                                                       : gdi::DT_LEFT;
    ui::TRect r = Rect;
    Canvas.DrawText(Text, r, gdi::DT_SINGLELINE | gdi::DT_VCENTER | align);
    Canvas.Brush().SetStyle(savedStyle);
    Canvas.Font().Assign(savedFont);
}

} // namespace dialogs
