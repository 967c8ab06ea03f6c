// The file import and export commands against the engine's call log: each parameter string
// becomes one entry call with the window first and the arguments by kind and in order.
#include "fixtures/CommandCalls.h"
#include "server/CommandParameters.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

using namespace plotwise;

namespace {

using P = IPlotwiseCommands;

// Runs each file command from a parameter string such as "Key=value|Key=value" and compares what
// reaches the engine's call log with the expected text. The tables cover argument order and
// defaults, and the later tests cover path lengths, editor focus, cursor, modified flag and the
// layer order that ODB output needs. In the document's event list, the number after "@" is the
// count of engine calls logged at that moment, so "focus@0" means the focus came before the engine
// was reached.
class FileCommands : public CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        // Rows that name no folder expect "C:\jobs\", which is the folder part of this name, so
        // changing it breaks those expectations.
        Document.FileName = "C:\\jobs\\board.cam";
    }
};

TEST_F(FileCommands, HandTheirParametersToTheEngineByKind) {
    // Words for choices and flags match in any letter case. Digit counts take the leading whole
    // number, so "2x" gives 2 and "x" gives 0, but a tool size must be a number throughout:
    // "+1.5e-1" gives 0.15 and "0.1mm" gives 0. A block character travels as its code, "*" as 42.
    // An absent choice gives 0, while an unknown word can give the last code, as GerberType=Fire
    // gives 2. ApertureFileOpen picks its entry by the presence of EmptyExisting: without it the
    // call has no arguments, even when AptFile is given.
    const TSingleCallCase cases[] = {
        // A folder gets its closing backslash; an absent folder is the document's own.
        {&P::FileExportIPCD350, "IPC350Directory=C:\\Data|IPC350FileName=board.ipc",
         R"(My_ID_FILE_EXPORT_IPCD350("C:\Data\", "board.ipc"))"},
        {&P::FileExportIPCD356, "IPC356Directory=C:\\Data\\|IPC356FileName=board.356",
         R"(My_ID_FILE_EXPORT_IPCD356("C:\Data\", "board.356"))"},
        {&P::InspectReportsAperture, "", R"(My_ID_INSPECT_REPORTS_APERTURE("C:\jobs\", ""))"},
        {&P::InspectReportsLibrary, "ApertureLibraryDirectory=lib|ApertureLibraryFile=std.lib",
         R"(My_ID_INSPECT_REPORTS_LIBRARY("lib\", "std.lib"))"},
        {&P::FileImportNetList, "NetlistFile=nets.ipc", R"(My_ID_FILE_IMPORT_NETLIST("nets.ipc"))"},
        {&P::FileImportODB, "ODBDirectory=C:\\jobs\\board", R"(My_ID_FILE_IMPORT_ODB("C:\jobs\board"))"},
        {&P::OpenFileLibrary, "", R"(My_ID_FILE_OPENLIB(""))"},

        {&P::FileImport, "",
         R"(My_ID_FILE_IMPORT("C:\jobs\", "", 0, 0, 0, 0, 0, 0, "", "Auto-Detect Apertures", 0, 0, 0, 0))"},
        {&P::FileImport,
         "GerberImportDirectory=C:\\Data|GerberFiles2Import=top.gbr;bot.gbr|GerberType=RS-274-X|"
         "IntegerPartDigits=2x|DecimalPartDigits=4|Units=Metric|Type=Incremental|ZeroSuppression=trailing|"
         "ApertureFile=apt.txt|WizardFile=Mine.awr|AutoDetectGerberFormats=true|EndGerberBlockAtNewLine=True|"
         "EndGerberBlockChar=*|Use360DegArcs=TRUE",
         R"(My_ID_FILE_IMPORT("C:\Data\", "top.gbr;bot.gbr", 1, 2, 4, 1, 1, 1, "apt.txt", "Mine.awr", 1, 1, 42, 1))"},
        // The aperture file counts only beside a wizard file other than the automatic detection.
        {&P::FileImport, "WizardFile=auto-detect APERTURES|ApertureFile=apt.txt",
         R"(My_ID_FILE_IMPORT("C:\jobs\", "", 0, 0, 0, 0, 0, 0, "", "auto-detect APERTURES", 0, 0, 0, 0))"},
        {&P::FileImport, "ApertureFile=apt.txt",
         R"(My_ID_FILE_IMPORT("C:\jobs\", "", 0, 0, 0, 0, 0, 0, "", "Auto-Detect Apertures", 0, 0, 0, 0))"},
        {&P::FileImport, "WizardFile=|ApertureFile=apt.txt",
         R"(My_ID_FILE_IMPORT("C:\jobs\", "", 0, 0, 0, 0, 0, 0, "apt.txt", "", 0, 0, 0, 0))"},
        // Other literals: the choices' last codes, no digits, no block character.
        {&P::FileImport,
         "ZeroSuppression=None|Units=Inch|IntegerPartDigits=x|EndGerberBlockChar=|GerberType=Fire",
         R"(My_ID_FILE_IMPORT("C:\jobs\", "", 2, 0, 0, 0, 0, 2, "", "Auto-Detect Apertures", 0, 0, 0, 0))"},

        {&P::DrillFileImport,
         "DrillImportDirectory=nc|DrillFiles2Import=drill.drl|IntegerPartDigits=2|DecimalPartDigits=4|"
         "DefaultHoleSize=0.025",
         R"(My_ID_DRILL_IMPORT("nc\", "drill.drl", 2, 4, 0, 0, 0, 0.025))"},
        {&P::MillFileImport, "DefaultToolSize=+1.5e-1|ZeroSuppression=Leading",
         R"(My_ID_MILL_IMPORT("C:\jobs\", "", 0, 0, 0, 0, 0, 0.15))"},
        {&P::MillFileImport, "DefaultToolSize=0.1mm",
         R"(My_ID_MILL_IMPORT("C:\jobs\", "", 0, 0, 0, 0, 0, 0))"},
        {&P::DrillSave,
         "DrillExportDirectory=out|DrillExportFile=board.drl|UseStepRepeatCodes=True|WriteReportFile=true|"
         "HeaderFileName=head.txt|LayerNo=3",
         R"(My_ID_DRILL_SAVE("out\", "board.drl", 0, 0, 0, 0, 0, 1, 1, "head.txt", 3))"},
        // Mill output has no report: its flag stays 0 whatever the parameters say.
        {&P::MillExport,
         "MillExportDirectory=out|MillExportFile=board.rou|UseStepRepeatCodes=True|WriteReportFile=True|"
         "LayerNo=4",
         R"(My_ID_MILL_EXPORT("out\", "board.rou", 0, 0, 0, 0, 0, 1, 0, "", 4))"},
        {&P::DrillSaveEasy, "DrillLayerNo=7|LayerNo=3",
         R"(My_ID_DRILL_SAVE_EASY("C:\jobs\", "", 0, 0, 0, 0, 0, 7))"},

        {&P::ApertureFileOpen, "EmptyExisting=False|AptWizFormat=Std|AptFile=a.apt",
         R"(My_ID_FILE_OPEN_APERTURE_EX("Std", "a.apt", 0))"},
        {&P::ApertureFileOpen, "EmptyExisting=TRUE", R"(My_ID_FILE_OPEN_APERTURE_EX("", "", 1))"},
        {&P::ApertureFileOpen, "AptFile=a.apt", "My_ID_FILE_OPEN_APERTURE()"},

        {&P::FileExportNetList, "", R"(My_ID_FILE_EXPORT_NETLIST(0, 0, 0, "C:\jobs\", ""))"},
        {&P::FileExportNetList,
         "TopPCBSide=No|BottomPCBSide=false|NetPoints=Some|NetlistExportDirectory=out|NetlistExportFile=nets."
         "net",
         R"(My_ID_FILE_EXPORT_NETLIST(0, 1, 1, "out\", "nets.net"))"},
        {&P::FileExportNetList,
         "NetPoints=ALL|BottomPCBSide=", R"(My_ID_FILE_EXPORT_NETLIST(1, 0, 0, "C:\jobs\", ""))"},

        {&P::FileSaveBitmap, "BitmapResolution=600|ColorScheme=color|BitmapFile=b.bmp",
         R"(My_ID_FILE_SAVE_BITMAP(600, 1, "b.bmp"))"},
        {&P::FileSaveBitmap, "ColorScheme=Mono", R"(My_ID_FILE_SAVE_BITMAP(0, 0, ""))"},
        {&P::FileSaveDXF,
         "DXFExportDirectory=dxf|DXFExportFileName=b.dxf|SelectedLayers=1,2|SelectedDcodes=10,11|"
         "OutputControl=filled (no end caps)|ConvertText2Plines=True",
         R"(My_ID_FILE_SAVE_DXF("dxf\", "b.dxf", "1,2", "10,11", 1, 1))"},
        {&P::FileSaveDXF, "OutputControl=Outline", R"(My_ID_FILE_SAVE_DXF("C:\jobs\", "", "", "", 2, 0))"},
        {&P::FileSaveDXF, "OutputControl=Width", R"(My_ID_FILE_SAVE_DXF("C:\jobs\", "", "", "", 0, 0))"},
        {&P::HpglFileImport,
         "HpglImportDirectory=hp|HpglFiles2Import=a.plt|PenSeparation=use apertures|PenWidth=0.01",
         R"(My_ID_FILE_IMPORT_HPGL("hp\", "a.plt", 1, "0.01"))"},
        {&P::HpglFileImport, "PenSeparation=Use Layers", R"(My_ID_FILE_IMPORT_HPGL("C:\jobs\", "", 0, ""))"},
        {&P::HpglFileImport, "PenSeparation=None", R"(My_ID_FILE_IMPORT_HPGL("C:\jobs\", "", 2, ""))"},

        // The quick import's folder goes untrimmed; with it the engine asks nothing.
        {&P::QuickFileImport, "", "My_ID_FILE_IMPORT_QUICK()"},
        {&P::QuickFileImport, "Directory= C:\\cam ", R"(My_ID_FILE_IMPORT_QUICK_SILENT(" C:\cam "))"},
        {&P::QuickFileImport, "Directory=", R"(My_ID_FILE_IMPORT_QUICK_SILENT(""))"},

        {&P::ToolsBuildCentroid, "PartName=U1|Rotation=90.5|Type=SMD",
         R"(My_ID_TOOLS_BUILD_CENTROID("U1", "90.5", 1))"},
        {&P::ToolsBuildCentroid, "Type=thru HOLE", R"(My_ID_TOOLS_BUILD_CENTROID("", "", 0))"},
    };
    ExpectSingleCalls(cases);
}

