// The NC import and export option dialogs as a user works them: what the engine receives and
// what the settings file keeps.
#include "NCEngine.h"
#include "dialogs/output/nc/NCExports.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Memo.h"
#include "platform/ui/driver/UserDriver.h"

#include <functional>

namespace {

using ui::driver::Form;

class DrillMillImport : public NCEngineTest {
protected:
    // Registers the user's part and then opens the dialog, whose result is 1 after OK and 0 after
    // Cancel.
    int32_t Run(int32_t isDrill, std::function<void(Form&)> user) {
        driver.answer("TDrillMillImportDlg", std::move(user));
        return QUILLON_RunDrillMillImportDialog(document, isDrill);
    }
    ui::driver::TUserDriver driver;
};

// A drill size is shown as a pair of equal numbers: a single number is doubled, a differing second
// number is replaced by the first, and a negative one empties the edit.
TEST_F(DrillMillImport, DrillSizeIsReformattedOnLeavingTheEdit) {
    struct Case {
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {{"0.05", "0.0500:0.0500"}, {"0.05:0.08", "0.0500:0.0500"}, {"-1", ""}};
    for (const Case& c : cases) {
        ASSERT_EQ(Run(1,
                      [&c](Form& f) {
                          f.type("SizeEdt", c.typed);
                          // Moving the focus to another control is what triggers the reformatting;
                          // the button itself is not pressed.
                          f.focus("SettingsBtn");
                          EXPECT_EQ(f.find("SizeEdt").Text(), c.shown) << c.typed;
                          f.ok();
                      }),
                  1);
    }
}

TEST_F(DrillMillImport, TheEngineGetsTheSizeOrTheDefaultOfTheFileKind) {
    struct Case {
        int32_t isDrill, units;
        const char* text;
        double size;
    };
    // A drill file needs the form "a:b" and a mill file a plain number; the wrong form gives the
    // default. The defaults are 0.032 inch for drills and 0.093 inch for mills, times 25.4 in
    // metric: 0.8128 and 2.3622. Units 3 counts as metric here too.
    const Case cases[] = {
        {1, 0, "0.0500:0.0500", 0.05},
        {1, 0, "0.05", 0.032},
        {1, 1, "0.05", 0.8128},
        {1, 0, "", 0.032},
        {0, 0, "0.125", 0.125},
        {0, 0, "0.1:0.2", 0.093},
        {0, 3, "0.1:0.2", 2.3622},
        {0x100, 0, "0.125", 0.125}, // only the low byte counts: a mill file
        // No size at all is no size to give a tool: the default stands in, as after leaving the edit.
        {0, 0, "abc", 0.093},
        {0, 0, "-0.1", 0.093},
        {0, 1, "0", 2.3622},
        {1, 0, "abc:1", 0.032},
        {1, 0, "0:0", 0.032},
        {1, 1, "-0.05:-0.05", 0.8128},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The default depends on the document's units, so they are set before the dialog opens.
        Document().Units = c.units;
        ASSERT_EQ(Run(c.isDrill,
                      [&c](Form& f) {
                          auto& edit = static_cast<ui::TCustomEdit&>(f.find("SizeEdt"));
                          edit.SetMaxLength(0);
                          edit.SetText(c.text); // as left by the user, without the reformatting
                          f.ok();
                      }),
                  1);
        EXPECT_NEAR(Document().NCImport.ToolSize, c.size, 1e-12);
    }
}

TEST_F(DrillMillImport, OpensWithTrailingZerosAndKeepsTheEnginesFormatOnCancel) {
    // The last value, a tool size of 0.5, is not what the dialog opens with: a mill import starts
    // from its own default, 0.0930.
    Document().NCImport = {2, 4, 0, 0, 0, 0.5};
    ASSERT_EQ(Run(0,
                  [](Form& f) {
                      EXPECT_EQ(f.form().Caption(), "Import Mill/Route Data");
                      EXPECT_EQ(f.find("UnitsLbl").Text(), "Start Units: 2.4 Trailing Abs Inch ");
                      EXPECT_EQ(f.find("SizeEdt").Text(), "0.0930");
                      f.ok();
                  }),
              1);
    // The dialog opened on trailing zeros, and OK passed that on although the engine held 0.
    EXPECT_EQ(Document().NCImport.Zero, 1);
    // Back to 0, so that the cancelled run below would be noticed if it wrote the dialog's
    // starting value of 1.
    Document().NCImport.Zero = 0;
    driver.answer("TGerbSettingsDlg", [](Form& f) {
        EXPECT_EQ(f.form().Caption(), "NC Drill Import Settings");
        f.click("MetricRb");
        f.ok();
    });
    EXPECT_EQ(Run(1,
                  [](Form& f) {
                      f.click("SettingsBtn");
                      // The new units are visible while the dialog is open, but the engine's
                      // record changes only on OK.
                      EXPECT_EQ(f.find("UnitsLbl").Text(), "Start Units: 2.4 Trailing Abs mm ");
                      f.cancel();
                  }),
              0);
    EXPECT_EQ(Document().NCImport.Units, 0);
    EXPECT_EQ(Document().NCImport.Zero, 0);
}

class DrillMillExport : public NCEngineTest {
protected:
    // One tool gives the generated header one T line, and one named layer gives the list an entry
    // to choose.
    void SetUp() override {
        NCEngineTest::SetUp();
        SeedTool(1, 320, 9500);
        Document().Layers[3].Name = "drill";
        Document().NCExport.Layer = 1;
    }
    int32_t Run(int32_t isDrill, std::function<void(Form&)> user) {
        driver.answer("TDrillMillExportDlg", std::move(user));
        return QUILLON_RunDrillMillExportDialog(document, isDrill);
    }
    static std::string Memo(Form& f) { return f.find("dxHeaderMemo").Text(); }
    ui::driver::TUserDriver driver;
};

TEST_F(DrillMillExport, SaveHandsTheEngineTheFormatLayerFlagsAndTheEditedHeader) {
    // Only these two keys are stored. The other parts of the format come from defaults, which the
    // label shows as 2 leading digits, absolute and inch.
    dialogs::SettingsFile().WriteInteger("DrillExport", "Trail", 4);
    dialogs::SettingsFile().WriteInteger("DrillExport", "Zero", 0);
    ASSERT_EQ(Run(1,
                  [](Form& f) {
                      EXPECT_EQ(f.find("UnitsLbl").Text(), "2.4 Leading Abs Inch ");
                      EXPECT_EQ(f.find("SelLayerCbx").Text(), "All Layer(s)");
                      EXPECT_TRUE(static_cast<ui::TCheckBox&>(f.find("ReportChckBox")).Checked());
                      // The label says Leading and the header TZ for the same Zero 0: the label
                      // names the zeros left out, the header those that are kept.
                      EXPECT_EQ(Memo(f), "G92\r\nM48\r\nINCH,TZ\r\nFMAT,2\r\nT01C0.0320\r\nDETECT,ON\r\n%");
                      f.select("SelLayerCbx", "L3: drill");
                      f.click("StepChckBox");
                      f.click("ReportChckBox");
                      // The user may add to the generated text, and the engine has to receive the
                      // memo as edited.
                      static_cast<ui::TMemo&>(f.find("dxHeaderMemo")).Lines().Add("M30");
                      f.ok();
                  }),
              1);
    const camvyro::TNCExportOptions& o = Document().NCExport;
    EXPECT_EQ(o.Trail, 4);
    EXPECT_EQ(o.Layer, 1);
    EXPECT_EQ(o.Step, 1);
    EXPECT_EQ(o.Report, 0);
    // The memo's text ends without a line break, but in the header for the engine every line is
    // closed by one, the last included.
    EXPECT_EQ(o.Header, "G92\r\nM48\r\nINCH,TZ\r\nFMAT,2\r\nT01C0.0320\r\nDETECT,ON\r\n%\r\nM30\r\n");
    EXPECT_EQ(Stored("DrillExport", "Step"), "1");
    EXPECT_EQ(Stored("DrillExport", "Report"), "0");
    // Lead was not in the settings before; OK stores the whole format, not just what changed.
    EXPECT_EQ(Stored("DrillExport", "Lead"), "2");
}

TEST_F(DrillMillExport, NewUnitsRebuildTheHeaderAndCancelWritesNothing) {
    driver.answer("TGerbSettingsDlg", [](Form& f) {
        EXPECT_EQ(f.form().Caption(), "Mill/Rout Export Settings");
        f.click("MetricRb");
        f.ok();
    });
    EXPECT_EQ(Run(0,
                  [](Form& f) {
                      EXPECT_EQ(f.form().Caption(), "Export Mill/Route Data");
                      EXPECT_FALSE(f.find("ReportChckBox").Visible());
                      // This line stands for an edit by the user. New units generate the header
                      // afresh, so it is gone from the text compared below.
                      static_cast<ui::TMemo&>(f.find("dxHeaderMemo")).Lines().Add("edited");
                      f.click("UnitsBtn");
                      EXPECT_EQ(f.find("UnitsLbl").Text(), "Start Units: 2.3 Trailing Abs mm ");
                      // The size is converted with the units, 0.0320 inch to 0.8128 mm, and LZ
                      // comes from the default zero mode, labelled Trailing.
                      EXPECT_EQ(Memo(f), "G92\r\nM48\r\nMETRIC,LZ\r\nFMAT,2\r\nT01C0.8128\r\nDETECT,ON\r\n%");
                      f.cancel();
                  }),
              0);
    // Mill exports keep their settings in a section of their own, so this is the one Cancel must
    // leave alone.
    EXPECT_EQ(Stored("MillExport", "Units"), "(none)");
    EXPECT_EQ(Document().NCExport.Units, 0);
}

TEST_F(DrillMillExport, MillFilesKeepTheEnginesReportFlag) {
    // Engine and settings disagree on purpose. The report box is hidden for mill files, so OK must
    // neither copy the stored 0 to the engine nor the engine's 1 to the settings.
    Document().NCExport.Report = 1;
    dialogs::SettingsFile().WriteInteger("MillExport", "Report", 0);
    ASSERT_EQ(Run(0, [](Form& f) { f.ok(); }), 1);
    EXPECT_EQ(Document().NCExport.Report, 1);
    EXPECT_EQ(Stored("MillExport", "Report"), "0");
    EXPECT_EQ(Stored("MillExport", "Step"), "0");
}

TEST_F(DrillMillExport, TheToolTableButtonShowsTheToolsAsTheTableLeftThem) {
    driver.answer("Tool Table", [this](Form& f) {
        // The tool appears in the document while the table is open. The export dialog therefore
        // has to read the tools again once the table closes, and rebuild its header from them.
        SeedTool(2, 500, 9501); // as if typed and stored by the table
        f.ok();
    });
    ASSERT_EQ(Run(1,
                  [](Form& f) {
                      f.click("ToolTableBtn");
                      EXPECT_NE(Memo(f).find("T02C0.0500"), std::string::npos);
                      f.ok();
                  }),
              1);
    // The rebuilt header is also what OK hands to the engine, not the one made on opening.
    EXPECT_NE(Document().NCExport.Header.find("T02C0.0500"), std::string::npos);
}

} // namespace
