// The automation commands: mouse replay, repeat mode and macro recording, and the three queries
// that answer in the parameter buffer. The engine stand-in converts 100 display units to one
// logical unit, logical y upwards.
#include "fixtures/CommandCalls.h"

namespace {

using Strings = std::vector<std::string>;

// Each test runs commands through Run, which hands back the parameter buffer as the command left
// it, and then compares Calls() with the engine calls expected of the latest Run.
class AutomationCommands : public CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        // The server window has to exist before its handle can be looked up for the current view.
        // The handle must be nonzero, or the AllWithWindow checks could not tell a passed window
        // from the zero used when there is no editor view.
        DllApi::CreateServerWindow(0);
        Document.Window = DllApi::GetWindowForView(Control().CurrentView());
        ASSERT_NE(Document.Window, 0);
    }
    // These checks run after each test of the fixture, so a command that starts to raise document
    // events or sets the modified flag fails here even if its own test looks only at engine calls.
    void TearDown() override {
        EXPECT_TRUE(Document.Events.empty()) << "no automation command moves the focus";
        EXPECT_FALSE(Document.Modified);
        CommandTest::TearDown();
    }
};

TEST_F(AutomationCommands, MouseReplayNeedsBothCoordinatesAsWholeNumbers) {
    struct Case {
        const char* parameters;
        const char* coordinates; // empty: no call
    };
    // A sign is accepted and normalised, so "+4" reaches the engine as 4. A fraction, an empty
    // value, a missing key or a number beyond 32 bits such as 99999999999 suppresses the whole
    // call; the valid coordinate is not sent alone.
    const Case cases[] = {
        {"MouseXPos=10|MouseYPos=20", "(10, 20)"},
        {"MouseXPos=-3|MouseYPos=+4", "(-3, 4)"},
        {"MouseXPos=10|MouseYPos=1.5", ""},
        {"MouseXPos=10", ""},
        {"MouseYPos=10", ""},
        {"MouseXPos=|MouseYPos=1", ""},
        {"MouseXPos=1|MouseYPos=99999999999", ""},
    };
    const std::pair<TOperation, std::string> commands[] = {
        {&IPlotwiseCommands::LeftBtn_Click, "LeftBtn_Click"},
        {&IPlotwiseCommands::RightBtn_Click, "RightBtn_Click"},
        {&IPlotwiseCommands::MouseMove, "MouseMove"},
    };
    for (const auto& [operation, entry] : commands) {
        for (const Case& c : cases) {
            SCOPED_TRACE(entry + " " + c.parameters);
            EXPECT_EQ(Run(operation, c.parameters), c.parameters);
            // Dereferencing reads the first character, which is the terminator for an empty
            // string, so an empty entry expects an empty call list.
            EXPECT_EQ(Calls(), *c.coordinates ? Strings{entry + c.coordinates} : Strings{});
            EXPECT_TRUE(AllWithWindow(Document.Window));
        }
    }
}

