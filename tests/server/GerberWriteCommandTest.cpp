// GerberWrite against the engine's call log: the parameters become the thirteen arguments after
// the engine window, by kind and in order.
#include "fixtures/TestDocument.h"
#include "fixtures/EngineStandIn.h"

#include <string>
#include <vector>

namespace {

using camvyro::TLogCall;

// The arguments after the window as the log describes them.
std::string ArgumentsAfterWindow(const TLogCall& call) {
    // The window is checked separately as a number, so the expected texts need not repeat it. The
    // call must have at least one argument.
    TLogCall rest{call.Name, {call.Arguments.begin() + 1, call.Arguments.end()}};
    return camvyro::TCallLog::Describe(rest);
}

// Run sends one parameter string through GerberWrite and returns the engine calls it caused. The
// tests check the conversion of each value, the focus before the call and the length of the folder
// argument.
class GerberWriteCommand : public EngineTest {
protected:
    std::vector<TLogCall> Run(TTestDocument& document, const char* parameters) {
        Control().ClearLog();
        // GerberWrite wants writable text, so the parameters are copied into a string that lives
        // until the call returns.
        std::string buffer(parameters);
        document.Commands().GerberWrite(nullptr, buffer.data());
        return Control().Calls();
    }
};

TEST_F(GerberWriteCommand, HandsItsParametersToTheEngineByKind) {
    struct Case {
        const char* parameters;
        const char* arguments;
    };
    // The digit counts take the leading whole number: " -3x" gives -3, "$1F" is hexadecimal and
    // gives 31, and "x9" has no leading number and gives 0. Of eleven nines only the nine that fit
    // into 32 bits are kept, while -2147483648, the lowest 32-bit value, passes whole. With
    // neither a folder nor a document file name the folder argument is a lone backslash.
    const Case cases[] = {
        {"", R"(My_ID_GERBER_WRITE("\", "", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0))"},
        {"GerberExportDirectory=out|GerberFiles2Export=top.gbr,bottom.gbr|IntegerPartDigits=2|"
         "DecimalPartDigits=4|Units=Metric|Type=Incremental|ZeroSuppression=Trailing|UseStepRepeatCodes=True|"
         "CompositeLayers2IndividualFiles=true|UseArcsG75=TRUE|FireResolution=1/8 mil|"
         "ConvertPolygons2VectorFill=True|GerberType=rs-274-x",
         R"(My_ID_GERBER_WRITE("out\", "top.gbr,bottom.gbr", 2, 4, 1, 1, 1, 1, 1, 1, 1, 1, 1))"},
        // Other values: the choices' last codes, flags off, leading whole numbers.
        {"GerberExportDirectory=C:\\cam\\|IntegerPartDigits= -3x|DecimalPartDigits=$1F|Units=Inch|"
         "Type=Absolute|ZeroSuppression=None|UseArcsG75=Yes|FireResolution=1/2 Mil|GerberType=Fire9000",
         R"(My_ID_GERBER_WRITE("C:\cam\", "", -3, 31, 0, 0, 2, 0, 0, 0, 2, 0, 2))"},
        {"ZeroSuppression=Leading|FireResolution=1/4 Mil|GerberType=RS-274|IntegerPartDigits=x9",
         R"(My_ID_GERBER_WRITE("\", "", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0))"},
        // Present but empty: the choices' last codes.
        {"ZeroSuppression=|FireResolution=|GerberType=",
         R"(My_ID_GERBER_WRITE("\", "", 0, 0, 0, 0, 2, 0, 0, 0, 2, 0, 2))"},
        {"IntegerPartDigits=99999999999|DecimalPartDigits=-2147483648",
         R"(My_ID_GERBER_WRITE("\", "", 999999999, -2147483648, 0, 0, 0, 0, 0, 0, 0, 0, 0))"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parameters);
        TTestDocument document;
        // The file name stays unset here, which is why rows without a folder expect just the
        // backslash.
        document.Window = 4711;
        const std::vector<TLogCall> calls = Run(document, c.parameters);
        ASSERT_EQ(calls.size(), 1u);
        // Fourteen is the window plus the thirteen arguments; the check comes before any of them
        // is read.
        ASSERT_EQ(calls[0].Arguments.size(), 14u);
        EXPECT_EQ(calls[0].Arguments[0].Integer, 4711);
        EXPECT_EQ(ArgumentsAfterWindow(calls[0]), c.arguments);
    }
}

TEST_F(GerberWriteCommand, FocusesTheEditorFirstAndLeavesTheModifiedFlag) {
    // The document asks this callback for the call count at each event, so "focus@0" shows that
    // the editor had the focus before the engine wrote.
    TTestDocument document([this] { return Control().Calls().size(); });
    Run(document, "GerberExportDirectory=out");
    EXPECT_EQ(document.Events, std::vector<std::string>{"focus@0"});
    EXPECT_FALSE(document.Modified);
}

TEST_F(GerberWriteCommand, ALongFolderIsCutWithinTheEngineBuffer) {
    TTestDocument document;
    const std::string parameters = "GerberExportDirectory=" + std::string(300, 'a');
    const std::vector<TLogCall> calls = Run(document, parameters.c_str());
    ASSERT_EQ(calls.size(), 1u);
    // The 300 letters end at 255, and the cut leaves no room for the closing backslash that
    // shorter folders get.
    EXPECT_EQ(calls[0].Arguments[1].Text, std::string(255, 'a'));
}

} // namespace
