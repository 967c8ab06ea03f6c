#pragma once
// One document operation run against the engine stand-in: the calls it made, described as the
// engine's log writes them, and the document's focus and cursor events numbered by those calls.
#include "fixtures/EngineStandIn.h"
#include "server_core/TestDocument.h"

#include <string>
#include <vector>

using TOperation = void (IPlotwiseCommands::*)(win::IUnknown*, char*);

class CommandRunTest : public EngineTest {
protected:
    static constexpr int32_t kWindow = 5;

    CommandRunTest() { document.Window = kWindow; }

    std::vector<std::string> Run(TOperation operation, const std::string& parameters) {
        Control().ClearLog();
        std::string buffer(parameters);
        (document.Commands().*operation)(nullptr, buffer.data());
        std::vector<std::string> calls;
        for (const camvyro::TLogCall& call : Control().Calls())
            calls.push_back(camvyro::TCallLog::Describe(call));
        return calls;
    }

    TTestDocument document{[this] { return Control().Calls().size(); }};
};
