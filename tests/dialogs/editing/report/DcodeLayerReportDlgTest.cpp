// The D-code and layer report against the engine stand-in: what it counts for each choice of
// layers, the sizes in the document's units, the file it saves in the engine's root folder and
// the plug-in asked to open it.
#include "dialogs/editing/report/DcodeLayerCounts.h"
#include "fixtures/DialogEngineTest.h"
#include "fixtures/PluginInProcess.h"
#include "platform/ui/driver/TreeListActions.h"
#include "platform/ui/driver/UserDriver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

// Declared here by hand with C linkage. The linker matches such a function by name alone, so a
// change to the parameters of the definition must be repeated here or the call passes the wrong
// arguments without an error.
extern "C" int32_t QUILLON_RunDcodeLayerReportDialog(const int32_t* LayerOffFlags);

namespace {

using ui::driver::Form;
using Rows = std::vector<std::string>;

// D-codes 10 to 10002 take places 0 to 9992, the place being the D-code less 10. Of the eight
// primitives only the first three count: 9, 10003 and -5 have no place, layer 2 is not chosen and
// layer 501 does not exist. That leaves two flashes and one draw.
TEST(DcodeLayerCounts, CountsOnlyChosenLayersAndDcodesThatHaveAPlace) {
    dialogs::TDcodeLayerCounts counts;
    counts.SelectLayer(1);
    counts.SelectLayer(500);
    counts.SelectLayer(501); // no such layer: nothing chosen
    const struct {
        int32_t dcode, layer;
        bool flash;
    } primitives[] = {{10, 1, true},    {10, 1, false}, {10002, 500, true}, {9, 1, true},
                      {10003, 1, true}, {-5, 1, true},  {10, 2, true},      {10, 501, true}};
    for (const auto& p : primitives) counts.Count(p.dcode, p.layer, p.flash);
    EXPECT_TRUE(counts.Used(0));
    EXPECT_TRUE(counts.Used(9992));
    // One past the last place answers false, so D-code 10003 neither counted nor spilled into a
    // neighbouring place.
    EXPECT_FALSE(counts.Used(9993));
    EXPECT_EQ(counts.OfDcode(0).Flashes, 1);
    EXPECT_EQ(counts.OfDcode(0).Draws, 1);
    EXPECT_EQ(counts.OfLayer(1).Flashes, 1);
    EXPECT_EQ(counts.OfLayer(500).Flashes, 1);
    EXPECT_EQ(counts.Total().Flashes, 2);
    EXPECT_EQ(counts.Total().Draws, 1);
    EXPECT_FALSE(counts.Selected(501));
}

// Every test reads the same small document: three layers, numbered 1, 2 and 5, with layer 2
// switched off, and primitives chosen so that each choice of layers gives different counts and
// extents.
class DcodeLayerReportDlg : public DialogEngineTest {
protected:
    void SetUp() override {
        DialogEngineTest::SetUp();
        std::filesystem::create_directories(Path("root"));
        // The report's name is appended directly to the root folder, so the folder must end in a
        // separator.
        Document().RootFolder = Path("root") + "/";
        plugin = std::make_unique<TPluginInProcess>(Path("plugin"), Path("host/vyro"));
        auto& layers = Document().Layers;
        layers[1].Name = "top";
        layers[2].Name = "bottom";
        layers[5].Name = "drill"; // layers need not be numbered without gaps
        // The engine's document and the flags passed to the dialog must agree on which layers are
        // off, so both are set together.
        layers[2].Off = layerOff[2] = 1;
        Aperture(0, 7, 100, 50);  // D10 Round
        Aperture(1, 9, 200, 100); // D11 Rectangle
        Aperture(5, 29, 0, 0);    // D15 Undefined
        Flash(10, 1, 0, 0);
        Draw(11, 1, {0, 0}, {2000000, 1000000}); // 2 by 1 inches
        Draw(11, 1, {0, 0}, {1000000, 0});
        Flash(10, 2, 4000000, 0);
        Flash(15, 5, 500000, 500000);
        Flash(20000, 1, 0, 0); // a D-code the report has no place for
        Control().ClearLog();
    }
    // The index is the D-code less 10. The extents are in ten-thousandths of an inch, so 100 shows
    // as 0.0100.
    void Aperture(size_t index, int32_t shape, double x, double y) {
        Document().Apertures[index].Shape = shape;
        Document().Apertures[index].XExtent = x;
        Document().Apertures[index].YExtent = y;
    }
    // Positions are in millionths of an inch: x at 4000000 is 4 inches.
    void Flash(int32_t dcode, int32_t layer, double x, double y) {
        camvyro::TEnginePrimitive p;
        p.Kind = camvyro::kKindFlash, p.DCode = dcode, p.Layer = layer, p.X = x, p.Y = y;
        Control().AddPrimitive(document, p);
    }
    // The kind is left at its default, which the report counts as a draw. The two path points
    // supply the extents.
    void Draw(int32_t dcode, int32_t layer, std::pair<double, double> from, std::pair<double, double> to) {
        camvyro::TEnginePrimitive p;
        p.DCode = dcode, p.Layer = layer;
        p.Path = {{from.first, from.second, 0, 0}, {to.first, to.second, 0, 0}};
        Control().AddPrimitive(document, p);
    }
    // Turns each node into one line with its columns joined by " | ", so that a whole list, its
    // order and its number of rows included, is compared at once.
    static Rows ListRows(Form& f, const char* list) {
        ui::packs::TdxTreeList& tree = ui::driver::findTreeList(f, list);
        Rows rows;
        for (int32_t i = 0; i < tree.Count(); ++i) {
            std::string row;
            for (int32_t column = 0; column < tree.ColumnCount(); ++column)
                row += (column ? " | " : "") + tree.Items(i)->Strings(column);
            rows.push_back(row);
        }
        return rows;
    }
    int32_t Run() { return QUILLON_RunDcodeLayerReportDialog(layerOff.data()); }
    std::string ReportPath() const { return Path("root") + "/Dcode-Layer.rpt"; }

