// The aperture, snap and units pickers and the coordinate field: what they list, what a choice
// writes to the engine and records, and what the engine sets without any of that.
#include "fixtures/PanelTest.h"
#include "camdata/SettingsFile.h"
#include "panel/PanelPickers.h"

using namespace plotwise;

namespace {

// A D-code is the run of digits between the leading D and the blanks or the end of the text,
// whatever its length. A tool number needs both the "Tool# " in front and the colon behind, so
// "Tool# 3" gives none.
TEST(PickerItems, ReadTheDcodeAndTheToolNumber) {
    const std::pair<const char*, std::optional<int32_t>> dcodes[] = {{"D1234    Round    0.1 : 0.1", 1234},
                                                                     {"D105    Round    0.1 : 0.1", 105},
                                                                     {"D10    Round", 10},
                                                                     {"D10", 10},
                                                                     {"Round", std::nullopt},
                                                                     {"Dxy    Round", std::nullopt}};
    for (const auto& [text, dcode] : dcodes) EXPECT_EQ(DCodeOfItem(text), dcode) << text;
    const std::pair<const char*, std::optional<int32_t>> tools[] = {
        {"Tool# 12: 0.010000  C:0.000000  Z:0.0000", 12},
        {"Tool# x: 1", std::nullopt},
        {"Tool# 3", std::nullopt},
        {"D10", std::nullopt}};
    for (const auto& [text, tool] : tools) EXPECT_EQ(ToolOfItem(text), tool) << text;
}

// An aperture's index is its D-code less 10: index 0 is D10 and index 5 is D15. Sizes are in
// ten-thousandths of an inch, so 100 is listed as 0.010000. D11 belongs to tool 4, which keeps it
// out of the aperture list.
class PanelPickers : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        Engine().Apertures[0].Shape = 7; // D10 round
        Engine().Apertures[0].Diameter = 100;
        Engine().Apertures[1].Shape = 7; // D11, the D-code of tool 4
        Engine().Apertures[1].Diameter = 200;
        Engine().Apertures[5].Shape = 9; // D15 rectangle, rotated
        Engine().Apertures[5].Width = 300;
        Engine().Apertures[5].Height = 100;
        Engine().Apertures[5].Rotation = 45;
        Engine().Tools[4].DCode = 11;
        Engine().Tools[4].Size = 250;
        Engine().Tools[4].ZAxis = 10;
        MakePanel();
    }
    std::vector<std::string> Items(ui::TComboBox& picker) {
        std::vector<std::string> items;
        for (int32_t i = 0; i < picker.Items().Count(); ++i) items.push_back(picker.Items()[i]);
        return items;
    }
    ui::TComboBox& Apertures() { return *Panel->dxAperturesCbx; }
    // The list is filled when it drops down. Closing it first makes the opening a real change even
    // if an earlier call left it open.
    void DropDown(ui::TComboBox& picker) {
        picker.SetDroppedDown(false);
        picker.SetDroppedDown(true);
    }
};

TEST_F(PanelPickers, ListApertureSizesInTheDocumentsUnitsLeavingOutToolDcodes) {
    DropDown(Apertures());
    EXPECT_EQ(Items(Apertures()),
              (std::vector<std::string>{"D10    Round    0.010000 : 0.010000",
                                        "D15    Rectangle    0.030000 : 0.010000 : 45.0"}));
    EXPECT_EQ(Apertures().ItemIndex(), 0);
    EXPECT_EQ(CallCount("CAMAPI_QueryDocumentData_DocumentHasChanged"), 1u);
    Engine().Units = 1;
    DropDown(Apertures());
    // An exact factor of 25.4 would print 0.254000, so the conversion uses one that is slightly
    // larger. The same factor gives 0.762002 for 0.03 inch further down.
    EXPECT_EQ(Items(Apertures())[0], "D10    Round    0.254001 : 0.254001");
}

TEST_F(PanelPickers, ListToolsInTheNcEditorMode) {
    dialogs::SettingsFile().WriteInteger("PrefGeneral", "EditorMode", 1);
    DropDown(Apertures());
    EXPECT_EQ(Items(Apertures()), (std::vector<std::string>{"Tool# 4: 0.025000  C:0.000000  Z:0.0010"}));
    Panel->SetMacroRecording(true);
    ASSERT_TRUE(Apertures().UserSelect(Items(Apertures())[0]));
    // The chosen tool 4 is turned into its D-code, 11, and then into the aperture index 11 - 10 =
    // 1. The macro records that index too, under the name Dcode.
    EXPECT_EQ(Engine().CurrentAperture, 1);
    EXPECT_EQ(Macro(), (std::vector<std::string>{"0 ", "2 Dcode=1", "4 PLOTWISE:SetCurrentDcode"}));
}

TEST_F(PanelPickers, AChosenDcodeBecomesTheCurrentApertureAndIsRecorded) {
    Panel->SetMacroRecording(true);
    DropDown(Apertures());
    ASSERT_TRUE(Apertures().UserSelect("D15    Rectangle    0.030000 : 0.010000 : 45.0"));
    EXPECT_EQ(Engine().CurrentAperture, 5);
    EXPECT_EQ(Focused(), 1u);
    EXPECT_EQ(Macro(), (std::vector<std::string>{"0 ", "2 Dcode=5", "4 PLOTWISE:SetCurrentDcode"}));
    // The next drop-down keeps the chosen D-code selected.
    DropDown(Apertures());
    // D15 is in row 1 because D11 is left out. The row is found again from the current aperture,
    // whose index is 5, so index and row must be kept apart.
    EXPECT_EQ(Apertures().ItemIndex(), 1);
}

