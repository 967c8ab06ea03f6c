// GerberWrite against the engine's call log: the parameters become the thirteen arguments after
// the engine window, by kind and in order.
#include "fixtures/TestDocument.h"
#include "fixtures/EngineStandIn.h"
#include "platform/ui/driver/UserDriver.h"
#include "server/CommandParameters.h"

#include <string>
#include <vector>

using namespace plotwise;

namespace {

using camvyro::TLogCall;

// The arguments after the window as the log describes them.
std::string ArgumentsAfterWindow(const TLogCall& call) {
    // Skipping the first argument needs a call that has at least one; the caller checks for
    // fourteen before coming here.
    TLogCall rest{call.Name, {call.Arguments.begin() + 1, call.Arguments.end()}};
    return camvyro::TCallLog::Describe(rest);
}

// Each test passes a parameter string to GerberWrite through Run and reads the resulting engine
// calls. Valid parameters must give one call, digit counts outside 1 to 6 must end in a message
// and no call, and paths that are too long must throw. The caller supplies the document, so a test
// can set its window and file name first and look at its events and modified flag afterwards.
class GerberWriteCommand : public EngineTest {
protected:
    std::vector<TLogCall> Run(TTestDocument& document, const char* parameters) {
        // Clearing first means the returned list holds this run's calls alone, so one test can run
        // many rows.
        Control().ClearLog();
        // The command takes a writable character pointer, so it gets a copy and not the literal
        // itself.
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
    // After the folder, the files and the two digit counts come units, coordinate type, zero
    // suppression, step-repeat, composite, arcs, fire resolution, polygon fill and Gerber type.
    // Flags are 1 only for "True" in any letter case, so UseArcsG75=Yes gives 0. An absent choice
    // gives 0, but a present one that is empty or unknown gives 2: no FireResolution is 0,
    // "FireResolution=" is 2. Digit counts may have a leading blank, a plus sign or a "$" prefix.
    const Case cases[] = {
        // Without a folder: the document's own.
        {"IntegerPartDigits=2|DecimalPartDigits=4",
         R"(My_ID_GERBER_WRITE("C:\jobs\", "", 2, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0))"},
        {"GerberExportDirectory=out|GerberFiles2Export=top.gbr,bottom.gbr|IntegerPartDigits=2|"
         "DecimalPartDigits=4|Units=Metric|Type=Incremental|ZeroSuppression=Trailing|UseStepRepeatCodes=True|"
         "CompositeLayers2IndividualFiles=true|UseArcsG75=TRUE|FireResolution=1/8 mil|"
         "ConvertPolygons2VectorFill=True|GerberType=rs-274-x",
         R"(My_ID_GERBER_WRITE("out\", "top.gbr,bottom.gbr", 2, 4, 1, 1, 1, 1, 1, 1, 1, 1, 1))"},
        // Other values: the choices' last codes, flags off; digit counts in any whole-number form.
        {"GerberExportDirectory=C:\\cam\\|IntegerPartDigits= 6|DecimalPartDigits=$1|Units=Inch|"
         "Type=Absolute|ZeroSuppression=None|UseArcsG75=Yes|FireResolution=1/2 Mil|GerberType=Fire9000",
         R"(My_ID_GERBER_WRITE("C:\cam\", "", 6, 1, 0, 0, 2, 0, 0, 0, 2, 0, 2))"},
        {"ZeroSuppression=Leading|FireResolution=1/4 Mil|GerberType=RS-274|IntegerPartDigits=3|"
         "DecimalPartDigits=+5",
         R"(My_ID_GERBER_WRITE("C:\jobs\", "", 3, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0))"},
        // Present but empty: the choices' last codes, and the document's folder.
        {"GerberExportDirectory=|ZeroSuppression=|FireResolution=|GerberType=|IntegerPartDigits=2|DecimalPartDigits=4",
         R"(My_ID_GERBER_WRITE("C:\jobs\", "", 2, 4, 0, 0, 2, 0, 0, 0, 2, 0, 2))"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parameters);
        // A new document for each row keeps events and state of one row out of the next.
        TTestDocument document;
        // An arbitrary handle, chosen to be recognisable when it comes back as the first argument.
        document.Window = 4711;
        document.FileName = "C:\\jobs\\board.cam";
        const std::vector<TLogCall> calls = Run(document, c.parameters);
        // Both size checks stop the test before the indexing below could run past the end: one
        // call, with the window and thirteen arguments.
        ASSERT_EQ(calls.size(), 1u);
        ASSERT_EQ(calls[0].Arguments.size(), 14u);
        EXPECT_EQ(calls[0].Arguments[0].Integer, 4711);
        EXPECT_EQ(ArgumentsAfterWindow(calls[0]), c.arguments);
    }
}

// No reader takes these counts, or they are no whole number: refused before the engine writes.
TEST_F(GerberWriteCommand, RefusesDigitCountsNoReaderTakes) {
    struct Case {
        const char* parameters;
        const char* refusal;
    };
    // The integer count is checked first, so an empty parameter string is refused for
    // IntegerPartDigits alone. The whole value must be a number: "3.7" is not taken as 3, nor "2x"
    // as 2. The message tells an absent key ("missing") from an empty value (two quotation marks).
    const Case cases[] = {
        {"", "IntegerPartDigits must be a whole number from 1 to 6 (given: missing)"},
        {"IntegerPartDigits=0|DecimalPartDigits=4",
         "IntegerPartDigits must be a whole number from 1 to 6 (given: \"0\")"},
        {"IntegerPartDigits=7|DecimalPartDigits=4", "(given: \"7\")"},
        {"IntegerPartDigits=3.7|DecimalPartDigits=4", "(given: \"3.7\")"},
        {"IntegerPartDigits=2x|DecimalPartDigits=4", "(given: \"2x\")"},
        {"IntegerPartDigits=-3|DecimalPartDigits=4", "(given: \"-3\")"},
        {"IntegerPartDigits=2|DecimalPartDigits=0",
         "DecimalPartDigits must be a whole number from 1 to 6 (given: \"0\")"},
        {"IntegerPartDigits=2|DecimalPartDigits=7",
         "DecimalPartDigits must be a whole number from 1 to 6 (given: \"7\")"},
        {"IntegerPartDigits=2|DecimalPartDigits=2.8", "(given: \"2.8\")"},
        {"IntegerPartDigits=2|DecimalPartDigits=", "(given: \"\")"},
        {"IntegerPartDigits=2", "DecimalPartDigits must be a whole number from 1 to 6 (given: missing)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parameters);
        ui::driver::TUserDriver driver;
        // The answer has to be in place before the command runs, since the message appears during
        // the call.
        driver.answerMessage(c.refusal, "OK");
        TTestDocument document;
        EXPECT_TRUE(Run(document, c.parameters).empty());
        // An answer left over would mean that the expected message never appeared; a failure would
        // point to trouble in the dialog handling.
        EXPECT_TRUE(driver.unusedAnswers().empty()) << driver.transcript().Text();
        EXPECT_TRUE(driver.failures().empty()) << driver.transcript().Text();
    }
}

TEST_F(GerberWriteCommand, FocusesTheEditorFirstAndLeavesTheModifiedFlag) {
    // The callback gives the document the number of logged calls at each event, which is what
    // follows the "@".
    TTestDocument document([this] { return Control().Calls().size(); });
    Run(document, "GerberExportDirectory=out|IntegerPartDigits=2|DecimalPartDigits=4");
    EXPECT_EQ(document.Events, std::vector<std::string>{"focus@0"});
    EXPECT_FALSE(document.Modified);
}

TEST_F(GerberWriteCommand, APathLongerThanTheEngineBufferIsRefusedNotCut) {
    TTestDocument document;
    // Valid digit counts keep the digit check from refusing the run first, so the path is the only
    // thing left to refuse.
    const std::string kDigits = "IntegerPartDigits=2|DecimalPartDigits=4|";
    const std::string cases[] = {kDigits + "GerberExportDirectory=" + std::string(300, 'a'),
                                 kDigits + "GerberExportDirectory=" + std::string(255, 'a'), // no room for "\"
                                 kDigits + "GerberFiles2Export=" + std::string(256, 'f')};
    for (const std::string& parameters : cases) {
        SCOPED_TRACE(parameters.substr(0, 30));
        EXPECT_THROW(Run(document, parameters.c_str()), EPathTooLong);
        // Run threw and returned nothing, so the log is read directly. Run had cleared it at the
        // start, so an entry here would come from this row.
        EXPECT_TRUE(Control().Calls().empty());
    }
    // One letter fewer than the refused folder: 254 plus the backslash fills the 255 characters
    // that are allowed.
    const std::vector<TLogCall> calls =
        Run(document, (kDigits + "GerberExportDirectory=" + std::string(254, 'a')).c_str());
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].Arguments[1].Text, std::string(254, 'a') + "\\");
}

} // namespace
