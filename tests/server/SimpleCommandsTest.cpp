// The 152 simple commands against the engine's call log: entry point, focus and modified flag.
#include "fixtures/ScriptedEngine.h"
#include "fixtures/TestDocument.h"
#include "fixtures/EngineStandIn.h"
#include "server/QuillonApi.h"

#include <map>
#include <set>
#include <string>
#include <string_view>

using namespace plotwise;

namespace {

using TOperation = void (IPlotwiseCommands::*)(win::IUnknown*, char*);

// Maps each process name to its member function by expanding the command table, so a test can call
// an operation by name. State rows expand to nothing. The map is built once, on first use.
const std::map<std::string, TOperation>& Operations() {
    static const std::map<std::string, TOperation> operations = {
#define PLOTWISE_COMMAND(row, process, family, state) {#process, &IPlotwiseCommands::process},
#define PLOTWISE_STATE(order, procedure)
#include "server/CommandTable.def"
#undef PLOTWISE_COMMAND
#undef PLOTWISE_STATE
    };
    return operations;
}

struct TSimpleRow {
    std::string Process;
    std::string Entry; // empty: none
};

// Reads the simple command table into process and entry names. The focus and modified columns are
// left out: the tests take those expectations from the sets below, so the table is not checked
// against itself.
std::vector<TSimpleRow> SimpleRows() {
    std::vector<TSimpleRow> rows;
    const auto entryName = [](std::string_view entry) {
        // The entry arrives as source text, such as "Scope::Name", and the part after the colons
        // is the name found in the engine's log. A row with nullptr has no entry and gives an
        // empty string.
        return std::string(entry == "nullptr" ? "" : entry.substr(entry.find("::") + 2));
    };
#define SIMPLE_COMMAND(process, entry, focus, modified, variant)                                             \
    rows.push_back({#process, entryName(#entry)});
#include "server/SimpleCommands.def"
#undef SIMPLE_COMMAND
    return rows;
}

// The groups as the commands' descriptions name them.
const std::set<std::string> kSetModified = {"DrillAndPlunge",
                                            "DrillConvertFlash",
                                            "EditAlign",
                                            "EditAlignBorder",
                                            "EditCloseStep",
                                            "EditCopy",
                                            "EditCut",
                                            "EditErase",
                                            "EditExplode",
                                            "RepeatFunction",
                                            "ViewOrigin",
                                            "ViewLayersAllOff",
                                            "ViewLayersAllOn",
                                            "ToolsCreateToolPathCam",
                                            "ToolsModifyToolPathCam",
                                            "ViewLayersTurn",
                                            "ViewSetLayOff",
                                            "ViewSetLayOn",
                                            "ViewLayersIsolate"};
// Commands that must not record a focus event. This is independent of the modified flag:
// ViewLayersIsolate, for one, stands in both sets, so it marks the document but leaves the focus
// alone.
const std::set<std::string> kLeaveFocus = {"DrawArcCsed",
                                           "PolylineUndo",
                                           "ZoomInButton",
                                           "ZoomOutButton",
                                           "ZoomPan",
                                           "RunTestBatch",
                                           "RunTestCase",
                                           "StartRecordingTestCase",
                                           "StopRecordingTestCase",
                                           "MacroStopRecording",
                                           "EmulateRButtonDown",
                                           "ViewLayersAllOff",
                                           "ViewLayersAllOn",
                                           "ViewLayersIsolate",
                                           "ViewLayersTurn",
                                           "ViewSetLayOff",
                                           "ViewSetLayOn"};
// These make no engine call, record no event and leave the modified flag unset.
const std::set<std::string> kNoEffect = {"MoveCursor", "MacroPauseRecording", "MacroAssign"};
// Built in files of their own, with tests of their own.
const std::set<std::string> kBuiltApart = {"GerberWrite"};
// Operations of these families need no row in the simple command table; the completeness test
// below accepts them by family.
const std::set<std::string> kFamiliesBuiltApart = {"FileIo",    "DrawEdit",   "Tools",
                                                   "PrefView",  "Automation", "ExportPcb",
                                                   "DrcReload", "LayerData",  "Aperture"};

// Built from the same table as Operations, so each process found there has a family here and the
// lookups with at() do not throw.
const std::map<std::string, std::string>& Families() {
    static const std::map<std::string, std::string> families = {
#define PLOTWISE_COMMAND(row, process, family, state) {#process, #family},
#define PLOTWISE_STATE(order, procedure)
#include "server/CommandTable.def"
#undef PLOTWISE_COMMAND
#undef PLOTWISE_STATE
    };
    return families;
}
// These query the engine before they act, so the one-call check of the main loop does not fit
// them. NetListCommands covers them with scripted answers.
const std::set<std::string> kNetListGuarded = {"ToolsNetListComparison", "ToolsNetListEx",
                                               "ToolsNetListRenameNets"};

// Kept outside the fixtures because the recording function is passed as a plain function pointer
// and cannot carry a fixture with it.
std::vector<int32_t> assignedDocuments;
void RecordAssignedDocument(int32_t document) {
    assignedDocuments.push_back(document);
}

// Binds a dialogs library that offers a single function, the recorder above, and answers null for
// other names. The record is emptied first, so each test starts without entries from the one
// before.
void BindDialogsLibrary() {
    assignedDocuments.clear();
    QuillonApi::BindQuillonApiFrom([](std::string_view name) -> void* {
        return name == "QUILLON_AssignDocumentHandle" ? reinterpret_cast<void*>(&RecordAssignedDocument)
                                                      : nullptr;
    });
}

class SimpleCommands : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        BindDialogsLibrary();
    }
    void TearDown() override {
        // Binding again with a resolver that finds nothing removes the recorder, so later tests do
        // not write to the list by way of this binding.
        QuillonApi::BindQuillonApiFrom([](std::string_view) -> void* { return nullptr; });
        EngineTest::TearDown();
    }
    // The document gets a counter of the engine calls logged so far and stamps its events with it:
    // "focus@0" means the focus moved before the first call. The window number 4711 is there to be
    // recognised among the engine's arguments.
    TTestDocument Document() {
        TTestDocument document([this] { return Control().Calls().size(); });
        document.Window = 4711;
        return document;
    }
    void Run(TTestDocument& document, const std::string& process, const char* parameters = "") {
        // Operations take a writable char pointer, so the text is copied into a buffer of its own
        // rather than passed as the literal.
        std::string buffer(parameters);
        (document.Commands().*Operations().at(process))(nullptr, buffer.data());
    }
};

TEST_F(SimpleCommands, EachCallsItsEntryPointWithTheEngineWindow) {
    for (const TSimpleRow& row : SimpleRows()) {
        if (kNetListGuarded.count(row.Process)) continue; // asked of the engine first, below
        SCOPED_TRACE(row.Process);
        // Must come before the command runs, since both the call count and the event stamps are
        // taken from this log.
        Control().ClearLog();
        TTestDocument document = Document();
        Run(document, row.Process, "Folder=C:\\cam|Mode=1");
        const std::vector<camvyro::TLogCall> calls = Control().Calls();
        if (kNoEffect.count(row.Process)) {
            EXPECT_TRUE(calls.empty());
            EXPECT_TRUE(document.Events.empty());
            EXPECT_FALSE(document.Modified);
            continue;
        }
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].Name, row.Entry);
        ASSERT_GE(calls[0].Arguments.size(), 1u);
        EXPECT_EQ(calls[0].Arguments[0].Integer, 4711);
        EXPECT_EQ(document.Modified, kSetModified.count(row.Process) == 1);
        const std::vector<std::string> focusFirst = {"focus@0"};
        // Where a focus event is expected it must be the sole event, and stamped 0. Moving the
        // focus after the engine call would give "focus@1" and fail.
        EXPECT_EQ(document.Events, kLeaveFocus.count(row.Process) ? std::vector<std::string>{} : focusFirst);
    }
}