// The longest path that passes has 255 characters, and a folder's closing backslash counts towards
// them. A file name of 256 is therefore refused, and so is a folder of 255 that still needs its
// backslash.
TEST_F(FileCommands, APathLongerThanTheEngineBufferIsRefusedNotCut) {
    struct Case {
        TOperation Operation;
        std::string Parameters;
    };
    const Case cases[] = {
        {&P::QuickFileImport, "Directory=" + std::string(256, 'f')},
        {&P::FileImport, "GerberImportDirectory=" + std::string(300, 'f')},
        {&P::FileImport, "GerberFiles2Import=" + std::string(300, 'g')},
        {&P::DrillSave, "DrillExportFile=" + std::string(256, 'd')},
        {&P::FileExportIPCD350, "IPC350FileName=" + std::string(256, 'i')},
        {&P::FileImportNetList, "NetlistFile=" + std::string(256, 'n')},
        {&P::FileSaveDXF, "DXFExportDirectory=" + std::string(255, 'x')}, // no room for its "\"
    };
    for (const Case& c : cases) {
        // The trace shows the first 24 characters, enough to tell the key without printing
        // hundreds of filler letters.
        SCOPED_TRACE(c.Parameters.substr(0, 24));
        // The size handed over covers the whole text and its terminator, so the refusal comes from
        // the path's length and not from a shortened parameter string.
        EXPECT_THROW(Run(c.Operation, c.Parameters, c.Parameters.size() + 1), EPathTooLong);
        // The refusal must come before the engine is reached; a call made with a cut path would
        // show up here.
        EXPECT_TRUE(Control().Calls().empty());
    }
    // The longest folder that passes: 254 letters plus the added backslash make 255. The key and
    // value take 22 + 254 = 276 characters, within the 300 passed.
    Run(&P::FileImport, "GerberImportDirectory=" + std::string(254, 'f'), 300);
    ASSERT_EQ(Control().Calls().size(), 1u);
    // Argument 0 is the window, so the folder is argument 1.
    EXPECT_EQ(Control().Calls()[0].Arguments[1].Text, std::string(254, 'f') + "\\");
}

