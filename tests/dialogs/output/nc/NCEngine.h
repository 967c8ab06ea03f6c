#pragma once
// The NC dialogs' tests: a scratch settings folder and the engine stand-in with one document,
// whose tools and layers a test seeds.
#include "fixtures/DialogEngineTest.h"

#include <string>
#include <vector>

class NCEngineTest : public DialogEngineTest {
protected:
    // A tool of the document; sizes in 1/10000 inch.
    camvyro::TEngineTool& SeedTool(int32_t tool, double size, int32_t dcode, double comp = 0, double z = 0) {
        camvyro::TEngineTool& t = Document().Tools[size_t(tool)];
        t.Size = size, t.DCode = dcode, t.Comp = comp, t.ZAxis = z;
        return t;
    }
    // The calls of one entry since the test began.
    std::vector<camvyro::TLogCall> CallsOf(const std::string& entry) {
        std::vector<camvyro::TLogCall> calls;
        for (const camvyro::TLogCall& call : Control().Calls())
            if (call.Name == entry) calls.push_back(call);
        return calls;
    }
};