TEST_F(SimpleCommands, PassTheirTextsToTheEngine) {
    struct TTextCase {
        const char* Process;
        const char* Parameters;
        std::string Expected;
    };
    // The directory import hands over its whole parameter text untouched, spaces and further
    // parameters included, and an empty text stays empty. The single file import does not use the
    // FileName it is given and passes a path of its own.
    const TTextCase cases[] = {
        {"FileImportDirectory", "Folder= C:\\cam |Files=*.gbr", "Folder= C:\\cam |Files=*.gbr"},
        {"FileImportDirectory", "", ""},
        {"FileImportSingleFile", "FileName=other.hp", SingleFileImportPath()},
    };
    for (const TTextCase& c : cases) {
        SCOPED_TRACE(c.Process);
        Control().ClearLog();
        TTestDocument document = Document();
        Run(document, c.Process, c.Parameters);
        const std::vector<camvyro::TLogCall> calls = Control().Calls();
        ASSERT_EQ(calls.size(), 1u);
        ASSERT_EQ(calls[0].Arguments.size(), 2u);
        EXPECT_EQ(calls[0].Arguments[1].Text, c.Expected);
    }
    EXPECT_NE(SingleFileImportPath().find("sch.hp"), std::string::npos);
}

TEST_F(SimpleCommands, CamLayerControlNamesTheDocumentToTheDialogsLibraryFirst) {
    TTestDocument document = Document();
    document.Handle = 42;
    // The check runs inside the engine's entry, which proves the order: document 42 must already
    // be assigned by then. The check after the run also catches a second assignment.
    Control().React("My_ID_CAMLAYER_CONTROL", [] { EXPECT_EQ(assignedDocuments, std::vector<int32_t>{42}); });
    Run(document, "CamLayerControl");
    EXPECT_EQ(assignedDocuments, std::vector<int32_t>{42});
    EXPECT_EQ(Control().Calls().size(), 1u);
}