TEST_F(AutomationCommands, RepeatModeIsOffOnlyForTheTextZeroAndMacroRecordAlwaysCalls) {
    struct Case {
        TOperation operation;
        const char* parameters;
        Strings calls;
    };
    // The comparison is with the exact text "0", not with a number: "00" and an empty value both
    // give 1. Without the key SetRepeatMode makes no call, whereas MacroRecord without a file name
    // still calls, with an empty name.
    const Case cases[] = {
        {&IPlotwiseCommands::SetRepeatMode, "RepeatMode=0", {"SetRepeatMode(0)"}},
        {&IPlotwiseCommands::SetRepeatMode, "RepeatMode=00", {"SetRepeatMode(1)"}},
        {&IPlotwiseCommands::SetRepeatMode, "RepeatMode=", {"SetRepeatMode(1)"}},
        {&IPlotwiseCommands::SetRepeatMode, "", {}},
        {&IPlotwiseCommands::MacroRecord,
         "FileName=C:\\macros\\one.mac",
         {R"(MacroRecord("C:\macros\one.mac"))"}},
        {&IPlotwiseCommands::MacroRecord, "", {R"(MacroRecord(""))"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parameters);
        Run(c.operation, c.parameters);
        EXPECT_EQ(Calls(), c.calls);
        EXPECT_TRUE(AllWithWindow(Document.Window));
    }
}

TEST_F(AutomationCommands, TheClickPositionAnswerReplacesTheParameters) {
    // No click has been made yet, so the answer is False, and the incoming LocationX and Other are
    // gone rather than merged into it.
    EXPECT_EQ(Run(&IPlotwiseCommands::GetMouseClickPosition, "LocationX=5|Other=1"), "Result=False");
    Run(&IPlotwiseCommands::LeftBtn_Click, "MouseXPos=10|MouseYPos=-20");
    EXPECT_EQ(Run(&IPlotwiseCommands::GetMouseClickPosition, ""), "Result=True|LocationX=10|LocationY=-20");
    EXPECT_EQ(Calls(), Strings{"GetMouseClickPosition(&, &)"});

    // The entry is made unavailable first and the engine is bound again afterwards, so that the
    // binding no longer finds it. The stale "Result=True" in the buffer must then still be
    // overwritten.
    Control().SetUnavailable("GetMouseClickPosition", true);
    engine.Bind();
    EXPECT_EQ(Run(&IPlotwiseCommands::GetMouseClickPosition, "Result=True"), "Result=False");
}

TEST_F(AutomationCommands, LogicalCoordinatesAnswerInScientificForm) {
    struct Case {
        const char* parameters;
        const char* answer;
    };
    // Answers carry 15 significant digits and a signed four-digit exponent. For 123456 and 1, x is
    // 1234.56, written 1.23456000000000E+0003, and y is flipped to -0.01, written
    // -1.00000000000000E-0002. Flipping a zero y must not leave a minus sign.
    const Case cases[] = {
        {"MouseXPos=100|MouseYPos=200", "MouseXLog=1.00000000000000E+0000|MouseYLog=-2.00000000000000E+0000"},
        {"MouseXPos=123456|MouseYPos=1",
         "MouseXLog=1.23456000000000E+0003|MouseYLog=-1.00000000000000E-0002"},
        {"MouseXPos=0|MouseYPos=-7", "MouseXLog=0.00000000000000E+0000|MouseYLog=7.00000000000000E-0002"},
        {"MouseXPos=-1|MouseYPos=0", "MouseXLog=-1.00000000000000E-0002|MouseYLog=0.00000000000000E+0000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parameters);
        EXPECT_EQ(Run(&IPlotwiseCommands::GetLogicalCoords, c.parameters), c.answer);
        // This stops the test when no call was made, before the next line indexes the list.
        ASSERT_EQ(Control().Calls().size(), 1u);
        EXPECT_EQ(Calls()[0].substr(0, 17), "GetLogicalCoords(");
    }
    // Missing or malformed coordinates: no call and the parameters as they were.
    EXPECT_EQ(Run(&IPlotwiseCommands::GetLogicalCoords, "MouseXPos=1|MouseYPos=2.5"),
              "MouseXPos=1|MouseYPos=2.5");
    EXPECT_TRUE(Calls().empty());
}

// The answer keys of one query are the input keys of the other, so the buffer can be passed on
// unedited. Here -250 and 75 become -2.5 and -0.75, and scaling by 100 with y flipped again
// restores both.
TEST_F(AutomationCommands, TheLogicalAnswerFedBackGivesTheDisplayPoint) {
    const std::string logical = Run(&IPlotwiseCommands::GetLogicalCoords, "MouseXPos=-250|MouseYPos=75");
    EXPECT_EQ(Run(&IPlotwiseCommands::GetDisplayCoords, logical), "MouseXDisp=-250|MouseYDisp=75");
    EXPECT_EQ(Calls(), Strings{"GetDisplayCoords(-2.5, -0.75, &, &)"});
}

TEST_F(AutomationCommands, DisplayCoordinatesNeedTwoNumbers) {
    // Both values must be finite numbers with a point as the decimal sign: "1,5" and "inf" are
    // refused just like "abc" or a missing key.
    const char* refused[] = {"MouseXLog=abc|MouseYLog=1", "MouseXLog=1", "MouseXLog=1|MouseYLog=1,5",
                             "MouseXLog=inf|MouseYLog=1"};
    for (const char* parameters : refused) {
        SCOPED_TRACE(parameters);
        EXPECT_EQ(Run(&IPlotwiseCommands::GetDisplayCoords, parameters), parameters);
        EXPECT_TRUE(Calls().empty());
    }
}

// The third argument of Run is the exact room needed, terminator included. The click answer has 55
// characters and gets 56, the logical one 67 and gets 68, the display one 45 and gets 46; a longer
// format would no longer fit.
TEST_F(AutomationCommands, TheLongestAnswersFitTheRoomTheCallerGives) {
    Run(&IPlotwiseCommands::LeftBtn_Click, "MouseXPos=-2147483648|MouseYPos=-2147483648");
    EXPECT_EQ(Run(&IPlotwiseCommands::GetMouseClickPosition, "", 56),
              "Result=True|LocationX=-2147483648|LocationY=-2147483648");
    EXPECT_EQ(Run(&IPlotwiseCommands::GetLogicalCoords, "MouseXPos=-100|MouseYPos=100", 68),
              "MouseXLog=-1.00000000000000E+0000|MouseYLog=-1.00000000000000E+0000");
    // The y value is positive because the flip turns 21474836.48 into -2147483648, the lowest
    // 32-bit value and so the longest text for both coordinates.
    EXPECT_EQ(Run(&IPlotwiseCommands::GetDisplayCoords, "MouseXLog=-21474836.48|MouseYLog=21474836.48", 46),
              "MouseXDisp=-2147483648|MouseYDisp=-2147483648");
}

TEST_F(AutomationCommands, WithoutAnEditorViewTheEngineIsCalledWithTheWindowZero) {
    // Clearing the handle does not suppress the commands: MouseMove still reaches the engine with
    // its coordinates, and only the window argument changes to 0.
    Document.Window = 0;
    EXPECT_EQ(Run(&IPlotwiseCommands::GetMouseClickPosition, ""), "Result=False");
    Run(&IPlotwiseCommands::MouseMove, "MouseXPos=1|MouseYPos=2");
    EXPECT_TRUE(AllWithWindow(0));
    EXPECT_EQ(Calls(), Strings{"MouseMove(1, 2)"});
}

} // namespace
