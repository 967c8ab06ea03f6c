// The scale dialog over the engine stand-in's layers: which rows it lists and which factors it
// hands back.
#include "dialogs/editing/layertools/LayerToolsExports.h"
#include "fixtures/EngineStandIn.h"
#include "platform/ui/driver/StringGridActions.h"
#include "platform/ui/driver/UserDriver.h"

#include <array>
#include <functional>

namespace {

using ui::driver::Form;

constexpr const char* kGrid = "ScaleGrid";
// No accepted percentage gives a negative factor, so an entry that still holds this value was not
// written by the dialog.
constexpr double kUntouched = -7;

class ScaleLayersDlg : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        const int32_t document = Control().CreateDocument();
        auto& layers = Control().Document(document)->Layers;
        // The gap between layers 2 and 5 makes grid rows and layer numbers differ: "drill" is in
        // row 3 but its factors belong at index 5.
        layers[1].Name = "top";
        layers[2].Name = "bottom";
        layers[5].Name = "drill";
        x.fill(kUntouched);
        y.fill(kUntouched);
    }
    // The script is queued first, then the export gets the two arrays to fill. The arrays are
    // members, so a test can compare them after the dialog has closed.
    int32_t Run(std::function<void(Form&)> user) {
        driver.answer("Scale Layers", std::move(user));
        return QUILLON_RunScaleLayersDialog(x.data(), y.data());
    }

    // Indexed by layer number from 0 to 500, not by grid row.
    std::array<double, 501> x{}, y{};
    ui::driver::TUserDriver driver;
};

TEST_F(ScaleLayersDlg, ListsTheNamedLayersAndWritesOnlyTheirFactors) {
    ASSERT_EQ(Run([](Form& f) {
                  auto& g = ui::driver::findGrid(f, kGrid);
                  // The header and the three named layers; layers without a name get no row.
                  ASSERT_EQ(g.RowCount(), 4);
                  EXPECT_EQ(g.Cells(0, 1), "top");
                  EXPECT_EQ(g.Cells(0, 3), "drill");
                  EXPECT_EQ(g.Cells(1, 3), "100.0");
                  EXPECT_EQ(g.Cells(2, 2), "100.0");
                  EXPECT_EQ(g.CellAlignment(1, 1), ui::packs::gaRight);
                  EXPECT_EQ(g.CellHint(2, 1), "Scale Layer on Y Direction by the specified %age");
                  EXPECT_FALSE(g.CanEdit(0, 1));
                  // Column 1 holds the X percentage and column 2 the Y percentage. The factor is
                  // the percentage divided by 100, so 101.5 comes back as 1.015.
                  ui::driver::typeIntoCell(f, kGrid, 1, 3, "101.5");
                  ui::driver::typeIntoCell(f, kGrid, 2, 3, "98");
                  f.ok();
              }),
              1);
    EXPECT_DOUBLE_EQ(x[5], 1.015);
    EXPECT_DOUBLE_EQ(y[5], 0.98);
    // Rows left at 100.0 are written too, as a factor of 1.0.
    for (size_t layer : {1u, 2u}) {
        EXPECT_DOUBLE_EQ(x[layer], 1.0);
        EXPECT_DOUBLE_EQ(y[layer], 1.0);
    }
    // Unnamed layers on both sides of the named ones, and both ends of the arrays, must keep the
    // marker.
    for (size_t layer : {0u, 3u, 4u, 6u, 500u}) {
        SCOPED_TRACE(layer);
        EXPECT_EQ(x[layer], kUntouched);
        EXPECT_EQ(y[layer], kUntouched);
    }
}

TEST_F(ScaleLayersDlg, TakesOnlyPercentagesAboveZeroWithOneDecimal) {
    struct Case {
        const char* typed;
        const char* shown;
    };
    // Each typed over "150.0"; a refused text leaves that.
    const Case cases[] = {{"99.96", "100.0"}, {"0", "150.0"},    {"-5", "150.0"},
                          {"abc", "150.0"},   {"50.04", "50.0"}, {"0.04", "150.0"}}; // would show 0.0
    ASSERT_EQ(Run([&cases](Form& f) {
                  for (const Case& c : cases) {
                      SCOPED_TRACE(c.typed);
                      // Without this reset a refused text would leave the previous case's value:
                      // "0" typed after "99.96" would show 100.0 instead of 150.0.
                      ui::driver::typeIntoCell(f, kGrid, 1, 1, "150");
                      ui::driver::typeIntoCell(f, kGrid, 1, 1, c.typed);
                      EXPECT_EQ(ui::driver::findGrid(f, kGrid).Cells(1, 1), c.shown);
                  }
                  ui::driver::typeIntoCell(f, kGrid, 1, 2, "99.96");
                  f.ok();
              }),
              1);
    // The last case, "0.04", was refused, so the 150.0 typed before it is what counts.
    EXPECT_DOUBLE_EQ(x[1], 1.5);
    // The factor follows the rounded text: 99.96 shows as 100.0 and gives 1.0, not 0.9996.
    EXPECT_DOUBLE_EQ(x[2], 1.0);
}

TEST_F(ScaleLayersDlg, CancelLeavesBothArrays) {
    EXPECT_EQ(Run([](Form& f) {
                  ui::driver::typeIntoCell(f, kGrid, 1, 1, "120");
                  f.cancel();
              }),
              0);
    EXPECT_EQ(x[1], kUntouched);
    EXPECT_EQ(y[1], kUntouched);
}

} // namespace
