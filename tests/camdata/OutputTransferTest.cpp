// String lists, output file names, Gerber export options and the edit array, with the engine
// and with the settings file.
#include "camdata/EditArrayInfo.h"
#include "camdata/GerberExportInfo.h"
#include "camdata/SettingsFile.h"
#include "camdata/TempFilesInfo.h"
#include "fixtures/FakeEngine.h"

#include <cstring>

using namespace dialogs;

namespace {

// Exchanges output settings with the fake engine or the settings file: numbered string lists, the
// header, folder and file names, Gerber export options and the edit array. Each object is filled
// by a transfer in one direction, edited, and sent back in the other, after which the tests look
// at the engine's side, the file or the call log. The start index differs by route: ordinary
// string lists use entries from 1 with the engine, while new lists and the settings file start at
// 0.
std::string Entry(const TCAMStringsList& list, int32_t index) {
    return std::string(list.List.Items[index].View());
}

} // namespace

class OutputTransferTest : public fake::TransferTest {};

TEST_F(OutputTransferTest, StringListsExchangeFromOneAndNewListsFromZero) {
    // Entry 0 is there to be skipped: the read leaves a blank in its place, and the write must
    // leave the engine's text unchanged.
    Fake().Lists[kLayerTypes] = {"zero", "Top", "Bottom"};
    Fake().NewLists[4] = {"a", "b"};
    TCAMStringsList types(10, document, kLayerTypes);
    types.Transfer(kEngineFills);
    // The list was built with 10 but follows the engine's three entries after the fill.
    ASSERT_EQ(types.List.Count(), 3);
    EXPECT_EQ(Entry(types, 0), " ");
    EXPECT_EQ(Entry(types, 2), "Bottom");
    types.List.Items[1].Assign("Internal");
    types.Transfer(kEngineWrites);
    EXPECT_EQ(Fake().Lists[kLayerTypes], (std::vector<std::string>{"zero", "Internal", "Bottom"}));

    TCAMNewStringsList fresh(10, document, 4);
    fresh.Transfer(kEngineFills);
    // The 4 passed in selects the new list and does not end up in Kind.
    EXPECT_EQ(fresh.Kind, 0);
    EXPECT_EQ(Entry(fresh, 0), "a");
    EXPECT_EQ(Entry(fresh, 1), "b");
    EXPECT_EQ(Fake().Count("QueryNewStringsList"), 2);
    fresh.List.Items[0].Assign("first");
    fresh.Transfer(kEngineWrites);
    EXPECT_EQ(Fake().NewLists[4], (std::vector<std::string>{"first", "b"}));
}

TEST_F(OutputTransferTest, AnEmptyEngineListHoldsOneEntryAndExchangesNone) {
    TCAMStringsList names(10, document, kOutputFileNames);
    names.Transfer(kEngineFills);
    // Entry 0 exists even for an empty list. As the exchange starts at 1, no engine call follows.
    EXPECT_EQ(names.List.Count(), 1);
    EXPECT_EQ(Fake().Count("QueryStringsList"), 0);
}

TEST_F(OutputTransferTest, TempFilesSendHeaderFolderAndOutputNamesOnly) {
    Fake().Header = "HDR", Fake().Folder = "C:\\OUT\\";
    // Lists 0, 1 and 2 hold the output names, the original names and the layer types. Their first
    // text fills entry 0, which is not exchanged.
    Fake().Lists[0] = {"", "top.gbr"};
    Fake().Lists[1] = {"", "orig.gbr"};
    Fake().Lists[2] = {"", "Top"};
    TTempFilesInfo info(document);
    info.Transfer(kEngineFills);
    EXPECT_STREQ(info.Header.data(), "HDR");
    EXPECT_STREQ(info.Folder.data(), "C:\\OUT\\");
    EXPECT_EQ(Entry(info.OriginalNames, 1), "orig.gbr");
    EXPECT_EQ(Entry(info.LayerTypes, 1), "Top");

    info.SetFolder("D:\\NEW\\");
    info.OutputNames.List.Items[1].Assign("bottom.gbr");
    // Drops the calls of the fill so that the exact comparison below sees the write only.
    Fake().Calls.clear();
    info.Transfer(kEngineWrites);
    EXPECT_EQ(Fake().Folder, "D:\\NEW\\");
    EXPECT_EQ(Fake().Lists[0][1], "bottom.gbr");
    // Header and folder go first in one call, then the single output name at index 1. Sending the
    // original names or layer types as well would add further calls.
    EXPECT_EQ(Fake().Calls, (std::vector<std::string>{"QueryHeaderFolderNames", "QueryStringsList"}));
}

TEST_F(OutputTransferTest, TempFilesThroughTheSettingsFileWriteNoHeader) {
    SettingsFile().WriteString("ExportCentroid", "Header", "H1");
    SettingsFile().WriteString("ExportCentroid", "Folder", "F1");
    SettingsFile().WriteString("ExportCentroid", "Files", "cam.pcf");
    SettingsFile().WriteString("ExportCentroid", "Types", "Top");
    TTempFilesInfo info(document);
    info.TransferIni(kEngineFills);
    EXPECT_STREQ(info.Header.data(), "H1");
    EXPECT_STREQ(info.Folder.data(), "F1");
    // Through the settings file the first name sits at entry 0, unlike the engine exchange above.
    EXPECT_EQ(Entry(info.OutputNames, 0), "cam.pcf");
    EXPECT_EQ(Entry(info.LayerTypes, 0), "Top");
    EXPECT_EQ(info.OutputNames.List.UpperBound, 1);

    std::strcpy(info.Header.data(), "H2");
    info.SetFolder("F2");
    info.OutputNames.List.Items[0].Assign("new.pcf");
    info.TransferIni(kEngineWrites);
    // The edited header H2 is not saved, so the file keeps H1, while the folder and file names do
    // change.
    EXPECT_EQ(SettingsFile().ReadString("ExportCentroid", "Header", ""), "H1");
    EXPECT_EQ(SettingsFile().ReadString("ExportCentroid", "Folder", ""), "F2");
    EXPECT_EQ(SettingsFile().ReadString("ExportCentroid", "Files", ""), "new.pcf");
    EXPECT_TRUE(Fake().Calls.empty());
}

