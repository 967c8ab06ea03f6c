// Steps, design-rule errors, nets, the Info report and the macro recording.
#include "PluginRecorder.h"
#include "fixtures/EngineStandIn.h"

using namespace CAMApi;

namespace {

// The base SetUp has to come first, because creating the document already goes through Control().
class EngineReports : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        document = Control().CreateDocument();
        Control().Document(document)->PluginDocument = 5;
    }
    int32_t document = 0;
};

TEST_F(EngineReports, StepsAndTheirInserts) {
    // Steps are addressed by position from zero: "pcb" is 0 and "panel" is 1. The flag set on
    // "panel" is what the nesting query below answers from.
    Control().Document(document)->Steps = {{"pcb", {}, false}, {"panel", {}, true}};
    char name[256] = "panel";
    EXPECT_EQ(CAMAPI_QueryDocumentData_StepNameSize(document), 2);
    EXPECT_EQ(CAMAPI_ExecDocumentMethod_FindStep(document, name, 0), 1);
    // A hit returns the step's index, so a miss is checked only as zero or less. The result alone
    // does not tell a miss from a hit on step 0 if a miss is reported as 0.
    EXPECT_LE(CAMAPI_ExecDocumentMethod_FindStep(document, const_cast<char*>("none"), 0), 0);
    EXPECT_GT(CAMAPI_ExecDocumentMethod_IsStepNested(document, 1), 0);
    EXPECT_EQ(CAMAPI_ExecDocumentMethod_AssignCurrentStep(document, 1), 1);
    EXPECT_EQ(CAMAPI_QueryDocumentData_StepNumber(document), 1);
    CAMAPI_ExecDocumentMethod_OnAddInsert(document, 1);
    // The first argument picks the direction: 0 stores the text in insert 0 of step 1, 1 reads it
    // back. OnAddInsert has to create that insert first, and the buffer is emptied in between so
    // that the final match can only come from the engine.
    char insert[256] = "1,2,3,4,5,6,7,8,9";
    EXPECT_EQ(CAMAPI_QueryDocumentData_DatabaseInsert(0, document, 1, 0, insert), 1);
    insert[0] = 0;
    CAMAPI_QueryDocumentData_DatabaseInsert(1, document, 1, 0, insert);
    EXPECT_STREQ(insert, "1,2,3,4,5,6,7,8,9");
    EXPECT_EQ(CAMAPI_ExecDocumentMethod_DeleteStep(document, 0), 1);
    EXPECT_EQ(CAMAPI_QueryDocumentData_StepNameSize(document), 1);
}

TEST_F(EngineReports, DrcErrorsRefreshThePanelAndAreFixedByCheck) {
    BindPluginFakes(Control());
    // Check 1 owns two errors and check 2 one, interleaved, so the fixes below must pick by check
    // number and not by position in the list.
    Control().Document(document)->DrcErrors = {
        {1, "clearance 1", false}, {2, "width 1", false}, {1, "clearance 2", false}};
    EXPECT_EQ(CAMAPI_ExecDocumentMethod_RefreshDrcTree(document), 3);
    // One clearing call comes first, then one call for each of the three errors in list order,
    // which puts "clearance 2" at index 3. The assertion guards the indexing that follows.
    ASSERT_EQ(PluginCalls().size(), 4u);
    EXPECT_EQ(PluginCalls()[0].Name, "CAMClearDrcTView");
    EXPECT_EQ(PluginCalls()[3].Text, "clearance 2");
    EXPECT_EQ(CAMAPI_DRCChecks_FixAll(document, 1), 2);
    // Item numbers count within a check. FixAll already took both errors of check 1, so its item 0
    // is gone and the call returns 0, while "width 1" is still item 0 of check 2.
    EXPECT_EQ(CAMAPI_DRCChecks_FixOneItem(document, 1, 0), 0);
    EXPECT_EQ(CAMAPI_DRCChecks_FixOneItem(document, 2, 0), 1);
    EXPECT_TRUE(Control().Document(document)->DrcErrors.empty());
}

TEST_F(EngineReports, NetsNumberFromOneAndCountNegativeWithoutANetlist) {
    // Without a netlist the count is negative, which keeps that state apart from a netlist that
    // holds no nets.
    EXPECT_LT(CAMAPI_CountNets(document), 0);
    camvyro::TEngineDocument& data = *Control().Document(document);
    data.HasNetlist = true;
    data.Nets = {"GND", "VCC"};
    EXPECT_EQ(CAMAPI_CountNets(document), 2);
    char name[256] = "VCC";
    // "VCC" sits at index 1 and so has number 2. The same buffer then takes the name of net 1, so
    // "GND" shows that it was overwritten.
    EXPECT_EQ(CAMAPI_GetNetNoFromNetName(document, name), 2);
    CAMAPI_GetNetNameFromNetNo(document, 1, name);
    EXPECT_STREQ(name, "GND");
}

TEST_F(EngineReports, InfoLinesAndTheMacroRecordingKeepTheirOrder) {
    CAMAPI_SetInfoQueryData(document, const_cast<char*>("Header"), 0);
    CAMAPI_SetInfoQueryData(document, const_cast<char*>("Width: 10"), 2);
    EXPECT_EQ(CAMAPI_GetInfoQuerySize(document), 2);
    char line[256] = {};
    int32_t level = -1;
    // Lines are read by an index from zero, so 1 is the second line. Starting level at -1 shows
    // that the call fills it in.
    CAMAPI_GetInfoQueryData(document, line, &level, 1);
    EXPECT_STREQ(line, "Width: 10");
    EXPECT_EQ(level, 2);

    CAMAPI_RecordMacroCommand(document, 0, const_cast<char*>(""), const_cast<char*>(""));
    CAMAPI_RecordMacroCommand(document, 2, const_cast<char*>("Layer"), const_cast<char*>("3"));
    CAMAPI_RecordMacroCommand(document, 4, const_cast<char*>(""),
                              const_cast<char*>("PLOTWISE:SetCurrentLayer"));
    const std::vector<camvyro::TMacroElement> expected = {
        {0, "", ""}, {2, "Layer", "3"}, {4, "", "PLOTWISE:SetCurrentLayer"}};
    // Comparing the whole list pins the number of commands, their order and the empty strings,
    // which are recorded like other values.
    EXPECT_EQ(Control().Document(document)->Macro, expected);
}

} // namespace
