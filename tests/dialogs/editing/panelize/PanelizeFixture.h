#pragma once
// The panelization dialogs on the layer dialogs' fixture (engine stand-in, own document, fresh
// Windows folder, the user played by the driver), with apertures to seed and samples to read.
#include "fixtures/LayerDialogFixture.h"
#include "platform/gdi/Raster.h"
#include "platform/ui/Image.h"

#include <utility>

class PanelizeTest : public LayerDialogTest {
protected:
    camvyro::TEngineAperture& Aperture(int32_t dcode) { return Document().Apertures[size_t(dcode - 10)]; }
    void DefineRound(int32_t dcode, double diameter) {
        camvyro::TEngineAperture& a = Aperture(dcode);
        a.Shape = 7;
        a.XExtent = a.YExtent = a.Diameter = diameter;
    }
};

// What a pattern sample shows, read from its pictures.
struct TSampleView {
    static const gdi::Raster& RasterOf(ui::TControl& picture) {
        return *dynamic_cast<ui::TImage&>(picture).Picture().Raster();
    }
    static bool Visible(ui::TControl& picture) { return picture.Visible(); }
    // The first and last red pixel of the middle row; -1, -1 when there is none.
    static std::pair<int32_t, int32_t> RedSpan(ui::TControl& picture) {
        const gdi::Raster& raster = RasterOf(picture);
        int32_t first = -1, last = -1;
        for (int32_t x = 0; x < raster.Width(); ++x)
            if (raster.Pixel(x, raster.Height() / 2) == 0x0000FF) {
                if (first < 0) first = x;
                last = x;
            }
        return {first, last};
    }
    static int32_t RedPixels(ui::TControl& picture) {
        const gdi::Raster& raster = RasterOf(picture);
        return raster.CountPixels(ui::TRect{0, 0, raster.Width(), raster.Height()}, 0x0000FF);
    }
};