// Blanks around a value that fits once trimmed must not push its last characters out.
TEST_F(FileCommands, APathThatFitsOnceTrimmedGoesWhole) {
    // The path alone fills the limit exactly. With two blanks before it and one after it the raw
    // value has 258 characters, so it passes only if the trimming comes before the length is
    // checked or the text is copied.
    const std::string path(255, 'n');
    const std::string parameters = "NetlistFile=  " + path + " ";
    Run(&P::FileImportNetList, parameters, parameters.size() + 1);
    ASSERT_EQ(Control().Calls().size(), 1u);
    EXPECT_EQ(Control().Calls()[0].Arguments[1].Text, path);
}

TEST_F(FileCommands, FocusTheEditorBeforeTheEngineCall) {
    // FileImportODB, QuickFileImport and FileExportODB are left out because they add cursor
    // changes or a query to the sequence; the tests below check their focus event along with
    // those.
    const TOperation operations[] = {
        &P::ApertureFileOpen,       &P::DrillFileImport,       &P::DrillSave,         &P::DrillSaveEasy,
        &P::FileExportIPCD350,      &P::FileExportIPCD356,     &P::FileExportNetList, &P::FileImport,
        &P::FileImportNetList,      &P::FileSaveBitmap,        &P::FileSaveDXF,       &P::HpglFileImport,
        &P::InspectReportsAperture, &P::InspectReportsLibrary, &P::MillExport,        &P::MillFileImport,
        &P::OpenFileLibrary,        &P::ToolsBuildCentroid};
    ExpectOneCallAfterTheFocusAndNoChange(operations);
}