TEST_F(OutputTransferTest, GerberExportInfoBothWays) {
    Document().GerberType = kFire9000;
    // The last three numbers are the zero mode, Lead and Trail, in this order: 2, 3 and 5 below.
    // The options that follow are Step, Composite, Circular, FireRes and Vector.
    Fake().GerberFormat = {1, 1, 2, 3, 5};
    Fake().GerberOptions = {1, 0, 1, 2, 1};
    // The second argument 0 exchanges everything with the engine; 1, in the next test, keeps both
    // directions away from it.
    TGerberExportInfo info(document, 0);
    info.Transfer(kEngineFills);
    EXPECT_EQ(info.GerberType, kFire9000);
    EXPECT_EQ(info.Settings.Type, 1);
    EXPECT_EQ(info.Settings.Zero, 2);
    EXPECT_EQ(info.Settings.Lead, 3);
    EXPECT_EQ(info.Settings.Trail, 5);
    EXPECT_EQ(info.ExportSettings.Step, 1);
    EXPECT_EQ(info.ExportSettings.FireRes, 2);
    EXPECT_EQ(info.ExportSettings.Vector, 1);

    info.GerberType = kRS274X;
    info.Settings.Trail = 4;
    info.ExportSettings.SetComposite(1);
    info.Transfer(kEngineWrites);
    EXPECT_EQ(Document().GerberType, kRS274X);
    // The dialect lives in the document, the format and options in the fake, so a complete write
    // has to reach all three places.
    EXPECT_EQ(Fake().GerberFormat[4], 4);
    EXPECT_EQ(Fake().GerberOptions[1], 1);
}

TEST_F(OutputTransferTest, OptionsOnlyNeverTalksToTheEngine) {
    TGerberExportInfo info(document, 1);
    info.Transfer(kEngineFills);
    info.Transfer(kEngineWrites);
    EXPECT_TRUE(Control().Calls().empty());
    EXPECT_TRUE(Fake().Calls.empty());
}

TEST_F(OutputTransferTest, ExportSettingsAndDialectInTheSettingsFile) {
    TGerberExportInfo info(document, 1);
    // Every option starts nonzero, so the zeros below show that loading from a section without
    // keys overwrites old values with the defaults.
    info.ExportSettings = {1, 1, 1, 2, 1};
    info.ExportSettings.LoadFromIni("GerberExport");
    info.LoadFromIni("GerberExport");
    const TGerbExptSettings& e = info.ExportSettings;
    EXPECT_EQ(e.Step + e.Composite + e.Circular + e.FireRes + e.Vector, 0);
    EXPECT_EQ(info.GerberType, 0);

    info.ExportSettings = {1, 0, 1, 2, 0};
    info.GerberType = kFire9000;
    // The keys are split between two calls: the settings object saves its five options, and the
    // outer object adds the dialect under GerberType.
    info.ExportSettings.SaveToIni("GerberExport");
    info.SaveToIni("GerberExport");
    const std::pair<const char*, int32_t> keys[] = {{"Step", 1},    {"Composite", 0}, {"Circular", 1},
                                                    {"FireRes", 2}, {"Vector", 0},    {"GerberType", 2}};
    // The fallback -1 keeps a missing key from passing as the 0 expected for Composite and Vector.
    for (const auto& [key, value] : keys)
        EXPECT_EQ(SettingsFile().ReadInteger("GerberExport", key, -1), value) << key;
}

TEST_F(OutputTransferTest, EditArrayInfoTakesTheYStepBeforeTheXStep) {
    // A reference, so the checks after the write see the engine's current values.
    fake::TEditArray& a = Fake().Array;
    // The steps differ, 1000 and 2000, because the engine's order is Y before X: a swap would show
    // at once.
    a.UseStepRepeat = 1, a.Rows = 2, a.Columns = 3, a.XStep = 1000, a.YStep = 2000, a.ModifyMode = 1;
    a.Extents = {1, 2, 3, 4}, a.StepText = "3,2,0.100000,0.200000", a.XGap = "0.5", a.SpacingMode = 1;
    TEditArrayInfo info(document);
    info.Transfer(kEngineFills);
    EXPECT_EQ(info.XStep, 1000);
    EXPECT_EQ(info.YStep, 2000);
    EXPECT_EQ(info.Rows, 2);
    EXPECT_EQ(info.Columns, 3);
    EXPECT_EQ(info.Extents.Right, 3);
    EXPECT_EQ(info.Extents.Bottom, 4);
    EXPECT_STREQ(info.StepText.data(), "3,2,0.100000,0.200000");
    EXPECT_STREQ(info.XGapText.data(), "0.5");
    EXPECT_EQ(info.SpacingMode, 1);

    info.SetColumns(5);
    info.SetUseStepRepeat(0);
    info.SetStepText("5,2,0.1,0.2");
    info.XStep = 1500;
    info.Transfer(kEngineWrites);
    EXPECT_EQ(a.Columns, 5);
    EXPECT_EQ(a.UseStepRepeat, 0);
    EXPECT_EQ(a.StepText, "5,2,0.1,0.2");
    EXPECT_EQ(a.XStep, 1500);
    // Only the X step was edited. With the steps swapped on the write, 1500 would have landed
    // here.
    EXPECT_EQ(a.YStep, 2000);
}
