// The aperture commands against the engine stand-in: the aperture each defines or picks, in
// engine units, what reaches the tool entry points, and the primitives re-pointed to a
// redefined aperture. The settings file lies in a scratch Windows folder.
#include "fixtures/CommandCalls.h"
#include "fixtures/ScratchFolders.h"
#include "platform/ui/driver/UserDriver.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

class ApertureCommands : public ScratchFolders {
protected:
    // The engine has to be bound before a command runs, and the document number has to be one that
    // the engine itself gave out.
    void SetUp() override {
        ScratchFolders::SetUp();
        ASSERT_TRUE(engine.Loaded());
        engine.Bind();
        document.Window = kTestWindow;
        document.Document = engine.Control().CreateDocument();
    }
    void TearDown() override {
        TEngineStandIn::Unbind();
        ScratchFolders::TearDown();
    }
    void WriteSettings(const std::string& text) {
        WriteText((std::filesystem::path(WindowsFolder()) / "CAMVyro.INI").string(), text);
    }
    // Clears the log first, so that Calls and ToolCalls describe this command only. The text is a
    // copy that is filled up with zeros to 256 characters, which gives the command a writable,
    // terminated buffer. A longer text would be cut at 256.
    void Run(TOperation operation, std::string parameters) {
        engine.Control().ClearLog();
        parameters.resize(256, '\0');
        (document.Commands().*operation)(nullptr, parameters.data());
    }
    camvyro::TEngineDocument& Engine() { return *engine.Control().Document(document.Document); }
    // Aperture codes start at D10, so D10 has index 0 and D25 has index 15. CurrentAperture holds
    // the same kind of index, which is why the tests expect 9490 for D9500. The code must not be
    // below 10.
    camvyro::TEngineAperture& Aperture(int32_t dcode) { return Engine().Apertures[dcode - 10]; }
    // With an empty name all calls are described, otherwise only those of exactly that name, in
    // the order they were made.
    Strings Calls(const std::string& name = {}) {
        Strings described;
        for (const camvyro::TLogCall& call : engine.Control().Calls())
            if (name.empty() || call.Name == name) described.push_back(camvyro::TCallLog::Describe(call));
        return described;
    }
    // Keeps only the tool entries, whose names start with My_ID_, so that the tests need not list
    // the queries a command makes on its way.
    Strings ToolCalls() {
        Strings described;
        for (const std::string& call : CallsAfterWindow(engine.Control().Calls()))
            if (call.rfind("My_ID_", 0) == 0) described.push_back(call);
        return described;
    }
    // Adds a primitive drawn with the given code and returns its number. A block of -1 puts it in
    // the document's own list.
    int32_t Primitive(int32_t dcode, int32_t block = -1) {
        camvyro::TEnginePrimitive primitive;
        primitive.DCode = dcode;
        primitive.BlockIndex = block;
        return engine.Control().AddPrimitive(document.Document, primitive);
    }

    TEngineStandIn engine;
    TTestDocument document;
};

TEST_F(ApertureCommands, EditApertureDefinesTheApertureInEngineUnits) {
    struct Case {
        const char* Settings;
        int32_t Units;
        const char* Parameters;
        int32_t Dcode;
        int32_t Shape;
        double X, Y;
    };
    // The engine counts in 1/10000 inch. Sizes are in mils unless Apt is 0, so 10 gives 100; with
    // Apt=0 they are in inches, so 0.01 gives 100 too. In a metric document 2.54 mm are 0.1 inch,
    // or 1000. Square ignores YSize, and Donut takes its X extent from YSize: 20 mils give 200.
    const Case cases[] = {
        {"", 0, "", 10, 7, 100, 100}, // 10 mils by default
        {"", 0, "Dcode=12|Shape=Donut|XSize=10|YSize=20", 12, 2, 200, 100},
        {"", 0, "Dcode=12|Shape=Square|XSize=10|YSize=20", 12, 10, 100, 100},
        {"", 0, "Dcode=12|Shape=Rectangle|XSize=10|YSize=20", 12, 9, 100, 200},
        {"[PrefGeneral]\nApt=0\n", 0, "Dcode=13|Shape=Oblong|XSize=0.01|YSize=0.02", 13, 3, 100, 200},
        {"[PrefGeneral]\nApt=0\n", 1, "Dcode=14|XSize=2.54", 14, 7, 1000, 1000},
        // Shape names compare exactly: no shape.
        {"", 0, "Dcode=15|Shape=round", 15, 30, 100, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Parameters);
        WriteSettings(c.Settings);
        Engine().Units = c.Units;
        Run(&IPlotwiseCommands::EditAperture, c.Parameters);
        EXPECT_EQ(Aperture(c.Dcode).Shape, c.Shape);
        EXPECT_NEAR(Aperture(c.Dcode).XExtent, c.X, 1e-9);
        EXPECT_NEAR(Aperture(c.Dcode).YExtent, c.Y, 1e-9);
        const Strings calls = Calls();
        // At least one call has to come before the redraw, which ends the command.
        ASSERT_GE(calls.size(), 2u);
        EXPECT_EQ(calls.back(), "CAMAPI_Redraw()");
    }
    EXPECT_TRUE(document.Events.empty()); // the focus stays where it is
}