TEST_F(SimpleCommands, WithoutAnEditorViewCallTheEngineWithTheWindowZero) {
    // Built without the helper, so no window is set. The command still calls the engine, with 0 in
    // place of the handle.
    TTestDocument document;
    Run(document, "DrawArc");
    const std::vector<camvyro::TLogCall> calls = Control().Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].Arguments[0].Integer, 0);
}

TEST_F(SimpleCommands, EveryOperationIsBuiltBySomeFamily) {
    std::set<std::string> simple;
    for (const TSimpleRow& row : SimpleRows()) simple.insert(row.Process);
    // An operation passes if the simple table lists it, if it is named as built apart, or if its
    // family is. One added to the command table without any of these fails here, with its name and
    // family in the message.
    for (const auto& [process, operation] : Operations())
        EXPECT_TRUE(simple.count(process) || kBuiltApart.count(process) ||
                    kFamiliesBuiltApart.count(Families().at(process)))
            << process << " of family " << Families().at(process) << " has no operation";
}

// The netlist commands run only while their menu entry would be enabled.
class NetListCommands : public ScriptedEngineTest {
protected:
    void SetUp() override {
        ScriptedEngineTest::SetUp();
        BindDialogsLibrary();
    }
    void TearDown() override {
        QuillonApi::BindQuillonApiFrom([](std::string_view) -> void* { return nullptr; });
        ScriptedEngineTest::TearDown();
    }
};

