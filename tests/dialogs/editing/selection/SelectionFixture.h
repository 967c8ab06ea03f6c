#pragma once
// The selection and editing-tool dialogs as the engine opens them, on the dialog tests'
// fixture, with the engine's earlier range texts served from EarlierRanges.
#include "fixtures/DialogEngineTest.h"
#include "platform/win/Buffer.h"

#include <map>
#include <string>
#include <vector>

class SelectionTest : public DialogUserTest {
protected:
    void SetUp() override {
        EarlierRanges().clear();
        DialogUserTest::SetUp();
    }

    // The engine's newer string lists by kind, entries from 0; the stand-in keeps none.
    static std::map<int32_t, std::vector<std::string>>& EarlierRanges() {
        static std::map<int32_t, std::vector<std::string>> lists;
        return lists;
    }

private:
    static int32_t NewListSize(int32_t kind, int32_t, int32_t* upper) {
        if (upper) *upper = static_cast<int32_t>(EarlierRanges()[kind].size()) - 1;
        return 0;
    }
    static int32_t NewStringsList(int32_t mode, int32_t, int32_t kind, int32_t index, char* entry) {
        std::vector<std::string>& list = EarlierRanges()[kind];
        if (mode != 1 || index < 0 || index >= static_cast<int32_t>(list.size())) return 0;
        win::CopyToBuffer(entry, win::kTextBufferSize, list[index]);
        return 0;
    }

    void BindEngine() override {
        engine.Bind();
        const std::map<std::string, void*> exports = Control().Exports();
        CAMApi::BindCAMApiFrom([&exports](std::string_view name) -> void* {
            if (name == "CAMAPI_QueryNewListSize") return reinterpret_cast<void*>(&NewListSize);
            if (name == "CAMAPI_QueryNewStringsList") return reinterpret_cast<void*>(&NewStringsList);
            auto it = exports.find(std::string(name));
            return it == exports.end() ? nullptr : it->second;
        });
    }
};