TEST_F(ApertureCommands, EditApertureLeavesApertureAndViewAloneWhenItCannotDefineOne) {
    struct Case {
        const char* Parameters;
        bool AsksForBlock;
    };
    const Case cases[] = {
        {"YSize=0", false},
        {"Shape=Triangle", false},
        {"Shape=Rectangle Chamfered", false},
        {"Shape=Custom|CustomString=PAD", true}, // no such block, and no definition of its own
    };
    const std::string blockCall = "CAMAPI_ExecDocumentMethod_GetBlockListMatch(" +
                                  std::to_string(document.Document) + R"(, "PAD", ""))";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Parameters);
        Run(&IPlotwiseCommands::EditAperture, c.Parameters);
        EXPECT_EQ(Calls(), c.AsksForBlock ? Strings{blockCall} : Strings{});
        // None of these parameters names a code, so D10 is the aperture that would have been
        // defined.
        EXPECT_FALSE(Aperture(10).Defined());
    }
    // Document 0 is no engine document. The same empty parameters defined D10 in the test above,
    // but now the engine is not called at all.
    document.Document = 0;
    Run(&IPlotwiseCommands::EditAperture, "");
    EXPECT_TRUE(Calls().empty());
}

TEST_F(ApertureCommands, ACustomTextWithAStarIsItsOwnDefinition) {
    // The star marks the text as a definition, where a text such as "PAD" is looked up as a block
    // name. The engine is then asked once for the rectangle that the shape covers.
    Run(&IPlotwiseCommands::EditAperture, "Dcode=20|Shape=Custom|CustomString= 21,0.01*1,1,0.02,0,0* ");
    EXPECT_EQ(Aperture(20).Shape, 0);
    EXPECT_EQ(Aperture(20).CustomText, " 21,0.01*1,1,0.02,0,0* "); // untrimmed
    EXPECT_EQ(Calls("CAMAPI_QueryDocumentData_GetCustomRect").size(), 1u);
}

TEST_F(ApertureCommands, EditApertureRepointsThePrimitivesOfTheApertureInListsAndBlocks) {
    const int32_t drawn = Primitive(12);
    const int32_t other = Primitive(11);
    const int32_t inBlock = Primitive(12, 3);
    // Square needs only XSize. 20.07 mils are 200.7 engine units, and the primitives are given
    // whole units, so both sides become 201.
    Run(&IPlotwiseCommands::EditAperture, "Dcode=12|Shape=Square|XSize=20.07");
    const std::string d = std::to_string(document.Document);
    // The primitive in the list comes before the one in block 3. The one drawn with D11 is absent,
    // as only D12 was redefined.
    EXPECT_EQ(Calls("CAMAPI_ExecDocumentMethod_AssignApers"),
              (Strings{"CAMAPI_ExecDocumentMethod_AssignApers(" + d + ", " + std::to_string(drawn) +
                           ", \"Square\", 201, 201)", // 200.7 units, rounded
                       "CAMAPI_ExecDocumentMethod_AssignApers(" + d + ", " + std::to_string(inBlock) +
                           ", \"Square\", 201, 201)"}));
    EXPECT_EQ(Calls("CAMAPI_QueryDocumentData_GetFirstBeamEx").size(), 101u); // the list and 100 blocks
    // The D11 primitive really was added, so its absence from the calls above means something.
    EXPECT_NE(other, 0);
}

