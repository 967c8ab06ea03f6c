// NC tools, drill-size apertures, document data and the NC import and export options.
#include "camdata/ApertureShapes.h"
#include "camdata/DrillMillInfo.h"
#include "camdata/SettingsFile.h"
#include "dialogs/core/ToolTableData.h"
#include "fixtures/FakeEngine.h"

#include <cstring>

using namespace dialogs;

class ToolTransferTest : public fake::TransferTest {
protected:
    // Writes straight into the engine's document, with the tool number as the index, so seeding
    // leaves no entry in the call log.
    void SeedTool(int32_t tool, double size, int32_t dcode) {
        Document().Tools[tool].Size = size;
        Document().Tools[tool].DCode = dcode;
    }
};

TEST_F(ToolTransferTest, TheMillListExchangesToolsOneTo99) {
    SeedTool(1, 100, 9500);
    Document().Tools[1].Comments = "first";
    Document().Tools[1].Plate = 0;
    SeedTool(99, 250, 0);
    camvyro::TEnginePrimitive used;
    // Tool 1 carries D-code 9500, and this primitive is what makes its Used mark read 1 after the
    // flags are updated.
    used.DCode = 9500;
    Control().AddPrimitive(document, used);
    CAMApi::CAMAPI_UpdateToolsUsedFlag(document);

    TCAMMillList list;
    list.Transfer(kEngineFills);
    // Slots are indexed by tool number, so 99 tools need 100 slots; slot 0 keeps the values it was
    // built with.
    ASSERT_EQ(list.List.Count(), 100);
    EXPECT_EQ(list.List.Items[1].Size, 100);
    EXPECT_EQ(list.List.Items[1].Plate, 0);
    EXPECT_STREQ(list.List.Items[1].Comments.data(), "first");
    EXPECT_EQ(list.List.Items[1].Used, 1);
    EXPECT_EQ(list.List.Items[99].Size, 250);
    EXPECT_STREQ(list.List.Items[0].Comments.data(), " "); // never exchanged
    EXPECT_EQ(list.List.Items[0].Plate, 1);

    list.List.Items[2].Size = 75;
    std::strcpy(list.List.Items[2].Comments.data(), "new");
    Control().ClearLog();
    list.Transfer(kEngineWrites);
    // Tools 1 to 99 are each sent with one call, whether changed or not: only tool 2 was edited
    // here. Clearing the log beforehand keeps the calls of the read out of the count.
    EXPECT_EQ(StandInCount("CAMAPI_QueryDocumentData_MillList"), 99);
    EXPECT_EQ(Document().Tools[2].Size, 75);
    EXPECT_EQ(Document().Tools[2].Comments, "new");

    struct Case {
        int32_t dcode, tool;
    };
    // The answer 0 means that no tool has the D-code. D-code 0 is searched like any other number
    // and finds tool 2, the first tool without a D-code, as tool 1 holds 9500.
    for (const Case c : {Case{9500, 1}, Case{1234, 0}, Case{0, 2}})
        EXPECT_EQ(FindToolByDCode(list, c.dcode), c.tool);
}

TEST_F(ToolTransferTest, DocumentDataIsTheCurrentDocumentsBothWays) {
    Document().Units = kUnitsMils;
    Document().CurrentAperture = 14;
    TGlobalDocumentData data;
    data.Transfer(kEngineFills);
    EXPECT_EQ(data.UnitsCode, kUnitsMils);
    EXPECT_EQ(data.CurrentAperture, 14);
    data.CurrentAperture = 20;
    data.Transfer(kEngineWrites);
    EXPECT_EQ(Document().CurrentAperture, 20);
}

