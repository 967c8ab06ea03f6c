/*
 * Blackens the picture with the canvas brush first, then turns that same brush and the pen red for
 * drawing.
 */
#include "dialogs/core/controls/AperturePreviewSetup.h"

namespace dialogs {

void PrepareAperturePreview(ui::TImage& Picture) {
    ui::TCanvas& canvas = Picture.Canvas();
    canvas.Brush().SetColor(ui::clBlack);
    canvas.FillRect(Picture.ClientRect());
    canvas.Brush().SetColor(ui::clRed);
    canvas.Pen().SetColor(ui::clRed);
    canvas.Pen().SetStyle(ui::psSolid);
}

} // namespace dialogs
