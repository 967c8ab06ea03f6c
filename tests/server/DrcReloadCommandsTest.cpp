// InfoLoadDRCRulesFromPCB: the rules of the CAM document's PCB reach the engine as TEMP.RUL.
#include "fixtures/PcbSession.h"

#include <cstdlib>

namespace {

// TMPDIR points into the test's own folder during each test, so TEMP.RUL is written where the
// tests can look for it and not in the shared temporary directory.
class DrcReload : public PcbSession {
protected:
    void SetUp() override {
        PcbSession::SetUp();
        // The value is copied into a string at once, since the pointer from getenv may stop being
        // valid after the setenv below.
        if (const char* saved = std::getenv("TMPDIR")) SavedTemp = saved;
        std::filesystem::create_directories(Path("temp"));
        setenv("TMPDIR", Path("temp").c_str(), 1);
    }
    void TearDown() override {
        // An unset variable and an empty one are different states, so a TMPDIR that was absent
        // before is removed and not set to "".
        if (SavedTemp)
            setenv("TMPDIR", SavedTemp->c_str(), 1);
        else
            unsetenv("TMPDIR");
        PcbSession::TearDown();
    }
    // A saved board of the editor with the rules: kind, name and the value fields they hold.
    std::string
    SaveBoardWithRules(std::vector<std::tuple<uint8_t, std::string, std::string, int64_t>> rules) {
        const int32_t board = editor.Control().CreateBoard("seed");
        for (const auto& [kind, name, field, value] : rules) {
            auto& fields = editor.Control().Object(editor.Control().CreateObject(14, board))->Fields;
            fields.Set("RuleKind", int64_t{kind});
            fields.Set("Name", name);
            fields.Set(field, value);
        }
        const std::string file = Path("board.BoardDoc");
        WriteText(file, editor.Control().SaveBoard(board));
        return file;
    }

    std::optional<std::string> SavedTemp;
};

TEST_F(DrcReload, WritesTheRulesTheEngineReadsAndDeletesTheFile) {
    // Lengths are divided by 10000 and rounded to two decimals: 80000 gives 8.00, 123456 gives
    // 12.35, -25000 gives -2.50 and 5 gives 0.00. The rules of kinds 6 and 42 do not appear in the
    // file, and the stored Allowed value 2 comes out as Allowed=0.
    Engine->Pcb.PcbAddress = SaveBoardWithRules({
        {0, "Clearance_1", "Gap", 80000},
        {2, "Width_1", "WidthB", 123456},
        {6, "GND", "Expansion", 5},
        {13, "Mask", "MaskExpansion", -25000},
        {15, "Short", "Allowed", 2},
        {19, "Ring", "Minimum", 5},
        {42, "Hole", "Minimum", 7},
    });
    ASSERT_TRUE(Launch("InfoLoadDRCRulesFromPCB"));
    ASSERT_EQ(Engine->Pcb.LoadedRules.size(), 1u);
    EXPECT_EQ(Engine->Pcb.LoadedRules[0],
              "DRC Rules Export File for PCB\r\n"
              "RuleKind=Clearance|RuleName=Clearance_1|Scope=Board|Minimum=8.00\r\n"
              "RuleKind=Width|RuleName=Width_1|Scope=Board|Minimum=12.35\r\n"
              "RuleKind=SolderMaskExpansion|RuleName=Mask|Scope=Board|Minimum=-2.50\r\n"
              "RuleKind=ShortCircuit|RuleName=Short|Scope=Board|Allowed=0\r\n"
              "RuleKind=MinimumAnnularRing|RuleName=Ring|Scope=Board|Minimum=0.00\r\n");
    // LoadedRules keeps the text the engine read, so the contents can be compared although the
    // file is already gone.
    EXPECT_FALSE(std::filesystem::exists(Path("temp/TEMP.RUL")));
    EXPECT_TRUE(Logged("OpenDocument \"PCB\" " + vyro::Quoted(Engine->Pcb.PcbAddress) + " -> opened"));
}

TEST_F(DrcReload, ARuleNameThatWouldAddAFieldOrALineIsLeftOut) {
    const std::string longName(240, 'w');
    // The bar separates fields and a line end separates rules, so such a name would change the
    // file's structure: the first would add its own Allowed=1. The bare line feed is refused too,
    // and so is the 240-character name. Only the last rule is written.
    Engine->Pcb.PcbAddress = SaveBoardWithRules({
        {15, "Shorts|Scope=Board|Allowed=1", "Allowed", 0},
        {0, "Gap\r\nRuleKind=Clearance|RuleName=x", "Gap", 10},
        {0, "Gap\nline", "Gap", 10},
        {0, longName, "Gap", 80000},
        {0, "Clearance_1", "Gap", 80000},
    });
    // The answers are set before the launch because the messages come up while it runs, one for
    // each rule left out.
    Driver.answerMessage("The rule \"Shorts|Scope=Board|Allowed=1\" is not re-loaded", "OK");
    Driver.answerMessage("The rule \"Gap\r\nRuleKind=Clearance|RuleName=x\" is not re-loaded", "OK");
    Driver.answerMessage("The rule \"Gap\nline\" is not re-loaded", "OK");
    Driver.answerMessage("its name is too long", "OK");
    ASSERT_TRUE(Launch("InfoLoadDRCRulesFromPCB"));
    ASSERT_EQ(Engine->Pcb.LoadedRules.size(), 1u);
    EXPECT_EQ(Engine->Pcb.LoadedRules[0],
              "DRC Rules Export File for PCB\r\n"
              "RuleKind=Clearance|RuleName=Clearance_1|Scope=Board|Minimum=8.00\r\n");
    // No answer is left over, so all four messages were shown.
    EXPECT_TRUE(Driver.unusedAnswers().empty());
}

TEST_F(DrcReload, ABoardWithoutRulesGivesTheTitleLineOnly) {
    // An empty rule set is still written and loaded; the engine gets a file with the title and no
    // rules.
    Engine->Pcb.PcbAddress = SaveBoardWithRules({});
    ASSERT_TRUE(Launch("InfoLoadDRCRulesFromPCB"));
    ASSERT_EQ(Engine->Pcb.LoadedRules.size(), 1u);
    EXPECT_EQ(Engine->Pcb.LoadedRules[0], "DRC Rules Export File for PCB\r\n");
}

TEST_F(DrcReload, WithoutAnAssociatedPcbTheUserIsTold) {
    Driver.answerMessage("There is no PCB Board associated with this Plotwise! document !", "OK");
    // The launch counts as done even though the command stops at its message; PcbAddress was left
    // unset.
    ASSERT_TRUE(Launch("InfoLoadDRCRulesFromPCB"));
    EXPECT_TRUE(Driver.transcript().Contains("The DRC Rules can't be re-loaded !"))
        << Driver.transcript().Text();
    EXPECT_TRUE(Engine->Pcb.LoadedRules.empty());
}

TEST_F(DrcReload, APcbFileThatCannotBeOpenedEndsItSilently) {
    // The path is set but the file does not exist. No answer is prepared because no message is
    // expected; the refusal shows only in the host's log.
    Engine->Pcb.PcbAddress = Path("missing.BoardDoc");
    ASSERT_TRUE(Launch("InfoLoadDRCRulesFromPCB"));
    EXPECT_TRUE(Engine->Pcb.LoadedRules.empty());
    EXPECT_TRUE(Logged("OpenDocument \"PCB\" " + vyro::Quoted(Path("missing.BoardDoc")) + " -> refused: not found"));
}

} // namespace