TEST_F(ToolTransferTest, AReadFindsTheUpperBoundsByKind) {
    SeedTool(5, 30, 0);
    SeedTool(12, 40, 0);
    Document().Apertures[9495].Shape = kShapeRound;
    Document().Apertures[9495].XExtent = 30;
    Document().Apertures[9600].Shape = kShapeRound; // named, no size
    struct Case {
        int32_t kind, tools;
    };
    // Kind 0 stops at the highest tool that has a size, here 12, while kind 1 takes all 99. The
    // aperture bounds do not depend on the kind: names end at the highest entry with a shape,
    // 9600, and sizes at the highest one with an extent, 9495.
    for (const Case c : {Case{0, 12}, Case{1, 99}}) {
        SCOPED_TRACE(c.kind);
        TToolTableData data(document, c.kind);
        data.Transfer(kToolRead);
        EXPECT_EQ(data.ListData.Tools.UpperBound, c.tools);
        EXPECT_EQ(data.ListData.Names.UpperBound, 9600);
        EXPECT_EQ(data.ListData.Sizes.UpperBound, 9495);
        EXPECT_STREQ(data.ListData.Names.Items[9495].Text.data(), "Round");
        EXPECT_EQ(data.ListData.Sizes.Items[9495].X, 30);
    }
    // Each of the two reads refreshes the used flags once.
    EXPECT_EQ(StandInCount("CAMAPI_UpdateToolsUsedFlag"), 2);
}

TEST_F(ToolTransferTest, WritesSendChangedEntriesWithinTheirRanges) {
    SeedTool(3, 30, 0);
    Document().Apertures[9495].Shape = kShapeRound;
    TToolTableData data(document, 0);
    data.Transfer(kToolRead);
    TToolListData& list = data.ListData;
    ASSERT_EQ(list.Names.UpperBound, 9495);
    // One index lies below the bound of 9495 found by the read and one above it, so the two kinds
    // of write can be told apart. Tools 2 and 50 do the same around the highest seeded tool, 3.
    for (int32_t index : {9491, 9700}) {
        std::strcpy(list.Names.Items[index].Text.data(), "Square");
        list.Names.Items[index].Modified = 1;
        list.Sizes.Items[index] = {15, 15, 1};
    }
    list.Tools.Items[2].Size = 11, list.Tools.Items[2].Modified = 1;
    list.Tools.Items[50].Size = 12, list.Tools.Items[50].Modified = 1;

    Control().ClearLog();
    // This write stays within the bounds of the last read: entry 9491 and tool 2 go out, while
    // 9700 and 50 are held back although they are marked as changed.
    list.Transfer(kToolWriteFound);
    EXPECT_EQ(StandInCount("CAMAPI_QueryDocumentData_ShapeList"), 1);
    EXPECT_EQ(StandInCount("CAMAPI_QueryDocumentData_XYList"), 1);
    EXPECT_EQ(StandInCount("CAMAPI_QueryDocumentData_MillList"), 1);
    EXPECT_EQ(Document().Apertures[9491].Shape, kShapeSquare);
    EXPECT_EQ(Document().Apertures[9700].Shape, kNoAperture);
    EXPECT_EQ(Document().Tools[2].Size, 11);
    EXPECT_EQ(Document().Tools[50].Size, 0);

    Control().ClearLog();
    list.Transfer(kToolWriteAll);
    // Two calls, not one: entry 9491 is sent again along with 9700, because a write does not clear
    // the Modified marks.
    EXPECT_EQ(StandInCount("CAMAPI_QueryDocumentData_ShapeList"), 2);
    EXPECT_EQ(Document().Apertures[9700].Shape, kShapeSquare);
    EXPECT_EQ(Document().Apertures[9700].XExtent, 15);
    EXPECT_EQ(Document().Tools[50].Size, 12);
}

TEST_F(ToolTransferTest, AWriteBeforeAnyReadSendsNothing) {
    TToolListData list(0);
    list.Transfer(kToolWriteAll);
    EXPECT_EQ(StandInCount("CAMAPI_QueryDocumentData_ShapeList"), 0);
    EXPECT_EQ(StandInCount("CAMAPI_QueryDocumentData_MillList"), 0);
}

