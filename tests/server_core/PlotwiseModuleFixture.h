#pragma once
// Plotwise.so loaded as the platform loads it, with a platform client of the tests and the
// engine stand-in beside it; documents the test makes are closed before the module goes.
#include "FakeCamDocument.h"
#include "fixtures/EngineStandIn.h"
#include "host/FakeClient.h"
#include "platform/win/Modules.h"

#include <algorithm>

using TServerFactory = void (*)(host::IServerModule** module, host::IClient* client);
using TDocumentExport = void (*)(int32_t document);
using TChangedExport = void (*)(int32_t document, int32_t changed);

class PlotwiseModule : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        library = win::LoadLibrary(PROJECT_BIN_DIR "/Plotwise.dll");
        ASSERT_NE(library, 0);
        factory = reinterpret_cast<TServerFactory>(win::GetProcAddress(library, "ServerFactory"));
        ASSERT_NE(factory, nullptr);
    }
    void TearDown() override {
        // As the platform closes them: a document holds its module, so each goes first.
        for (const auto& document : documents)
            if (module) module->DestroyDocument(document.get());
        documents.clear();
        module.Reset();
        if (library) win::FreeLibrary(library);
        EngineTest::TearDown();
    }
    template <class F> F Export(const char* name) {
        return reinterpret_cast<F>(win::GetProcAddress(library, name));
    }
    void MakeModule() {
        factory(module.OutParam(), client.get());
        ASSERT_TRUE(module);
    }
    win::TInterfacePtr<host::IServerDocument> CreateDocument(const char* kind) {
        win::TInterfacePtr<host::IServerDocument> document;
        module->CreateDocument(kind, "board.gbr", document.OutParam());
        if (document) documents.push_back(document);
        return document;
    }
    size_t EngineCalls(const std::string& name) {
        const auto calls = Control().Calls();
        return std::count_if(calls.begin(), calls.end(), [&](const auto& call) { return call.Name == name; });
    }

    win::HMODULE library = 0;
    TServerFactory factory = nullptr;
    win::TInterfacePtr<host::testing::TFakeClient> client =
        win::CreateInterfaced<host::testing::TFakeClient>();
    win::TInterfacePtr<host::IServerModule> module;
    std::vector<win::TInterfacePtr<host::IServerDocument>> documents;
};
