// The Gerber export options as a user works them, in the full and the advanced mode.
#include "fixtures/DialogEngineTest.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/RadioButton.h"

#include <gtest/gtest.h>

// Works the Gerber export dialog against the engine's document and the settings file. Mode 0 is
// the full dialog: it shows the values from the settings file, and OK hands them to the document
// and stores them. Mode 1 shows the advanced options alone and stores them without handing
// anything to the document. Document and settings start with different values, so a test can tell
// where a shown value came from. The steps for each dialog, and for the format settings opened
// from it, are queued before the entry is called.
extern "C" int32_t QUILLON_RunGerberExportDialog(uint8_t Mode, int32_t GerberType);

namespace {

using ui::driver::Form;

// Accepts the name of a check box or a radio button. Whatever is not a check box is cast to a
// radio button unchecked, so no other kind of control may be named here.
bool Checked(Form& f, const char* name) {
    ui::TControl& control = f.find(name);
    if (auto* box = dynamic_cast<ui::TCheckBox*>(&control)) return box->Checked();
    return static_cast<ui::TRadioButton&>(control).Checked();
}

class GerbExportDlg : public DialogUserTest {
protected:
    void SetUp() override {
        DialogUserTest::SetUp();
        // These differ from what StoreSettings writes: the format here has 2 and 4 digits, the
        // settings have 3 and 4. A dialog filled from the document would show the wrong label.
        Document().GerberType = 2;
        Document().GerberFormat = {1, 0, 0, 2, 4};
        Document().GerberOptions = {0, 1, 0, 2, 1};
    }
    void StoreSettings() {
        // The dialog shows these as "3.4 None Abs mm": Lead and Trail give 3.4, Zero 2 is None,
        // Type 0 is Abs and Units 1 is mm.
        for (auto [key, value] :
             {std::pair{"Lead", 3}, {"Trail", 4}, {"Units", 1}, {"Type", 0}, {"Zero", 2}, {"GerberType", 1}})
            Settings().WriteInteger("GerberExportSettings", key, value);
        for (auto [key, value] :
             {std::pair{"Step", 1}, {"Composite", 0}, {"Circular", 1}, {"FireRes", 1}, {"Vector", 0}})
            Settings().WriteInteger("GerbExAdvanced", key, value);
    }
};

TEST_F(GerbExportDlg, TheFullModeShowsTheSettingsFileAndHandsTheShownValuesToTheEngine) {
    StoreSettings();
    driver.answer("Export Gerber(s)", [](Form& f) {
        EXPECT_EQ(f.find("TypeBtn").Caption(), "RS-274-X");
        EXPECT_EQ(f.find("FormatLbl").Caption(), "Start Units: 3.4 None Abs mm ");
        EXPECT_TRUE(Checked(f, "StepChk"));
        EXPECT_FALSE(Checked(f, "CompositeChk"));
        EXPECT_TRUE(Checked(f, "CircularChk"));
        EXPECT_FALSE(Checked(f, "VectorChk"));
        // The resolution group is hidden in this mode, yet its stored value of 1 must still reach
        // the engine with the other options.
        EXPECT_FALSE(f.find("FireResGrp").Visible());
        f.click("CompositeChk");
        f.click("StepChk");
        f.click("TypeBtn");
        EXPECT_EQ(f.find("TypeBtn").Caption(), "Fire9000");
        // Opens the format dialog answered below; its OK must update the label at once, before the
        // export dialog itself is confirmed.
        f.click("&Settings...");
        EXPECT_EQ(f.find("FormatLbl").Caption(), "Start Units: 5.4 None Abs Inch ");
        f.ok();
    });
    driver.answer("Gerber Export Settings", [](Form& f) {
        f.type("IntegerEdt", "5");
        f.click("English");
        f.ok();
    });
    Control().ClearLog();
    ASSERT_EQ(QUILLON_RunGerberExportDialog(0, 1), 1);
    EXPECT_EQ(Document().GerberType, 2);
    const camvyro::TGerberFormat& format = Document().GerberFormat;
    // Lead 5 and Units 0 come from the format dialog; the other three are the stored values,
    // handed on unchanged.
    EXPECT_EQ((std::array{format.AbsInc, format.Units, format.Zero, format.Lead, format.Trail}),
              (std::array{0, 0, 2, 5, 4}));
    const camvyro::TGerberOptions& options = Document().GerberOptions;
    // The two clicks turned StepRepeat from 1 to 0 and Composite from 0 to 1. The rest are as
    // stored.
    EXPECT_EQ((std::array{options.StepRepeat, options.Composite, options.Circular, options.FireResolution,
                          options.VectorFill}),
              (std::array{0, 1, 1, 1, 0}));
    EXPECT_EQ(Settings().ReadInteger("GerberExportSettings", "GerberType", -1), 2);
    EXPECT_EQ(Settings().ReadInteger("GerberExportSettings", "Lead", -1), 5);
    EXPECT_EQ(Settings().ReadInteger("GerberExportSettings", "Units", -1), 0);
    EXPECT_EQ(Settings().ReadInteger("GerbExAdvanced", "Composite", -1), 1);
    EXPECT_EQ(Settings().ReadInteger("GerbExAdvanced", "Step", -1), 0);
}

TEST_F(GerbExportDlg, TheTypeButtonCyclesThroughTheThreeTypes) {
    driver.answer("TGerbExportDlg", [](Form& f) {
        EXPECT_EQ(f.find("TypeBtn").Caption(), "RS-274"); // the settings file's default
        EXPECT_EQ(f.find("FormatLbl").Caption(), "Start Units: 2.3 Trailing Abs Inch ");
        // Three clicks lead back to the type shown at the start, so the button wraps round after
        // Fire9000.
        for (const char* name : {"RS-274-X", "Fire9000", "RS-274"}) {
            f.click("TypeBtn");
            EXPECT_EQ(f.find("TypeBtn").Caption(), name);
        }
        f.ok();
    });
    ASSERT_EQ(QUILLON_RunGerberExportDialog(0, 0), 1);
    // The document began with type 2, so a 0 here was written by OK.
    EXPECT_EQ(Document().GerberType, 0);
}

TEST_F(GerbExportDlg, CancelAndTheCloseBoxStoreNothing) {
    for (bool closeBox : {false, true}) {
        // Each round has its own driver, so an answer left unused in one cannot serve the next.
        ui::driver::TUserDriver local;
        local.answer("TGerbExportDlg", [closeBox](Form& f) {
            f.click("VectorChk");
            f.click("TypeBtn");
            closeBox ? f.closeBox() : f.cancel();
        });
        Control().ClearLog();
        EXPECT_EQ(QUILLON_RunGerberExportDialog(0, 0), 0);
        // The reads of creation only.
        EXPECT_EQ(CallNames(), (std::vector<std::string>{"CAMAPI_GetCurrentDocHandle",
                                                         "CAMAPI_QueryDocumentData_GerberType",
                                                         "CAMAPI_QueryDocumentData_IntFieldsEx",
                                                         "CAMAPI_QueryDocumentData_IntFieldsGerb"}));
        // Calls without arguments, such as the one that fetches the handle, are passed over. The
        // others must name document 1 as their first argument.
        for (const camvyro::TLogCall& call : Control().Calls())
            if (!call.Arguments.empty()) {
                EXPECT_EQ(call.Arguments[0].Integer, 1) << call.Name;
            }
        EXPECT_EQ(Document().GerberType, 2);
        EXPECT_EQ(SettingsText(), "");
    }
}

TEST_F(GerbExportDlg, TheAdvancedModeOffersTheFireResolutionForFire9000Only) {
    struct Case {
        int32_t gerberType;
        bool enabled;
        int32_t storedFireRes;
    };
    for (const Case c : {Case{1, false, 1}, Case{2, true, 2}}) {
        SCOPED_TRACE(c.gerberType);
        // Written again for each round because the last one stored Vector as 1. The click below
        // toggles the box, so without this the second round would store 0.
        StoreSettings();
        ui::driver::TUserDriver local;
        local.answer("TGerbExportDlg", [&c](Form& f) {
            for (const char* hidden : {"FormatGrp", "TypeBtn", "SettingsBtn", "FormatLbl"})
                EXPECT_FALSE(f.find(hidden).Visible()) << hidden;
            EXPECT_TRUE(f.find("FireResGrp").Visible());
            EXPECT_TRUE(Checked(f, "Fire8Rb"));
            // 1/16 can be chosen for type 2 alone. Type 1 keeps the stored 1, while type 2 picks
            // the other button and stores 2.
            EXPECT_EQ(f.find("Fire16Rb").Enabled(), c.enabled);
            if (c.enabled) f.click("1/16 Mil");
            f.click("VectorChk");
            f.ok();
        });
        Control().ClearLog();
        ASSERT_EQ(QUILLON_RunGerberExportDialog(1, c.gerberType), 1);
        // The full mode also reads the type, format and options from the document; here the handle
        // is the single call, so the document is neither read nor changed.
        EXPECT_EQ(CallNames(), std::vector<std::string>{"CAMAPI_GetCurrentDocHandle"});
        EXPECT_EQ(Settings().ReadInteger("GerbExAdvanced", "FireRes", -1), c.storedFireRes);
        EXPECT_EQ(Settings().ReadInteger("GerbExAdvanced", "Vector", -1), 1);
        EXPECT_EQ(Settings().ReadInteger("GerberExportSettings", "GerberType", -1), 1); // untouched
    }
}

} // namespace
