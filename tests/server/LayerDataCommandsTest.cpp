// The layer and display commands against the engine stand-in: the document-data calls each
// makes, in order, and what they leave in the engine's database.
#include "fixtures/CommandCalls.h"

#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

class LayerDataCommands : public CommandTest {
protected:
    // Without an engine document these commands do nothing, as the last test shows, so one is made
    // for every test.
    void SetUp() override {
        CommandTest::SetUp();
        Document.Document = Control().CreateDocument();
    }
    // Looks the current document up at each call, so it follows a change of Document.Document. It
    // dereferences the result unchecked and must not be used once the handle is 0.
    camvyro::TEngineDocument& Engine() { return *Control().Document(Document.Document); }
    // Every call described whole; "$D" in an expectation stands for the engine document.
    Strings AllCalls() {
        Strings described;
        for (const camvyro::TLogCall& call : Control().Calls())
            described.push_back(camvyro::TCallLog::Describe(call));
        return described;
    }
    // Puts the real handle in place of each "$D": with handle 1, "CAMAPI_ReInitializeDocument($D)"
    // becomes "CAMAPI_ReInitializeDocument(1)". Every search starts from the front again, which
    // ends because a number never contains "$D".
    Strings Expected(Strings calls) {
        const std::string d = std::to_string(Document.Document);
        for (std::string& call : calls)
            for (size_t at; (at = call.find("$D")) != std::string::npos;) call.replace(at, 2, d);
        return calls;
    }
};

// What follows a command that changes how the layers look: the extents are read again, then the
// picture is redrawn. Commands that only redraw spell out the second call themselves.
const char* const kRefresh[] = {"CAMAPI_QueryDocumentData_GetLayerExtents($D)", "CAMAPI_Redraw()"};

// An empty list gives the refresh alone, which is what LayersOnOff and ViewDeleteLayers do when no
// layers are named.
Strings ThenRefresh(Strings calls) {
    calls.insert(calls.end(), std::begin(kRefresh), std::end(kRefresh));
    return calls;
}

