// The import of one file in a child process, seen from the parent: the same layer as an import
// in this process, changes that are not one whole new layer refused whole, a cut stream kept
// whole up to its cut.
#include "platform/camvyro/IsolatedLayerImport.h"
#include "platform/camvyro/ChildProcess.h"
#include "platform/camvyro/DocumentFile.h"
#include "platform/camvyro/LayerChanges.h"
#include "platform/camvyro/LayerImport.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

class IsolatedImport : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/isolated-import-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        engine.Reset();
        document = engine.Document(engine.CreateDocument());
    }
    void TearDown() override { fs::remove_all(folder); }
    std::string Write(const std::string& name, const std::string& text) const {
        const std::string path = (folder / name).string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    fs::path folder;
    camvyro::TEngine& engine = camvyro::TEngine::Instance();
    camvyro::TEngineDocument* document = nullptr;
};

// However the document already fills its tables: a slot taken, a tool of another size, a
// step-and-repeat table begun; and a negative image, which the document file now carries.
TEST_F(IsolatedImport, TheLayerReadInItsOwnProcessIsTheLayerTheImportMakes) {
    const std::string gerber = Write("negative.gbr", "%FSLAX24Y24*%\n%MOIN*%\n%IPNEG*%\n%ADD10C,0.010*%\n"
                                                     "%ADD11R,0.060X0.040*%\n%SRX2Y1I1.0J0*%\nD10*\n"
                                                     "X0Y0D03*\n%SR*%\nD11*\nX10000Y0D03*\nM02*\n");
    const std::string drill = Write("drill.exc", "M48\nINCH,TZ\nT1C0.0300\n%\nG90\nT1\nX01000Y02000\nM30\n");
    camvyro::TEngineDocument& d = *document;
    d.Layers[1].Name = "seeded";
    d.Apertures[0].Shape = 9, d.Apertures[0].XExtent = 5; // D10 holds another aperture
    d.Tools[1].Size = 123, d.Tools[1].DCode = 9500;       // tool 1 of another size
    d.StepRepeat = {"1,1,1,0,0", "1,3,3,0.5,0.5"};
    camvyro::TEngineDocument expected = d;
    for (const std::string& file : {gerber, drill}) {
        SCOPED_TRACE(file);
        const camvyro::LayerReadResult read = camvyro::ReadLayerFile(file);
        ASSERT_TRUE(read.Succeeded()) << read.Message;
        const int32_t layer = camvyro::ImportLayer(engine, expected, *read.Layer, file);
        const camvyro::TLayerImport import = camvyro::ImportLayerFileIsolated(engine, d, file);
        EXPECT_EQ(import.Layer, layer) << import.Message;
    }
    EXPECT_EQ(d.Layers[2].Negative, 1);
    EXPECT_EQ(camvyro::WriteDocumentText(d), camvyro::WriteDocumentText(expected));
    ASSERT_EQ(d.Primitives.size(), expected.Primitives.size());
    for (const camvyro::TEnginePrimitive& p : d.Primitives) EXPECT_EQ(engine.FindPrimitive(p.Handle), &p);
}