TEST_F(ApertureCommands, FillToolsDefineTheirApertureOnlyWhileItIsUndefined) {
    WriteSettings("[Venting]\nShape=Square\nSize=0.05\n");
    // D16 counts as defined from here on. Its extent of 7 is one that no setting produces, so a
    // redefinition would show.
    Aperture(16).Shape = 10;
    Aperture(16).XExtent = Aperture(16).YExtent = 7;
    struct Case {
        TOperation Operation;
        const char* Parameters;
        int32_t DefinedDcode; // 0: none defined
        int32_t Shape;
        double Size;
        const char* ToolCall;
    };
    // No Pour settings are written, so D15 gets the defaults: shape 7 and 0.02 inch, which is 200
    // units. D17 takes shape and size from the Venting section, and 0.05 inch is 500. Parameters
    // left out reach the tool as -1, 0 or an empty text.
    const Case cases[] = {
        {&IPlotwiseCommands::ToolsCopperPour,
         "Image=solid|Type=Vector|Dcode=15|XDistance=1|YDistance=2|Clearance=0.5", 15, 7, 200,
         "My_ID_TOOLS_COPPERPOUR(0, 1, 15, 1, 2, 0.5)"},
        {&IPlotwiseCommands::ToolsVenting, "Image=ShapeDcode|Type=Grid|Dcode=17|VentingLayers=1,2", 17, 10,
         500, R"(My_ID_TOOLS_VENTING(1, -1, 17, 0, 0, "1,2"))"},
        // D10 is never checked; a defined aperture is left as it is.
        {&IPlotwiseCommands::ToolsCopperPour, "Dcode=10", 0, 0, 0,
         "My_ID_TOOLS_COPPERPOUR(-1, -1, 10, 0, 0, 0)"},
        {&IPlotwiseCommands::ToolsVenting, "Dcode=16", 0, 0, 0,
         R"(My_ID_TOOLS_VENTING(-1, -1, 16, 0, 0, ""))"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Parameters);
        Run(c.Operation, c.Parameters);
        EXPECT_EQ(ToolCalls(), Strings{c.ToolCall});
        if (c.DefinedDcode != 0) {
            EXPECT_EQ(Aperture(c.DefinedDcode).Shape, c.Shape);
            EXPECT_DOUBLE_EQ(Aperture(c.DefinedDcode).XExtent, c.Size);
        } else {
            EXPECT_TRUE(Calls("CAMAPI_QueryDocumentData_XYList").empty());
        }
    }
    EXPECT_FALSE(Aperture(10).Defined());
    EXPECT_EQ(Aperture(16).XExtent, 7);
}

TEST_F(ApertureCommands, AFillApertureTakesItsSizeInTheDocumentsUnits) {
    struct Case {
        int32_t Units;
        const char* Mils; // the [PrefGeneral] Apt preference of inch documents
        const char* Size;
        double Extent; // engine units
    };
    // The size is in inches or millimetres according to the document, never in mils: with either
    // Apt value 0.05 inch gives 500. Units 1 and 3 are both metric, and 1.27 mm come to 500 as
    // well.
    const Case cases[] = {
        {0, "1", "0.05", 500},
        {0, "0", "0.05", 500},
        {1, "1", "1.27", 1.27 * 10000 / 25.4},
        {3, "0", "0.5", 0.5 * 10000 / 25.4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Units) + " " + c.Mils + " " + c.Size);
        WriteSettings(std::string("[PrefGeneral]\nApt=") + c.Mils +
                      "\n[Venting]\nShape=Round\nSize=" + c.Size + "\n");
        Engine().Units = c.Units;
        // The previous case has defined D17, and a defined aperture is left as it is. Without this
        // line every later case would find the size of the first one.
        Aperture(17).Shape = 29; // undefined
        Run(&IPlotwiseCommands::ToolsVenting, "Dcode=17");
        EXPECT_NEAR(Aperture(17).XExtent, c.Extent, 0.01);
    }
}

