// The small NC dialogs that keep their values in the settings file and the caller's
// arguments (simple drill export, drill text, rout pad options) and the route path window.
#include "NCEngine.h"
#include "dialogs/core/controls/XPComboBox.h"
#include "dialogs/output/nc/NCExports.h"
#include "dialogs/output/nc/ToolPathCamDlg.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/RadioButton.h"
#include "platform/ui/driver/UserDriver.h"

#include <cstring>

namespace {

using ui::driver::Form;

// Both drill dialogs run inside the call that opens them, so a test registers its answer with the
// driver first and checks results after the call returns.
class DrillDialogs : public NCEngineTest {
protected:
    ui::driver::TUserDriver driver;
};

// The setting keeps the bare number, not the list text. For "L123: INNER" that is "123", so a
// number of three digits has to come through whole.
TEST_F(DrillDialogs, SimpleExportStoresTheChosenLayerNumberAndTheFormat) {
    Document().Layers[7].Name = "TOP";
    Document().Layers[12].Name = "BOTTOM";
    Document().Layers[123].Name = "INNER";
    for (auto [item, number] : {std::pair{"L7: TOP", "7"}, {"L12: BOTTOM", "12"}, {"L123: INNER", "123"}}) {
        driver.answer("TDrillEasyDlg", [item](Form& f) {
            // OK follows the layer list: disabled while nothing is chosen, enabled by a choice,
            // disabled again by the empty entry. A run can therefore not end in OK without a
            // layer.
            EXPECT_FALSE(f.find("OKBtn").Enabled());
            EXPECT_EQ(f.find("UnitsLbl").Text(), "2.3 Trailing Abs Inch ");
            f.select("LayerCbx", item);
            EXPECT_TRUE(f.find("OKBtn").Enabled());
            f.select("LayerCbx", "");
            EXPECT_FALSE(f.find("OKBtn").Enabled());
            f.select("LayerCbx", item);
            f.ok();
        });
        ASSERT_EQ(QUILLON_RunDrillEasyDialog(), 1);
        EXPECT_EQ(Stored("DrillExport", "Layer"), number);
        // Nobody touched the format in this run, so OK also writes the default: 3 is the digit
        // after the point in the label "2.3".
        EXPECT_EQ(Stored("DrillExport", "Trail"), "3");
    }
}

TEST_F(DrillDialogs, SimpleExportCancelWritesNeitherLayerNorFormat) {
    Document().Layers[7].Name = "TOP";
    // This answer belongs to the dialog that UnitsBtn opens from inside the other one, so both
    // have to be registered before the outer call starts.
    driver.answer("TGerbSettingsDlg", [](Form& f) {
        EXPECT_EQ(f.form().Caption(), "NC Drill Export Settings");
        f.click("MetricRb");
        f.ok();
    });
    driver.answer("TDrillEasyDlg", [](Form& f) {
        f.click("UnitsBtn");
        // An accepted format shows in the label at once but stays in the dialog until its own OK.
        // The cancel below drops it.
        EXPECT_EQ(f.find("UnitsLbl").Text(), "2.3 Trailing Abs mm ");
        f.select("LayerCbx", "L7: TOP");
        f.cancel();
    });
    EXPECT_EQ(QUILLON_RunDrillEasyDialog(), 0);
    // "(none)" stands for a key that was never written, so cancelling must not even store
    // defaults.
    EXPECT_EQ(Stored("DrillExport", "Layer"), "(none)");
    EXPECT_EQ(Stored("DrillExport", "Units"), "(none)");
}

// Height, orientation and message go in and come back through the caller's variables. The
// orientation is also kept in the settings, 1 for Vertical and 0 for Horizontal.
TEST_F(DrillDialogs, DrillTextOpensOnTheStoredOrientationAndHandsBackWhatItShows) {
    dialogs::SettingsFile().WriteInteger("DrillText", "Rotate", 1);
    driver.answer("Drill Text", [](Form& f) {
        EXPECT_EQ(f.find("OrientationCbx").Text(), "Vertical");
        // The height is shown with three decimals, 1.23456 as 1.235. The edit is disabled, yet OK
        // hands back the shown text, so the caller's value becomes 1.235 although nobody typed.
        EXPECT_EQ(f.find("HeightEdt").Text(), "1.235");
        EXPECT_FALSE(f.find("HeightEdt").Enabled());
        EXPECT_EQ(f.find("MsgEdt").Text(), "REV A");
        f.type("MsgEdt", "REV B");
        f.select("OrientationCbx", "Horizontal");
        f.ok();
    });
    double height = 1.23456;
    int32_t orientation = 1;
    char message[256] = "REV A";
    ASSERT_EQ(QUILLON_RunDrillTextDialog(&height, &orientation, message), 1);
    EXPECT_DOUBLE_EQ(height, 1.235);
    EXPECT_EQ(orientation, 0);
    EXPECT_STREQ(message, "REV B");
    EXPECT_EQ(Stored("DrillText", "Rotate"), "0");

    // The second run starts from the values the first one left. Cancel must leave the caller's
    // buffer and the setting as they were.
    driver.answer("Drill Text", [](Form& f) {
        f.type("MsgEdt", "changed");
        f.cancel();
    });
    EXPECT_EQ(QUILLON_RunDrillTextDialog(&height, &orientation, message), 0);
    EXPECT_STREQ(message, "REV B");
    EXPECT_EQ(Stored("DrillText", "Rotate"), "0");
}

TEST_F(DrillDialogs, RoutPadOptionsWriteEveryKeyAsOneOrZero) {
    // Three starting states are covered: 5 counts as checked and is normalised to 1, 0 stays 0,
    // and the absent m_nDrillRound is written as 1.
    dialogs::SettingsFile().WriteInteger("RoutOptions", "m_nCleanup", 5);
    dialogs::SettingsFile().WriteInteger("RoutOptions", "m_nPlungeCenter", 0);
    driver.answer("Rout Pads Options", [](Form& f) {
        EXPECT_TRUE(static_cast<ui::TCheckBox&>(f.find("ConvertChckBox")).Checked()); // absent: 1
        f.ok();
    });
    ASSERT_EQ(QUILLON_RunToolPathOptionsDialog(), 1);
    EXPECT_EQ(Stored("RoutOptions", "m_nCleanup"), "1");
    EXPECT_EQ(Stored("RoutOptions", "m_nDrillRound"), "1");
    EXPECT_EQ(Stored("RoutOptions", "m_nPlungeCenter"), "0");
}

// This window stays open between calls, so the tests work it directly through User() instead of
// registering answers. The tools are seeded in SetUp because Create fills the tool list from the
// document.
class RoutePathWindow : public NCEngineTest {
protected:
    void SetUp() override {
        NCEngineTest::SetUp();
        SeedTool(1, 320, 9500);
        SeedTool(2, 500, 9501);
        SeedTool(3, 930, 9502);
    }
    // The window goes before the base fixture does. A test may have destroyed it already, so a
    // second Destroy has to be accepted.
    void TearDown() override {
        QUILLON_ToolPathCam_Destroy();
        NCEngineTest::TearDown();
    }
    // Dereferences the window pointer, so it may be called only after a successful Create.
    Form User() { return driver.on(*dialogs::ToolPathWindow()); }
    // Counts run from the start of the test, so successive expectations in one test are
    // cumulative.
    size_t Count(const char* entry) { return CallsOf(entry).size(); }
    ui::driver::TUserDriver driver;
};

TEST_F(RoutePathWindow, LivesFromCreateToDestroyAndAnswersNothingWithout) {
    EXPECT_EQ(QUILLON_ToolPathCam_IsCreated(), 0);
    EXPECT_EQ(QUILLON_ToolPathCam_GetTool(), -1);
    EXPECT_EQ(QUILLON_ToolPathCam_GetSide(), -1);
    QUILLON_ToolPathCam_SetTool(2); // nothing there: nothing happens
    ASSERT_EQ(QUILLON_ToolPathCam_Create(), 1);
    dialogs::TToolPathCamDlg* first = dialogs::ToolPathWindow();
    SeedTool(4, 100, 9503);
    // A second Create succeeds, keeps the same window and refills its list: the three tools of
    // SetUp plus tool 4 make four entries.
    ASSERT_EQ(QUILLON_ToolPathCam_Create(), 1);
    EXPECT_EQ(dialogs::ToolPathWindow(), first);
    EXPECT_EQ(static_cast<dialogs::TXPComboBox&>(User().find("ToolCbx")).Items().Count(), 4);
    QUILLON_ToolPathCam_SetCompensation("C1");
    char buffer[256] = {};
    QUILLON_ToolPathCam_GetCompensation(buffer);
    EXPECT_STREQ(buffer, "C1");
    QUILLON_ToolPathCam_Destroy();
    EXPECT_EQ(QUILLON_ToolPathCam_IsCreated(), 0);
}

TEST_F(RoutePathWindow, SettingAToolShowsTheEntryOfThatNumber) {
    // With D-code 0 tool 2 drops out of the list and tool 3 becomes the second entry. Using the
    // tool number as a list position would miss it.
    Document().Tools[2].DCode = 0; // listed: tools 1 and 3
    ASSERT_EQ(QUILLON_ToolPathCam_Create(), 1);
    QUILLON_ToolPathCam_SetTool(3);
    QUILLON_ToolPathCam_ShowDialog();
    EXPECT_EQ(User().find("ToolCbx").Text(), "Tool# 3: 0.0930  C:0.0000  Z:0.0000");
}

TEST_F(RoutePathWindow, PassesTheUsersChoicesOnAtOnce) {
    ASSERT_EQ(QUILLON_ToolPathCam_Create(), 1);
    QUILLON_ToolPathCam_SetTool(3);
    QUILLON_ToolPathCam_SetSide(0);
    QUILLON_ToolPathCam_ShowDialog();
    Form f = User();
    EXPECT_EQ(f.find("ToolCbx").Text(), "Tool# 3: 0.0930  C:0.0000  Z:0.0000");
    // Tool and side set by the program do not apply anything; the engine is called only for what
    // the user does.
    EXPECT_EQ(Count("CAMAPI_ToolPathCamApply"), 0u);
    f.select("ToolCbx", "Tool# 2: 0.0500  C:0.0000  Z:0.0000");
    EXPECT_EQ(Count("CAMAPI_ToolPathCamApply"), 1u);
    EXPECT_EQ(QUILLON_ToolPathCam_GetTool(), 2);
    // The choice also reaches the document: 9491 is the D-code 9501 of tool 2 less 10.
    EXPECT_EQ(Document().CurrentAperture, 9491);
    f.click("RightRadioBtn");
    EXPECT_EQ(QUILLON_ToolPathCam_GetSide(), 1);
    f.click("ToggleDirBtn");
    EXPECT_EQ(QUILLON_ToolPathCam_GetSide(), 0);
    EXPECT_TRUE(static_cast<ui::TRadioButton&>(f.find("LeftRadioBtn")).Checked());
    // Together the radio button and the toggle have added one direction call and one apply to the
    // apply made by the tool choice.
    EXPECT_EQ(Count("CAMAPI_ToolPathApplyDirection"), 1u);
    EXPECT_EQ(Count("CAMAPI_ToolPathCamApply"), 2u);
    f.click("PlungeBtn");
    f.click("RetractBtn");
    EXPECT_EQ(Count("CAMAPI_AssignLeadIn"), 1u);
    EXPECT_EQ(Count("CAMAPI_AssignLeadOut"), 1u);
    f.click("OKBtn");
    EXPECT_EQ(Count("CAMAPI_ToolPathCamApply"), 3u);
    // OK applies once more and only hides the window, which still exists until Destroy; that is
    // why its pointer can be used here.
    EXPECT_FALSE(dialogs::ToolPathWindow()->Visible());
    EXPECT_EQ(QUILLON_ToolPathCam_IsCreated(), 1);
}

TEST_F(RoutePathWindow, ModeCaptionAndTheSideWithoutOffset) {
    ASSERT_EQ(QUILLON_ToolPathCam_Create(), 1);
    QUILLON_ToolPathCam_SetModify(1);
    QUILLON_ToolPathCam_SetMode(1);
    QUILLON_ToolPathCam_SetSide(2);
    QUILLON_ToolPathCam_ShowDialog();
    Form f = User();
    EXPECT_EQ(f.form().Caption(), "Modify Rout Path(s)...");
    EXPECT_FALSE(f.find("PlungeBtn").Enabled());
    EXPECT_FALSE(f.find("RetractBtn").Enabled());
    // Toggling swaps sides 0 and 1. Side 2, without offset, has no opposite and stays.
    f.click("ToggleDirBtn");
    EXPECT_TRUE(static_cast<ui::TRadioButton&>(f.find("NoneRadioBtn")).Checked());
    EXPECT_EQ(QUILLON_ToolPathCam_GetSide(), 2);
    // The window is already showing, so these setters have to update its buttons and caption at
    // once.
    QUILLON_ToolPathCam_SetMode(0);
    QUILLON_ToolPathCam_SetModify(0);
    EXPECT_TRUE(f.find("PlungeBtn").Enabled());
    EXPECT_EQ(f.form().Caption(), "Create Rout Path(s)...");
    f.click("CancelBtn");
    // Neither the setters nor the toggle applied anything here, so Cancel is reported with no
    // apply before it.
    EXPECT_EQ(Count("CAMAPI_ToolPathCancel"), 1u);
    EXPECT_EQ(Count("CAMAPI_ToolPathCamApply"), 0u);
}

} // namespace
