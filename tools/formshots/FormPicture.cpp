/*
 * Paints a form that is still up into a raster of the form's current size, then writes that out as
 * PNG.
 */
#include "tools/formshots/FormPicture.h"

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Raster.h"

namespace formshots {

std::string SaveFormPicture(const FormShot& shot, const std::filesystem::path& file) {
    const int32_t width = shot.Form.Width(), height = shot.Form.Height();
    // An empty form, say 0 by 300, is reported before any raster is made.
    if (width <= 0 || height <= 0)
        return "the form is " + std::to_string(width) + " by " + std::to_string(height) + " pixels";
    gdi::Raster raster(width, height);
    {
        // The inner block ends the device context before the raster is saved.
        gdi::DeviceContext dc(raster);
        shot.Form.PaintTo(dc, 0, 0);
    }
    if (!raster.SavePng(file.string())) return "cannot write " + file.string();
    return {};
}

} // namespace formshots