TEST_F(ApertureCommands, AFillShapeSettingThatWouldAddParametersIsRefused) {
    ui::driver::TUserDriver driver;
    // The setting becomes part of a parameter text in which "|" separates the entries. Let
    // through, it would end the shape at "Square" and bring in an XSize of its own.
    WriteSettings("[Pour]\nShape=Square|XSize = 900\nSize=0.05\n");
    driver.answerMessage("The Pour Shape setting cannot hold \"|\" or a line break", "OK");
    Run(&IPlotwiseCommands::ToolsCopperPour, "Dcode=15");
    EXPECT_FALSE(Aperture(15).Defined());
    EXPECT_TRUE(ToolCalls().empty()); // the pour does not run without its aperture
    EXPECT_TRUE(driver.unusedAnswers().empty());
}

TEST_F(ApertureCommands, MillAutoGivesTheToolAnApertureAndMakesItCurrent) {
    // Without Parametrized the given tool number, plunge and retract are not used: the call has
    // tool 0 and 0.5 for both.
    Run(&IPlotwiseCommands::ToolsMillAuto, "ToolNo=3|Plunge=2|Retract=3");
    EXPECT_EQ(ToolCalls(), Strings{"My_ID_TOOLS_MILL_AUTO(0, 1, 0, 0.5, 0.5)"});

    // Tool 3 has no aperture yet and gets D9500 with a size of 500, or 0.05 inch. The tool entry
    // counts in millionths of an inch: the radius of 250 becomes 25000, and plunge and retract
    // have it added, so 0.5 inch gives 500000 + 25000 = 525000.
    Run(&IPlotwiseCommands::ToolsMillAuto, "Parametrized=True|ToolNo=3|Plunge=0.5|Retract=1");
    const camvyro::TEngineTool& tool = Engine().Tools[3];
    EXPECT_EQ(tool.DCode, 9500);
    EXPECT_DOUBLE_EQ(tool.Size, 500);
    EXPECT_DOUBLE_EQ(tool.Comp, 500);
    EXPECT_EQ(tool.Plate, 1);
    EXPECT_EQ(Engine().CurrentAperture, 9490);
    EXPECT_EQ(ToolCalls(), Strings{"My_ID_TOOLS_MILL_AUTO(1, 3, 25000, 525000, 1025000)"});

    // A tool with an aperture keeps it; metric plunge and retract are divided by 25.4, while the
    // tool's radius, from a size in 1/10000 inch, is the same in every document.
    Engine().Tools[4].DCode = 25;
    Engine().Tools[4].Size = 254;
    Engine().Units = 1;
    // A size of 254 gives a radius of 127 and so 12700. The plunge of 0.254 mm is 0.01 inch, or
    // 10000, which makes 22700 with the radius; a retract of 0 leaves the radius alone.
    Run(&IPlotwiseCommands::ToolsMillAuto, "Parametrized=true|ToolNo=4|Plunge=0.254|Retract=0");
    EXPECT_EQ(Engine().CurrentAperture, 15);
    EXPECT_EQ(Engine().Tools[4].DCode, 25);
    // Kept as a local copy, so that the iterator found in it stays valid. The raw call is used
    // here because its lengths are compared with a tolerance, which the described text does not
    // allow.
    const std::vector<camvyro::TLogCall> calls = engine.Control().Calls();
    const auto mill = std::find_if(calls.begin(), calls.end(), [](const camvyro::TLogCall& call) {
        return call.Name == "My_ID_TOOLS_MILL_AUTO";
    });
    ASSERT_NE(mill, calls.end());
    // The window comes first in the raw call, so the tool number is at index 2 and the three
    // lengths are at 3 to 5.
    ASSERT_EQ(mill->Arguments.size(), 6u);
    EXPECT_EQ(mill->Arguments[2].Integer, 4);
    const double expected[] = {12700, 22700, 12700};
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(mill->Arguments[3 + i].Real, expected[i], 1e-6);
}