TEST_F(PanelPickers, TheEngineSetsWhatThePickersShowWithoutTheirHandling) {
    Panel->SetMacroRecording(true);
    DropDown(Apertures());
    // Dropping the list down calls the engine itself, so the log is cleared here for the check
    // that the three setters call nothing.
    Control().ClearLog();
    Panel->Pickers().SetCurrentDcode("D99    Round    0.1 : 0.1");
    Panel->Pickers().SetCurrentUnit(1);
    Panel->Pickers().SetCurrentSnap(3);
    // The given text replaces the whole list, even for a D-code the engine has no aperture for;
    // the next drop-down fills it again.
    EXPECT_EQ(Items(Apertures()), (std::vector<std::string>{"D99    Round    0.1 : 0.1"}));
    EXPECT_EQ(Apertures().Text(), "D99    Round    0.1 : 0.1");
    EXPECT_EQ(Panel->dxUnitsCbx->Text(), "mm.");
    EXPECT_EQ(Panel->dxSnapCbx->Text(), "Center");
    EXPECT_TRUE(Control().Calls().empty());
    EXPECT_TRUE(Macro().empty());
}

TEST_F(PanelPickers, ChangingTheUnitsRebuildsTheAperturesAndRecordsBothSteps) {
    Panel->SetMacroRecording(true);
    DropDown(Apertures());
    ASSERT_TRUE(Apertures().UserSelect("D15    Rectangle    0.030000 : 0.010000 : 45.0"));
    // Drops the step recorded by the first choice, so the steps checked below come from the change
    // of units alone.
    Engine().Macro.clear();
    DropDown(*Panel->dxUnitsCbx);
    ASSERT_TRUE(Panel->dxUnitsCbx->UserSelect("mm."));
    EXPECT_EQ(Engine().Units, 1);
    EXPECT_EQ(Engine().CurrentAperture, 5);
    EXPECT_EQ(Apertures().Text(), "D15    Rectangle    0.762002 : 0.254001 : 45.0");
    EXPECT_EQ(Panel->dxNetsTList->Columns(1).Caption, "Length (mm)");
    // The rebuilt list selects D15 again through the same path as a user's choice, which records a
    // Dcode step. That happens before the units step is recorded, so the order is fixed.
    EXPECT_EQ(Macro(), (std::vector<std::string>{"0 ", "2 Dcode=5", "4 PLOTWISE:SetCurrentDcode", "0 ",
                                                 "1 Units=Metric", "4 PLOTWISE:SetUnits"}));
}

TEST_F(PanelPickers, AChosenSnapModeIsWrittenAndRecordedByName) {
    Engine().GridSnap = 2;
    Panel->SetMacroRecording(true);
    DropDown(*Panel->dxSnapCbx);
    EXPECT_EQ(Panel->dxSnapCbx->Text(), "Auto(Cen+End)");
    ASSERT_TRUE(Panel->dxSnapCbx->UserSelect("Intersection"));
    EXPECT_EQ(Engine().GridSnap, 7);
    // The engine gets the number 7, but the macro keeps the mode's name as text, hence the leading
    // 1 where a D-code has 2.
    EXPECT_EQ(Macro(), (std::vector<std::string>{"0 ", "1 SnapMode=Intersection", "4 PLOTWISE:SetSnapMode"}));
}

TEST_F(PanelPickers, ADoubleClickSelectsTheCoordinateOnTheCaretsSide) {
    ui::TEdit& edit = *Panel->dxCoordsEdit;
    struct Case {
        const char* Text;
        int32_t Caret;
        const char* Selected;
    };
    // The colon is at position 6. A caret at 6 is still in front of it and selects "1.000 " with
    // its blank; at 7 it is behind and selects " 2.000". Without a colon the whole text is
    // selected.
    const Case cases[] = {{"1.000 : 2.000", 6, "1.000 "},
                          {"1.000 : 2.000", 7, " 2.000"},
                          {"1.000 : 2.000", 0, "1.000 "},
                          {"12.5", 2, "12.5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Text) + " at " + std::to_string(c.Caret));
        Panel->Pickers().SetCoordinates(c.Text);
        edit.SetSelStart(c.Caret);
        Panel->Pickers().CoordsEditDblClick();
        EXPECT_EQ(edit.SelText(), c.Selected);
    }
}

TEST_F(PanelPickers, EnterHandsTheTypedPointToTheEngine) {
    // The field keeps at most 255 characters, so the other 45 are dropped.
    Panel->Pickers().SetCoordinates(std::string(300, '7'));
    EXPECT_EQ(Panel->Pickers().Coordinates(), std::string(255, '7'));
    char key = 'x';
    Panel->dxCoordsEdit->OnKeyPress(nullptr, key);
    // Any key but Enter, here an x, leaves the engine alone; the carriage return then hands the
    // point over exactly once.
    EXPECT_EQ(CallCount("CAMAPI_CoordsEnter"), 0u);
    key = '\r';
    Panel->dxCoordsEdit->OnKeyPress(nullptr, key);
    EXPECT_EQ(CallCount("CAMAPI_CoordsEnter"), 1u);
    EXPECT_EQ(Focused(), 1u);
}

} // namespace
