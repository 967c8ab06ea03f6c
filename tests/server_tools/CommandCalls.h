#pragma once
// One document operation run against the engine stand-in, and what reached the engine: each
// call described without its first argument (the engine window, checked on its own).
#include "fixtures/EngineStandIn.h"
#include "server_core/TestDocument.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

using TOperation = void (IPlotwiseCommands::*)(win::IUnknown*, char*);

inline constexpr int32_t kTestWindow = 4711;

// "Name(arguments after the window)" per call, in call order.
inline std::vector<std::string> CallsAfterWindow(const std::vector<camvyro::TLogCall>& calls) {
    std::vector<std::string> described;
    for (const camvyro::TLogCall& call : calls) {
        camvyro::TLogCall rest{call.Name, {}};
        if (!call.Arguments.empty()) rest.Arguments.assign(call.Arguments.begin() + 1, call.Arguments.end());
        described.push_back(camvyro::TCallLog::Describe(rest));
    }
    return described;
}

// An operation, its parameters and the one engine call they give, described after the window.
struct TSingleCallCase {
    TOperation Operation;
    const char* Parameters;
    const char* Call;
};

class CommandTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Document.Window = kTestWindow;
    }
    // Runs the operation on a copy of the parameters in a buffer of the given size (at least
    // the text and its zero), by default the platform's 255 characters and a zero; answers the
    // buffer's text as the operation left it.
    std::string Run(TOperation operation, const std::string& parameters, size_t size = 256) {
        Control().ClearLog();
        std::vector<char> buffer(parameters.begin(), parameters.end());
        buffer.resize(std::max(size, parameters.size() + 1), '\0');
        (Document.Commands().*operation)(nullptr, buffer.data());
        return buffer.data();
    }
    std::vector<std::string> Calls() { return CallsAfterWindow(Control().Calls()); }
    // Every call was made with the document's engine window first.
    bool AllWithWindow(int32_t window) {
        for (const camvyro::TLogCall& call : Control().Calls())
            if (call.Arguments.empty() || call.Arguments[0].Integer != window) return false;
        return true;
    }

    void ExpectSingleCalls(std::span<const TSingleCallCase> cases) {
        for (const TSingleCallCase& c : cases) {
            SCOPED_TRACE(c.Parameters);
            Run(c.Operation, c.Parameters);
            EXPECT_EQ(Calls(), std::vector<std::string>{c.Call});
            EXPECT_TRUE(AllWithWindow(Document.Window));
        }
    }

    // Without parameters each operation focuses the editor, then makes its one engine call, and
    // leaves the modified flag alone.
    void ExpectOneCallAfterTheFocusAndNoChange(std::span<const TOperation> operations) {
        for (TOperation operation : operations) {
            Document.Events.clear();
            Run(operation, "");
            EXPECT_EQ(Document.Events, std::vector<std::string>{"focus@0"});
            EXPECT_EQ(Control().Calls().size(), 1u);
            EXPECT_FALSE(Document.Modified);
        }
    }

    TTestDocument Document{[this] { return Control().Calls().size(); }};
};