// The two long imports show the hourglass, the quick one from after the focus, and put the
// previous cursor back also when the engine call fails.
TEST_F(FileCommands, LongImportsShowTheHourglassUntilTheyReturn) {
    struct Case {
        TOperation operation;
        const char* entry;
        std::vector<std::string> events;
    };
    // The two orders differ: the ODB import sets the hourglass (-11) before the focus, the quick
    // import after it. Both put cursor 3 back at "@1", once the engine call has been logged.
    const Case cases[] = {
        {&P::FileImportODB, "My_ID_FILE_IMPORT_ODB", {"cursor -11@0", "focus@0", "cursor 3@1"}},
        {&P::QuickFileImport, "My_ID_FILE_IMPORT_QUICK", {"focus@0", "cursor -11@0", "cursor 3@1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // A cursor other than the default shows that the command restores the one it found and
        // does not simply reset it.
        Document.Cursor = 3;
        // The document is shared by both rows, so events left from the previous row's failing run
        // must go before the lists are compared.
        Document.Events.clear();
        Run(c.operation, "");
        EXPECT_EQ(Document.Events, c.events);

        // The reaction makes the engine entry throw. The command has to let the exception through
        // to its caller and still restore the cursor on the way out.
        Control().React(c.entry, [] { throw std::runtime_error("engine failed"); });
        EXPECT_THROW(Run(c.operation, ""), std::runtime_error);
        EXPECT_EQ(Document.Cursor, 3);
        // Without this the entry would go on throwing in later calls.
        Control().ClearReactions();
    }
}

// The export first asks the engine whether the physical layer order is assigned. If it is not, the
// command ends there, with neither a focus nor an export call; if it is, the focus and the export
// follow.
TEST_F(FileCommands, OdbOutputWaitsForThePhysicalLayerOrder) {
    // A new engine document has no physical order assigned yet, which the first run relies on.
    Document.Document = Control().CreateDocument();
    Run(&P::FileExportODB, "ODBExportDirectory=odb|ODBJobName=job");
    EXPECT_EQ(Calls(), std::vector<std::string>{"CAMAPI_IsLayersPhysicalOrderAssigned()"});
    EXPECT_TRUE(Document.Events.empty());

    // One named layer with an order number is enough for the engine to answer yes, so the same
    // parameters now lead to an export.
    camvyro::TEngineLayer& layer = Control().Document(Document.Document)->Layers[1];
    layer.Name = "top";
    layer.PhysicalOrder = 1;
    Run(&P::FileExportODB, "ODBExportDirectory=odb|ODBJobName=job");
    const std::vector<std::string> calls = Calls();
    // The query and the export make two calls; the query from the first run is no longer counted.
    // The assertion also guards the index into the list below.
    ASSERT_EQ(calls.size(), 2u);
    // The text form of a call leaves out its first argument, so the document handle given to the
    // query has to be read from the log itself.
    EXPECT_EQ(Control().Calls()[0].Arguments[0].Integer, Document.Document);
    EXPECT_EQ(calls[1], R"(My_ID_FILE_EXPORT_ODB("odb\", "job"))");
    // The focus comes between the two calls: after the query, when one call is logged, and before
    // the export.
    EXPECT_EQ(Document.Events, std::vector<std::string>{"focus@1"});
}

// Only an aperture file the engine opened marks the document modified.
TEST_F(FileCommands, AnOpenedApertureFileMarksTheDocumentModified) {
    // The command needs a window that really belongs to an engine view here, because the test
    // looks at what the engine did to its document and not only at the logged call.
    DllApi::CreateServerWindow(100);
    int32_t view = 0;
    CAMApi::CAMAPI_GetCurrentViewHandle(view);
    Document.Window = DllApi::GetWindowForView(view);
    const int32_t engineDocument = Control().CurrentDocument();
    // Giving the first aperture a shape makes it defined, so that its loss can be seen when the
    // existing apertures are emptied.
    Control().Document(engineDocument)->Apertures[0].Shape = 7;

    // The process id keeps test runs that go on at the same time from sharing one file.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("apertures-" + std::to_string(::getpid()) + ".apt");
    // The temporary stream closes at the end of this statement, so the line is on disk before the
    // engine opens the file.
    std::ofstream(file) << "D10 ROUND 0.010\n";
    struct Case {
        std::string parameters;
        bool modified;
        bool emptied;
    };
    // The first row lacks EmptyExisting, so the engine gets no file name and nothing is opened.
    // The second names a file that does not exist. The third opens the file and keeps the old
    // apertures. The emptying row has to stay last, because the first aperture is not defined
    // again between rows.
    const Case cases[] = {
        {"AptFile=" + file.string(), false, false},
        {"EmptyExisting=False|AptFile=" + file.string() + ".missing", false, false},
        {"EmptyExisting=False|AptFile=" + file.string(), true, false},
        {"EmptyExisting=True|AptFile=" + file.string(), true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parameters);
        // The flag would otherwise carry over from the previous row and hide a command that failed
        // to set it, or one that set it wrongly.
        Document.Modified = false;
        Run(&P::ApertureFileOpen, c.parameters);
        EXPECT_EQ(Document.Modified, c.modified);
        EXPECT_EQ(!Control().Document(engineDocument)->Apertures[0].Defined(), c.emptied);
    }
    std::filesystem::remove(file);
}

} // namespace