TEST_F(ApertureCommands, DrawingToolsMakeTheApertureOfTheirTool) {
    Aperture(10).Shape = 7; // taken: new apertures go elsewhere
    struct Case {
        TOperation Operation;
        int32_t Units;
        const char* Parameters;
        const char* ToolCall;
    };
    // The cases share one document and each new aperture takes the next free code, so 11 to 14
    // depend on this order. Vect2Out uses Dcode=40 only with WhatDcode=Given, and passes 0 if the
    // code is missing. Outline modes are passed counted from 0, so "mode 2" gives 1. "True" and
    // "true" both set a flag, but "yes" does not.
    const Case cases[] = {
        {&IPlotwiseCommands::ToolsPoly2Vect, 0,
         "LayerNo=3|ToolSize=0.01|UseSingleTool=True|UseSnakePattern=true|DeleteOldObjects=yes",
         "My_ID_TOOLS_POLY2VECT(3, 11, 0, 0, 1, 1)"},
        {&IPlotwiseCommands::ToolsVect2Out, 0, "LayerNoForNewObjects=5|Dcode=40|TraceOutlineMode=mode 2",
         "My_ID_TOOLS_VECT2OUT(5, 12, 0, 1)"},
        {&IPlotwiseCommands::ToolsVect2Out, 1, "WhatDcode=Default|DeleteOldObjects=True",
         "My_ID_TOOLS_VECT2OUT(0, 13, 1, 0)"},
        {&IPlotwiseCommands::ToolsVect2Out, 0, "WhatDcode=polygon|Dcode=40",
         "My_ID_TOOLS_VECT2OUT(0, 14, 0, 0)"},
        {&IPlotwiseCommands::ToolsVect2Out, 0, "WhatDcode=Given|Dcode=40|TraceOutlineMode=Mode 3",
         "My_ID_TOOLS_VECT2OUT(0, 40, 0, 2)"},
        {&IPlotwiseCommands::ToolsVect2Out, 0, "WhatDcode=Given", "My_ID_TOOLS_VECT2OUT(0, 0, 0, 0)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Parameters);
        Engine().Units = c.Units;
        Run(c.Operation, c.Parameters);
        EXPECT_EQ(ToolCalls(), Strings{c.ToolCall});
    }
    // The default width follows the document's units: 0.005 for inches and 0.127 for metric, which
    // is 0.005 times 25.4.
    EXPECT_DOUBLE_EQ(Aperture(12).XExtent, 0.005);
    EXPECT_DOUBLE_EQ(Aperture(13).XExtent, 0.127);
    EXPECT_EQ(Aperture(14).Shape, 5);
}

TEST_F(ApertureCommands, EditModifyMakesItsDcodeCurrentFirst) {
    struct Case {
        const char* Parameters;
        int32_t CurrentAperture;
        const char* ToolCall;
    };
    // A code below 10 has no aperture, so D9 reaches the tool but leaves the current one at -1.
    // D15 becomes index 5. With CreateDcode=1 the given code is ignored: the square goes to the
    // first free code, D10, and becomes current as index 0.
    const Case cases[] = {
        {"CreateDcode=0|Dcode=9|LayerNumber=2", -1, "My_ID_EDIT_MODIFY(9, 2)"},
        {"Dcode=15|LayerNumber=2", 5, "My_ID_EDIT_MODIFY(15, 2)"},
        {"CreateDcode=1|Dcode=15|Shape=Square|XSize=30|YSize=30", 0, "My_ID_EDIT_MODIFY(10, 0)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Parameters);
        // Reset for each case, so that -1 afterwards means the command did not touch it.
        Engine().CurrentAperture = -1;
        document.Events.clear();
        Run(&IPlotwiseCommands::EditModify, c.Parameters);
        EXPECT_EQ(Engine().CurrentAperture, c.CurrentAperture);
        EXPECT_EQ(ToolCalls(), Strings{c.ToolCall});
        EXPECT_EQ(document.Events, Strings{"focus@0"});
    }
    // The created aperture has the shape number of a square, so the last case defined it and did
    // not merely select it.
    EXPECT_EQ(Aperture(10).Shape, 10);
}

} // namespace
