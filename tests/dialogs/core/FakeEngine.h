#pragma once
// The engine for the transfer tests: the stand-in CAMVyro.so, overlaid by a small in-process
// engine for the entries whose data the stand-in does not keep yet (string lists, output
// options, the edit array, layer sets and order, NC import and export options). The small
// engine keeps what it is given and answers it back; it is registered as a module with the
// platform and the dialogs' engine binding is bound to it first, then to the stand-in.
#include "fixtures/EngineStandIn.h"
#include "platform/win/ScratchFolders.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

namespace fake {

struct TLayerSetRow {
    std::string Name, DrillLayer, Layers;
    friend bool operator==(const TLayerSetRow&, const TLayerSetRow&) = default;
};

struct TEditArray {
    int32_t UseStepRepeat = 0, Rows = 0, Columns = 0, YStep = 0, XStep = 0, ModifyMode = 0, SpacingMode = 0;
    std::array<int32_t, 4> Extents{};
    std::string StepText, XDistance, YDistance, XGap, YGap;
};

struct TFakeEngine {
    std::map<int32_t, std::vector<std::string>> Lists, NewLists; // by kind, from index 0
    std::string Header, Folder;
    std::array<int32_t, 5> GerberFormat{};  // Type, Units, Zero, Lead, Trail
    std::array<int32_t, 5> GerberOptions{}; // Step, Composite, Circular, FireRes, Vector
    TEditArray Array;
    std::vector<TLayerSetRow> Sets;
    int32_t OrderSize = 0;
    std::string OrderText;
    std::vector<std::pair<std::string, int32_t>> OrderWritten;
    std::array<int32_t, 5> DrillFormat{}; // Lead, Trail, Units, Zero, Type
    double ToolSize = 0;
    int32_t ToolNumber = 0;
    int32_t DrillLayer = 0;
    uint8_t DrillStep = 0, DrillReport = 0;
    std::string DrillHeader;
    std::vector<std::string> Calls; // entry names without "CAMAPI_"

    int Count(const std::string& entry) const;
};

// The engine under test: the stand-in with a current document, overlaid by the fake.
class TransferTest : public ScratchFolders {
protected:
    void SetUp() override;
    void TearDown() override;

    TFakeEngine& Fake();
    camvyro::ITestControl& Control() { return standIn.Control(); }
    camvyro::TEngineDocument& Document() { return *Control().Document(document); }
    // Calls of the stand-in's entry (full name) since the last ClearLog.
    int StandInCount(const std::string& entry);
    // Texts logged for the stand-in's calls of entry, argument by argument.
    std::vector<std::vector<camvyro::TLogValue>> StandInArguments(const std::string& entry);
    // Binds entry (full name) to function ahead of both engines, for a reaction neither has.
    void Override(const std::string& entry, void* function);
    // Nothing bound at all: every wrapper answers its default.
    static void Unbind();

    int32_t document = 0;

private:
    void Bind();
    TEngineStandIn standIn;
    std::map<std::string, void*> overrides;
};

} // namespace fake