TEST_F(NetListCommands, RunOnlyWhileTheirGuardHolds) {
    struct TGuardCase {
        const char* Process;
        std::map<std::string, int32_t> Answers;
        int32_t EngineDocument;
        bool Runs;
    };
    // With these answers and a document other than 0, all three guards hold. A net count of 0 is
    // enough; the case with -1 is the one that blocks renaming.
    const std::map<std::string, int32_t> ready = {{"CAMAPI_IsEmptyDatabase", 0},
                                                  {"CAMAPI_CanCompareNets", 1},
                                                  {"CAMAPI_IsToolTableEmpty", 0},
                                                  {"CAMAPI_CountNets", 0},
                                                  {"CAMAPI_RenameNetsAllowed", 1}};
    // Copies the ready answers and changes one, so each row that must not run fails for a single
    // reason.
    const auto with = [&ready](std::string name, int32_t answer) {
        std::map<std::string, int32_t> answers = ready;
        answers[name] = answer;
        return answers;
    };
    // A document of 0 blocks a command even when the engine's answers are all favourable. The
    // other blocked rows show which queries each command depends on: the tool table matters to
    // ToolsNetListEx, for example, and the net count to ToolsNetListRenameNets.
    const TGuardCase cases[] = {
        {"ToolsNetListComparison", ready, 11, true},
        {"ToolsNetListComparison", ready, 0, false},
        {"ToolsNetListComparison", with("CAMAPI_IsEmptyDatabase", 1), 11, false},
        {"ToolsNetListComparison", with("CAMAPI_CanCompareNets", 0), 11, false},
        {"ToolsNetListEx", ready, 11, true},
        {"ToolsNetListEx", with("CAMAPI_IsEmptyDatabase", 1), 11, false},
        {"ToolsNetListEx", with("CAMAPI_IsToolTableEmpty", 1), 11, false},
        {"ToolsNetListRenameNets", ready, 11, true},
        {"ToolsNetListRenameNets", with("CAMAPI_CountNets", -1), 11, false},
        {"ToolsNetListRenameNets", with("CAMAPI_RenameNetsAllowed", 0), 11, false},
        {"ToolsNetListRenameNets", with("CAMAPI_CanCompareNets", 0), 11, false},
    };
    for (const TGuardCase& c : cases) {
        SCOPED_TRACE(std::string(c.Process) + (c.Runs ? " runs" : " stays"));
        Script().Answers = c.Answers;
        Script().Calls.clear();
        // SetUp empties this list once per test, not per row, so without this the assignment made
        // by one row would be counted in the next.
        assignedDocuments.clear();
        TTestDocument document([] { return Script().Calls.size(); });
        document.Window = 4711;
        document.Document = c.EngineDocument;
        document.Cursor = 3;
        std::string parameters;
        (document.Commands().*Operations().at(c.Process))(nullptr, parameters.data());
        const std::vector<std::string> names = CalledNames();
        // The entry has to be the last call, after the guard's queries. The test for an empty list
        // comes first because back() on an empty vector is undefined.
        const bool entryCalled = !names.empty() && names.back().starts_with("My_ID_TOOLS_NETLIST");
        EXPECT_EQ(entryCalled, c.Runs);
        // Comparing nets leaves the document unmodified even when it runs; the other two commands
        // mark it.
        EXPECT_EQ(document.Modified, c.Runs && std::string(c.Process) != "ToolsNetListComparison");
        // Holds for both outcomes: a command that stays does not touch the cursor, and one that
        // runs must return it to 3.
        EXPECT_EQ(document.Cursor, 3);
        if (!c.Runs) {
            EXPECT_TRUE(document.Events.empty());
        }
        // ToolsNetListEx is the one that names its document to the dialogs library, and it does so
        // once its guard has let it through.
        EXPECT_EQ(assignedDocuments.size(), c.Runs && std::string(c.Process) == "ToolsNetListEx" ? 1u : 0u);
    }
}

TEST_F(NetListCommands, ShowTheHourglassOnlyAroundTheEngineCall) {
    Script().Answers = {{"CAMAPI_IsEmptyDatabase", 0}, {"CAMAPI_IsToolTableEmpty", 0}};
    TTestDocument document([] { return Script().Calls.size(); });
    document.Document = 11;
    document.Cursor = 3;
    std::string parameters;
    document.Commands().ToolsNetListEx(nullptr, parameters.data());
    // Two guard queries, then focus, hourglass, the entry, and the cursor back.
    const std::vector<std::string> expected = {"focus@2", "cursor -11@2", "cursor 3@3"};
    // The number after @ counts engine calls: 2 once the guard has asked its questions, 3 after
    // the entry. The cursor going back at 3 shows that the hourglass lasted through the entry.
    EXPECT_EQ(document.Events, expected);
}

TEST_F(NetListCommands, PutTheCursorBackWhenTheEngineFails) {
    Script().Answers = {
        {"CAMAPI_CountNets", 2}, {"CAMAPI_RenameNetsAllowed", 1}, {"CAMAPI_CanCompareNets", 1}};
    // The answers above let the guard pass, so the command gets as far as the entry, and the
    // failure comes while the hourglass is showing.
    Script().OnEntry = [](const std::string&) { throw std::runtime_error("engine failed"); };
    TTestDocument document;
    document.Document = 11;
    document.Cursor = 3;
    std::string parameters;
    // The exception must reach the caller. The cursor has to be restored on that path as well, and
    // the modified flag may be set only after the engine call has succeeded.
    EXPECT_THROW(document.Commands().ToolsNetListRenameNets(nullptr, parameters.data()), std::runtime_error);
    EXPECT_EQ(document.Cursor, 3);
    EXPECT_FALSE(document.Modified);
}

} // namespace
