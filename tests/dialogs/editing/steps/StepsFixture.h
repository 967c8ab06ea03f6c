#pragma once
// The step dialogs against the engine stand-in: a document read from an ODB++ job with the
// steps pcb (1), panel (2) and coupon (4), step 3 without a name, the user played by the driver.
#include "fixtures/DialogEngineTest.h"
#include "platform/camvyro/CallLog.h"

#include <string>
#include <vector>

class StepsTest : public DialogUserTest {
protected:
    void SetUp() override {
        DialogUserTest::SetUp();
        if (HasFatalFailure()) return;
        Document().Steps = {{"", {}, false},
                            {"pcb", {}, false},
                            {"panel", {"1,1000000,-500000,2,3,500000,0,90,1", "4,0,0,1,1,0,0,45,0"}, true},
                            {"", {}, false},
                            {"coupon", {}, false}};
        Document().CurrentStep = 2;
        Control().ClearLog();
    }
    // The engine's calls since the last ClearLog, as "Name(arguments)".
    std::vector<std::string> Calls(std::string_view prefix = "") {
        std::vector<std::string> calls;
        for (const camvyro::TLogCall& call : Control().Calls())
            if (call.Name.starts_with(prefix)) calls.push_back(camvyro::TCallLog::Describe(call));
        return calls;
    }
    std::vector<std::string> StepNames() {
        std::vector<std::string> names;
        for (const camvyro::TEngineStep& step : Document().Steps) names.push_back(step.Name);
        return names;
    }
};