TEST_F(ToolTransferTest, DrillMillImportOptionsBothWays) {
    // The five numbers are, in order, Lead, Trail, Units, Zero and Type, so the changed Type comes
    // back at index 4 below.
    Fake().DrillFormat = {2, 4, 1, 2, 0};
    Fake().ToolSize = 0.8;
    Document().Units = kUnitsMillimetre;
    TDrillMillImportInfo info(document);
    info.Transfer(kEngineFills);
    EXPECT_EQ(info.Settings.Lead, 2);
    EXPECT_EQ(info.Settings.Trail, 4);
    EXPECT_EQ(info.Settings.Units, 1);
    EXPECT_EQ(info.Settings.Zero, 2);
    EXPECT_EQ(info.ToolSize, 0.8);
    // These are the document's units, held apart from the Units setting of the drill format, which
    // is 1 here.
    EXPECT_EQ(info.DocumentData.UnitsCode, kUnitsMillimetre);
    info.Settings.Type = 1;
    info.SetToolSize(1.5);
    info.Transfer(kEngineWrites);
    EXPECT_EQ(Fake().DrillFormat[4], 1);
    EXPECT_EQ(Fake().ToolSize, 1.5);
}

TEST_F(ToolTransferTest, MillAddWritesTheToolNumberAlone) {
    Fake().ToolNumber = 4;
    SeedTool(4, 50, 9503);
    TMillAddInfo info(document);
    info.Transfer(kEngineFills);
    EXPECT_EQ(info.GetToolNumber(), 4);
    EXPECT_EQ(info.MillList.List.Items[4].Size, 50);
    // The argument is a tool number. Tool 4 has D-code 9503, and the stored value is its aperture
    // index, 9503 - 10 = 9493.
    info.SetCurrentAperture(4);
    EXPECT_EQ(info.DocumentData.CurrentAperture, 9493);
    EXPECT_EQ(Document().CurrentAperture, 0); // only stored
    info.SetToolNumber(7);
    Control().ClearLog();
    info.Transfer(kEngineWrites);
    EXPECT_EQ(Fake().ToolNumber, 7);
    // The tool number reaches the fake without passing through the engine's call log, so an empty
    // log shows that neither the mill list nor the document data was written.
    EXPECT_TRUE(Control().Calls().empty());
}

TEST_F(ToolTransferTest, DrillMillExportOptionsBothWaysAndInTheSettingsFile) {
    Fake().DrillFormat = {3, 3, 0, 1, 0};
    Fake().DrillLayer = 6, Fake().DrillStep = 1, Fake().DrillHeader = "M48";
    SeedTool(1, 10, 0);
    TDrillMillExportInfo info(document);
    info.Transfer(kEngineFills);
    EXPECT_EQ(info.Layer, 6);
    EXPECT_EQ(info.Step, 1);
    EXPECT_STREQ(info.Header.data(), "M48");
    EXPECT_EQ(info.MillList.List.Items[1].Size, 10);

    info.SetLayer(8);
    info.SetHeader(std::string(600, 'h')); // kept to 512 characters
    Control().ClearLog();
    info.Transfer(kEngineWrites);
    EXPECT_EQ(Fake().DrillLayer, 8);
    EXPECT_EQ(Fake().DrillHeader, std::string(512, 'h'));
    // The mill list is filled on a read, but an export write does not send it back.
    EXPECT_EQ(StandInCount("CAMAPI_QueryDocumentData_MillList"), 0);

    TDrillMillExportInfo fresh(document);
    fresh.LoadFromIni("NCExport", true);
    // Nothing is stored yet, so these are the defaults: Step off and Report on.
    EXPECT_EQ(fresh.Step, 0);
    EXPECT_EQ(fresh.Report, 1);
    SettingsFile().WriteString("NCExport", "Step", "2");
    SettingsFile().WriteString("NCExport", "Report", "0");
    fresh.LoadFromIni("NCExport", true);
    // A stored Step of 2 is not taken over and reads as 0, whereas the stored "0" for Report does
    // replace its default of 1.
    EXPECT_EQ(fresh.Step, 0);
    EXPECT_EQ(fresh.Report, 0);
    fresh.Step = 1;
    fresh.Report = 1;
    // The flag decides whether Report takes part. A section not used before is needed to show that
    // false leaves the key out, since "NCExport" already holds one.
    fresh.SaveToIni("Other", false);
    EXPECT_EQ(SettingsFile().ReadInteger("Other", "Step", -1), 1);
    EXPECT_EQ(SettingsFile().ReadInteger("Other", "Report", -1), -1);
}