    // Indexed by layer number, with 1 for a layer that is switched off.
    std::array<int32_t, 1001> layerOff{};
    std::unique_ptr<TPluginInProcess> plugin;
    ui::driver::TUserDriver driver;
};

// The extents span the points of all layers: x from 0 to the flash at 4 inches on layer 2, y from
// 0 to the end of the draw at 1 inch. Aperture sizes are not added, so a layer with a single flash
// measures 0.000. The flash with D-code 20000 is missing from the totals too, which leaves 3
// flashes and 2 draws.
TEST_F(DcodeLayerReportDlg, AllLayersCountsEveryLayerAndListsEachInUse) {
    driver.answer("Dcode / Layer Report", [](Form& f) {
        EXPECT_EQ(f.find("teLayerCbx").Text(), "ALL Layers");
        EXPECT_EQ(ListRows(f, "dxDcodeTList"),
                  (Rows{"10 | Round | 0.0100 | 0.0050 | 2 | 0", "11 | Rectangle | 0.0200 | 0.0100 | 0 | 2",
                        "15 | Undefined | 0.0000 | 0.0000 | 1 | 0"}));
        EXPECT_EQ(ListRows(f, "dxLayerTList"),
                  (Rows{"ALL Layers | 4.000 | 1.000 | 3 | 2", "L1: top | 2.000 | 1.000 | 1 | 2",
                        "L2: bottom | 0.000 | 0.000 | 1 | 0", "L5: drill | 0.000 | 0.000 | 1 | 0"}));
        // The icon tells D-codes with an undefined shape, 0, from those with a known one, 1.
        EXPECT_EQ(ui::driver::findNode(f, "dxDcodeTList", "15").ImageIndex, 0);
        EXPECT_EQ(ui::driver::findNode(f, "dxDcodeTList", "10").ImageIndex, 1);
        f.ok();
    });
    EXPECT_EQ(Run(), 1);
}

// Without layer 2, D10 loses one of its two flashes, and the width falls from 4 to 2 inches
// because the point at x = 4 was on that layer.
TEST_F(DcodeLayerReportDlg, OnLayersLeaveTheLayersSwitchedOff) {
    driver.answer("Dcode / Layer Report", [](Form& f) {
        f.select("teLayerCbx", "ON Layers");
        EXPECT_EQ(ListRows(f, "dxDcodeTList"),
                  (Rows{"10 | Round | 0.0100 | 0.0050 | 1 | 0", "11 | Rectangle | 0.0200 | 0.0100 | 0 | 2",
                        "15 | Undefined | 0.0000 | 0.0000 | 1 | 0"}));
        EXPECT_EQ(ListRows(f, "dxLayerTList"),
                  (Rows{"ON Layers | 2.000 | 1.000 | 2 | 2", "L1: top | 2.000 | 1.000 | 1 | 2",
                        "L5: drill | 0.000 | 0.000 | 1 | 0"}));
        f.ok();
    });
    EXPECT_EQ(Run(), 1);
}

// The entry of a layer stands for the engine's layer of that entry, not for its position.
TEST_F(DcodeLayerReportDlg, ALayerEntryShowsThatLayerAlone) {
    driver.answer("Dcode / Layer Report", [](Form& f) {
        f.select("teLayerCbx", "L5: drill");
        // Both lists follow the choice: only the D-code used on layer 5 remains, and the layer
        // list has no summary row.
        EXPECT_EQ(ListRows(f, "dxDcodeTList"), (Rows{"15 | Undefined | 0.0000 | 0.0000 | 1 | 0"}));
        EXPECT_EQ(ListRows(f, "dxLayerTList"), (Rows{"L5: drill | 0.000 | 0.000 | 1 | 0"}));
        f.ok();
    });
    EXPECT_EQ(Run(), 1);
}

// Only the display is converted: 0.0100 inch becomes 0.2540 mm and 2 inches become 50.800 mm, with
// the same number of decimals as for inches.
TEST_F(DcodeLayerReportDlg, AMetricDocumentShowsMillimetres) {
    Document().Units = 1;
    driver.answer("Dcode / Layer Report", [](Form& f) {
        f.select("teLayerCbx", "L1: top");
        EXPECT_EQ(ListRows(f, "dxDcodeTList"),
                  (Rows{"10 | Round | 0.2540 | 0.1270 | 1 | 0", "11 | Rectangle | 0.5080 | 0.2540 | 0 | 2"}));
        EXPECT_EQ(ListRows(f, "dxLayerTList"), (Rows{"L1: top | 50.800 | 25.400 | 1 | 2"}));
        f.ok();
    });
    EXPECT_EQ(Run(), 1);
}

// The summary row stays even when no D-code is in use. With no point to measure, its extents must
// come out as 0.000 and not as the starting bounds of a minimum and maximum search.
TEST_F(DcodeLayerReportDlg, ADocumentWithoutPrimitivesShowsZeroCounts) {
    Control().Document(document)->Primitives.clear();
    Control().Document(document)->PrimitiveAt.clear();
    driver.answer("Dcode / Layer Report", [](Form& f) {
        EXPECT_TRUE(ListRows(f, "dxDcodeTList").empty());
        EXPECT_EQ(ListRows(f, "dxLayerTList").front(), "ALL Layers | 0.000 | 0.000 | 0 | 0");
        f.ok();
    });
    EXPECT_EQ(Run(), 1);
}

// Save also closes the dialog with result 1, so no OK follows the click. The file holds just the
// chosen layer, as the lists do.
TEST_F(DcodeLayerReportDlg, SaveWritesTheReportAndHasThePluginOpenIt) {
    driver.answer("Dcode / Layer Report", [](Form& f) {
        f.select("teLayerCbx", "L1: top");
        f.click("SaveBtn");
    });
    ASSERT_EQ(Run(), 1);
    const std::string text = ReadText(ReportPath());
    EXPECT_EQ(TPluginInProcess::Opened(), (std::vector<std::pair<std::string, int32_t>>{{ReportPath(), 1}}));
    EXPECT_TRUE(text.starts_with("Plotwise! Report File:  " + ReportPath() + "\r\n")) << text;
    // The date comes from the clock, so only its form can be checked.
    EXPECT_TRUE(std::regex_search(text, std::regex("\r\nDate:    [0-9]+/[0-9]+/[0-9]{4}\r\n")));
    EXPECT_NE(text.find("\r\nLayer<s> Reported:  L1: top\r\n"), std::string::npos);
    // The trailing spaces are part of the format: the last column is padded too, to 8 characters
    // in this table and to 4 in the layer table.
    EXPECT_NE(text.find("\r\n10      Round       0.0100  0.0050  1       0       \r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nL1: top             2.000   1.000   1       2   \r\n"), std::string::npos);
}

// The loop adds 7 characters at a time and so stops at 245 to 251. With the 16 characters of
// "/Dcode-Layer.rpt" the path is 261 to 267 long, beyond the 260 of the Windows path limit. A name
// cut to that length would fail both checks.
TEST_F(DcodeLayerReportDlg, ARootFolderNearTheNameLimitGetsTheWholeReportName) {
    std::string root = Path("deep");
    while (root.size() < 245) root += "/folder";
    std::filesystem::create_directories(root);
    Document().RootFolder = root + "/";
    driver.answer("Dcode / Layer Report", [](Form& f) { f.click("SaveBtn"); });
    ASSERT_EQ(Run(), 1);
    const std::string report = root + "/Dcode-Layer.rpt";
    EXPECT_TRUE(std::filesystem::exists(report));
    EXPECT_EQ(TPluginInProcess::Opened(), (std::vector<std::pair<std::string, int32_t>>{{report, 1}}));
}

// The missing folder is not created for the report. The failure is shown in a message, the plug-in
// is not asked to open anything, and the dialog still returns 1.
TEST_F(DcodeLayerReportDlg, AFileThatCannotBeCreatedIsReportedAndNotOpened) {
    Document().RootFolder = Path("missing") + "/";
    driver.answer("Dcode / Layer Report", [](Form& f) { f.click("SaveBtn"); });
    driver.answerMessage("Error occurred when creating the file: " + Path("missing") + "/Dcode-Layer.rpt",
                         "OK");
    EXPECT_EQ(Run(), 1);
    EXPECT_TRUE(TPluginInProcess::Opened().empty());
}

// The report is written before the plug-in is needed, so failing to open it costs only the viewing
// and not the file.
TEST_F(DcodeLayerReportDlg, WithoutThePluginTheReportStaysWritten) {
    // The old plug-in must be gone before the new one is built. Assigning alone would construct
    // the new one first and run the old one's destructor after it.
    plugin.reset();
    plugin = std::make_unique<TPluginInProcess>("", Path("host/vyro"));
    driver.answer("Dcode / Layer Report", [](Form& f) { f.click("SaveBtn"); });
    driver.answerMessage("Unable to open PLOTWISE.dll", "OK");
    EXPECT_EQ(Run(), 1);
    EXPECT_TRUE(std::filesystem::exists(ReportPath()));
}

} // namespace
