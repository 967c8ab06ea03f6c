#pragma once
// The aperture dialogs' tests on the dialog tests' fixture, with apertures and primitives to seed.
#include "dialogs/output/apertures/AperturesExports.h"
#include "fixtures/DialogEngineTest.h"
#include "platform/ui/driver/StringGridActions.h"

#include <functional>

class ApertureEngineTest : public DialogUserTest {
protected:
    camvyro::TEngineAperture& Aperture(int32_t dcode) { return Document().Apertures[size_t(dcode - 10)]; }
    int32_t Use(int32_t dcode) {
        camvyro::TEnginePrimitive p;
        p.DCode = dcode;
        p.BlockIndex = -1;
        return Control().AddPrimitive(document, p);
    }
};

// The aperture table editor over that engine: its grid's columns and a D-code's row.
class ApertureEditorTest : public ApertureEngineTest {
protected:
    static constexpr const char* kGrid = "AperturesGrid";
    enum { kDCode, kShape, kSize, kRotation, kParams };
    static int32_t RowOf(int32_t dcode) { return dcode - 9; }

    // An aperture of X by Y (Y < 0: X by X) in 1/10000 inch, every size field set from them.
    void Define(int32_t dcode, int32_t shape, double x, double y = -1, double rotation = 0) {
        if (y < 0) y = x;
        camvyro::TEngineAperture& a = Aperture(dcode);
        a.Shape = shape, a.XExtent = x, a.YExtent = y, a.Rotation = rotation;
        a.Diameter = a.SquareSize = x, a.Width = x, a.Height = y;
    }
    int32_t Run(std::function<void(ui::driver::Form&)> user, uint8_t importMode = 0) {
        driver.answer("Edit Apertures", std::move(user));
        return QUILLON_RunAperturesDialog(importMode, 0);
    }
    static ui::packs::TAdvStringGrid& Grid(ui::driver::Form& f) { return ui::driver::findGrid(f, kGrid); }
};