TEST_F(LayerDataCommands, WriteTheirParametersIntoTheDocumentData) {
    struct Case {
        TOperation Operation;
        const char* Parameters;
        Strings Calls;
    };
    // A "&" hides the value passed, so this table proves calls and order only; the next test reads
    // the values from the engine. IntFields with 1 and then 0 is a read followed by a write back,
    // which keeps the fields a command does not mean to change. Layer lists are worked through in
    // the order given, blanks allowed: "6, 2" deletes 6, then 2. A new layer name loses its outer
    // blanks. Without parameters the wheel command sends flags 0, a step of 120 and the position
    // 1, 1.
    const Case cases[] = {
        {&IPlotwiseCommands::SetCurrentLayer, "LayerNo=3",
         ThenRefresh({"CAMAPI_QueryDocumentData_CurrentLayer(0, $D, &)",
                      "CAMAPI_QueryDocumentData_OnOff(0, $D, 3, &)"})},
        // Only a whole number names a layer.
        {&IPlotwiseCommands::SetCurrentLayer, "LayerNo=3a", {}},
        {&IPlotwiseCommands::SetCurrentLayer, "", {}},
        {&IPlotwiseCommands::SetCurrentDcode,
         "Dcode=5",
         {"CAMAPI_QueryDocumentData_IntFields(1, $D, &, &)",
          "CAMAPI_QueryDocumentData_IntFields(0, $D, &, &)", "CAMAPI_Redraw()"}},
        {&IPlotwiseCommands::SetSnapMode,
         "SnapMode=End",
         {"CAMAPI_QueryDocumentData_GridSnap($D, 0, &)", "CAMAPI_Redraw()"}},
        {&IPlotwiseCommands::SetUnits,
         "",
         {"CAMAPI_QueryDocumentData_IntFields(1, $D, &, &)",
          "CAMAPI_QueryDocumentData_IntFields(0, $D, &, &)", "CAMAPI_Redraw()"}},
        {&IPlotwiseCommands::RenameLayer,
         "LayerNumber=2|NewName= top copper ",
         {R"(CAMAPI_ExecDocumentMethod_RenameLayer($D, 2, "top copper"))"}},
        {&IPlotwiseCommands::TurnLayerOnOff, "LayerNo=4|TurnLayerOnOff=off",
         ThenRefresh({"CAMAPI_QueryDocumentData_OnOff(0, $D, 4, &)"})},
        {&IPlotwiseCommands::LayerToggleLock,
         "LayerNo=4|ToggleLayerLock=Off",
         {"CAMAPI_QueryDocumentData_LockUnlock(0, $D, 4, &)"}},
        {&IPlotwiseCommands::LayersOnOff, "TurnOnOff=Off|Layers2TurnOnOff=1,2,3",
         ThenRefresh({"CAMAPI_QueryDocumentData_OnOff(0, $D, 1, &)",
                      "CAMAPI_QueryDocumentData_OnOff(0, $D, 2, &)",
                      "CAMAPI_QueryDocumentData_OnOff(0, $D, 3, &)"})},
        // A list ending in a comma ends in layer 0.
        {&IPlotwiseCommands::LayersOnOff, "Layers2TurnOnOff=7,",
         ThenRefresh(
             {"CAMAPI_QueryDocumentData_OnOff(0, $D, 7, &)", "CAMAPI_QueryDocumentData_OnOff(0, $D, 0, &)"})},
        {&IPlotwiseCommands::LayersOnOff, "", ThenRefresh({})},
        {&IPlotwiseCommands::ChangeLayerColor, "LayerNo=2|SelectedColor=Teal",
         ThenRefresh({"CAMAPI_QueryDocumentData_LayerColor(0, $D, 2, &)",
                      "CAMAPI_QueryDocumentData_FlashColor(0, $D, 2, &)"})},
        {&IPlotwiseCommands::ViewDeleteLayer, "LayerNo=5",
         ThenRefresh({"CAMAPI_QueryDocumentData_DeleteLayer($D, 5, 1)"})},
        {&IPlotwiseCommands::ViewDeleteLayers, "Layers2Delete=6, 2",
         ThenRefresh({"CAMAPI_QueryDocumentData_DeleteLayer($D, 6, 1)",
                      "CAMAPI_QueryDocumentData_DeleteLayer($D, 2, 1)"})},
        {&IPlotwiseCommands::ViewDeleteLayers, "", ThenRefresh({})},
        {&IPlotwiseCommands::ResetDocument, "", {"CAMAPI_ReInitializeDocument($D)"}},
        {&IPlotwiseCommands::ZoomMouseWheel, "", {"CAMAPI_OnMouseWheel(4711, 0, 120, 1, 1)"}},
        {&IPlotwiseCommands::ZoomMouseWheel,
         "Flags=8|ZDelta=-240|MouseXPos=30|MouseYPos=40",
         {"CAMAPI_OnMouseWheel(4711, 8, -240, 30, 40)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Parameters);
        // The events pile up over the cases, which share one document. Without this the focus
        // taken by ViewDeleteLayer would show up in all the cases after it.
        Document.Events.clear();
        Run(c.Operation, c.Parameters);
        EXPECT_EQ(AllCalls(), Expected(c.Calls));
        // Only the layer deletion takes the focus first.
        const bool focuses = c.Operation == &IPlotwiseCommands::ViewDeleteLayer;
        EXPECT_EQ(Document.Events, focuses ? Strings{"focus@0"} : Strings{});
        // Holds for all the cases, the renaming and the deletions included: none of these commands
        // marks the document as modified.
        EXPECT_FALSE(Document.Modified);
    }
}

TEST_F(LayerDataCommands, LeaveTheirValuesInTheEngine) {
    // Starts from metric, because inch is 0: a command that wrote a zero for the missing parameter
    // would be caught here.
    Engine().Units = 1;
    Run(&IPlotwiseCommands::SetUnits, "");
    EXPECT_EQ(Engine().Units, 1); // written back unchanged
    Run(&IPlotwiseCommands::SetUnits, "Units=inch");
    EXPECT_EQ(Engine().Units, 0);
    Run(&IPlotwiseCommands::SetUnits, "Units=metric");
    EXPECT_EQ(Engine().Units, 1);

    // The aperture travels in the same integer fields as the units. That the units are still 1
    // afterwards shows that the command read both before it wrote them.
    Run(&IPlotwiseCommands::SetCurrentDcode, "Dcode=5");
    EXPECT_EQ(Engine().CurrentAperture, 5);
    EXPECT_EQ(Engine().Units, 1);

    // The layer is switched off beforehand, so that the 0 below can only come from the command:
    // making a layer current also turns it on.
    Engine().Layers[3].Off = 1;
    Run(&IPlotwiseCommands::SetCurrentLayer, "LayerNo=3");
    EXPECT_EQ(Engine().CurrentLayer, 3);
    EXPECT_EQ(Engine().Layers[3].Off, 0);

    Run(&IPlotwiseCommands::LayersOnOff, "TurnOnOff=Off|Layers2TurnOnOff=1,2");
    // A sum of 2 means that both layers are off. The next command names layer 2 alone and turns it
    // back on.
    EXPECT_EQ(Engine().Layers[1].Off + Engine().Layers[2].Off, 2);
    Run(&IPlotwiseCommands::LayersOnOff, "TurnOnOff=On|Layers2TurnOnOff=2");
    EXPECT_EQ(Engine().Layers[2].Off, 0);

    // The parameter reads the other way round from the engine's field: "off" locks the layer and
    // gives 1, "Unlocked" gives 0. The table above passes "Off", here it is "off".
    Run(&IPlotwiseCommands::LayerToggleLock, "LayerNo=4|ToggleLayerLock=off");
    EXPECT_EQ(Engine().Layers[4].Locked, 1);
    Run(&IPlotwiseCommands::LayerToggleLock, "LayerNo=4|ToggleLayerLock=Unlocked");
    EXPECT_EQ(Engine().Layers[4].Locked, 0);
}

TEST_F(LayerDataCommands, ReadSnapModesAndColourNamesAsTheirTablesSay) {
    struct Case {
        const char* Parameters;
        int32_t Snap;
    };
    // Snap modes are found whatever their case, "grid" being mode 1. "Snap" and a missing
    // parameter both end at 0.
    const Case snaps[] = {{"SnapMode=grid", 1}, {"SnapMode=Text-Insert", 11}, {"SnapMode=Snap", 0}, {"", 0}};
    for (const Case& c : snaps) {
        SCOPED_TRACE(c.Parameters);
        // A value none of the cases expects, so that a 0 found afterwards was written by the
        // command and is not left over from the case before.
        Engine().GridSnap = -1;
        Run(&IPlotwiseCommands::SetSnapMode, c.Parameters);
        EXPECT_EQ(Engine().GridSnap, c.Snap);
    }
    struct ColourCase {
        const char* Parameters;
        int32_t Colour;
    };
    // The colours hold blue in the high byte and red in the low one: 0x808000 is blue 0x80, green
    // 0x80 and no red, which is teal, and 0x0000FF is red. An unknown name and a missing one
    // differ: the first gives red, the second 0, black.
    const ColourCase colours[] = {
        {"LayerNo=2|SelectedColor=Teal", 0x808000},
        {"LayerNo=2|SelectedColor=teal", 0x0000FF}, // names compare exactly: red
        {"LayerNo=2", 0},
    };
    for (const ColourCase& c : colours) {
        SCOPED_TRACE(c.Parameters);
        // The same layer is coloured each time. No two neighbouring cases expect the same colour,
        // so one left by the case before cannot pass for a new one.
        Run(&IPlotwiseCommands::ChangeLayerColor, c.Parameters);
        EXPECT_EQ(Engine().Layers[2].Color, c.Colour);
        EXPECT_EQ(Engine().Layers[2].FlashColor, c.Colour);
    }
}

TEST_F(LayerDataCommands, DoNothingWithoutAnEngineDocument) {
    const TOperation operations[] = {
        &IPlotwiseCommands::SetCurrentLayer, &IPlotwiseCommands::SetCurrentLayerEx,
        &IPlotwiseCommands::SetCurrentDcode, &IPlotwiseCommands::SetSnapMode,
        &IPlotwiseCommands::SetUnits,        &IPlotwiseCommands::RenameLayer,
        &IPlotwiseCommands::TurnLayerOnOff,  &IPlotwiseCommands::LayerToggleLock,
        &IPlotwiseCommands::LayersOnOff,     &IPlotwiseCommands::ChangeLayerColor,
        &IPlotwiseCommands::ViewDeleteLayer, &IPlotwiseCommands::ViewDeleteLayers,
        &IPlotwiseCommands::ResetDocument,   &IPlotwiseCommands::ZoomMouseWheel,
    };
    // From here on Engine() has no document to return, so only the call log and the events are
    // looked at.
    Document.Document = 0;
    for (TOperation operation : operations) {
        // One string that gives most of the commands something to work on. SetCurrentLayer, for
        // example, would act on LayerNo=2, so it is the missing document that stops it and not a
        // missing parameter.
        Run(operation, "LayerNo=2|LayerName=Next|Layers2Delete=1|Layers2TurnOnOff=1|Units=Metric");
        EXPECT_TRUE(Control().Calls().empty());
    }
    // Checked once for all the commands, as nothing clears the events in between: not even the
    // layer deletion takes the focus before it looks for a document.
    EXPECT_TRUE(Document.Events.empty());
}

} // namespace