// A hand-back a crashed or hostile child could send: cut anywhere, counts larger than the bytes
// behind them, a layer that is taken or does not exist.
TEST_F(IsolatedImport, ChangesThatAreNotOneWholeNewLayerLeaveTheDocumentAlone) {
    document->Layers[1].Name = "kept";
    camvyro::TLayerChanges changes;
    changes.LayerNo = 2;
    changes.Layer.Name = "new";
    changes.Apertures.resize(1), changes.Apertures[0].second.Shape = 1;
    changes.Tools.resize(1), changes.Tools[0] = {1, {}}, changes.Tools[0].second.Size = 30;
    changes.StepRepeat = {"1,2,1,1,0"};
    changes.Primitives.resize(1), changes.Primitives[0].Layer = 2;
    changes.Primitives[0].Path = {{1, 2, 0, 1}, {3, 4, 0, 2}};
    const std::string whole = camvyro::EncodeLayerChanges(changes);
    const auto withLayer = [&](int32_t layerNo) {
        camvyro::TLayerChanges other = changes;
        other.LayerNo = layerNo;
        return camvyro::EncodeLayerChanges(other);
    };
    // Without primitives their count is the last field before the end mark: made far larger than
    // the bytes behind it.
    camvyro::TLayerChanges none = changes;
    none.Primitives.clear();
    std::string hugeCount = camvyro::EncodeLayerChanges(none);
    hugeCount.replace(hugeCount.size() - 8, 4, "\xff\xff\xff\x7f");
    std::vector<std::string> cases = {
        "", "noise", whole + "x", withLayer(1), withLayer(0), withLayer(camvyro::kLayerCount + 1), hugeCount};
    for (size_t cut = 0; cut < whole.size(); ++cut) cases.push_back(whole.substr(0, cut));
    const std::string before = camvyro::WriteDocumentText(*document);
    for (const std::string& bytes : cases) {
        SCOPED_TRACE(bytes.size());
        int32_t layer = -1;
        EXPECT_FALSE(camvyro::ApplyImportedLayer(engine, *document, bytes, layer));
        EXPECT_EQ(camvyro::WriteDocumentText(*document), before);
    }
    int32_t layer = 0;
    ASSERT_TRUE(camvyro::ApplyImportedLayer(engine, *document, whole, layer));
    EXPECT_EQ(layer, 2);
    EXPECT_EQ(document->Layers[2].Name, "new");
    EXPECT_EQ(document->Tools[1].Size, 30);
    ASSERT_EQ(document->Primitives.size(), 1u);
    EXPECT_EQ(document->Primitives[0].Path.back().Code, 2);
}

TEST(ChildRecords, AStreamCutShortKeepsTheWholeRecordsBeforeTheCut) {
    struct Case {
        std::string stream;
        size_t records;
    };
    const Case cases[] = {
        {"", 0},
        {"M3\nabc", 1},
        {"M3\nabcD0\n", 2},
        {"M3\nabcD5\nab", 1}, // cut in the payload
        {"M3\nabcD", 1},      // cut in the head
        {"M-1\nx", 0},
        {"M99999999999999999999\nx", 0},
        {"M\n", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stream);
        EXPECT_EQ(camvyro::DecodeChildRecords(c.stream).size(), c.records);
    }
    const std::vector<camvyro::TChildRecord> records = camvyro::DecodeChildRecords("M3\na\nbF0\n");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].Payload, "a\nb");
    EXPECT_EQ(records[1].Tag, 'F');
}

TEST(ChildProcess, AChildThatDiesLeavesWhatItSentAndHowItEnded) {
    const camvyro::TChildOutcome outcome = camvyro::RunInChild([](camvyro::TChildChannel& channel) {
        channel.Send('M', "before the end");
        std::abort();
    });
    ASSERT_TRUE(outcome.Started);
    EXPECT_FALSE(outcome.Exited);
    EXPECT_EQ(outcome.Ended, "the reader stopped on SIGABRT");
    ASSERT_EQ(outcome.Records.size(), 1u);
    EXPECT_EQ(outcome.Records[0].Payload, "before the end");
}

// Many times the pipe and the first read: the buffer grows while the child writes.
TEST(ChildProcess, AnAnswerLargerThanThePipeArrivesWholeWithWhatFollowsIt) {
    std::string large(size_t{5} << 20, '\0');
    for (size_t i = 0; i < large.size(); ++i) large[i] = char(i * 7 % 251);
    const camvyro::TChildOutcome outcome = camvyro::RunInChild([&](camvyro::TChildChannel& channel) {
        channel.Send('D', large);
        channel.Send('M', "after");
    });
    EXPECT_TRUE(outcome.Exited);
    ASSERT_EQ(outcome.Records.size(), 2u);
    EXPECT_TRUE(outcome.Records[0].Payload == large);
    EXPECT_EQ(outcome.Records[1].Payload, "after");
}

TEST(ChildProcess, AChildThatRunsOnIsStoppedAfterItsTime) {
    const camvyro::TChildOutcome outcome =
        camvyro::RunInChild([](camvyro::TChildChannel&) { pause(); }, {}, 1);
    EXPECT_EQ(outcome.Ended, "the reader took longer than 1 s and was stopped");
}

} // namespace
