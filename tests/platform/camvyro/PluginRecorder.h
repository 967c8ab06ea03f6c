/*
 * Keeps one list of the calls the engine makes into the plug-in, in the order they arrive.
 * BindPluginFakes empties the list and gives the engine a lookup from export name to fake
 * function; after that each fake appends an entry when it is called. Tests read the entries
 * through PluginCalls, or just the names through PluginCallNames. Binding has to come before the
 * action under test, because it drops what was recorded earlier.
 */
#pragma once
// Stand-ins for the plug-in's exports that the engine calls back: each records its name and
// first argument, so tests see what the engine told the plug-in and when.
#include "platform/camvyro/TestControl.h"

#include <string>
#include <vector>

// Document stays 0 for exports that take none, and Text stays empty for those without a text.
struct TPluginCall {
    std::string Name;
    int32_t Document = 0;
    std::string Text;
};

// Being inline, the function shares one static list among all the test files that include this
// header.
inline std::vector<TPluginCall>& PluginCalls() {
    static std::vector<TPluginCall> calls;
    return calls;
}

namespace plugin_fakes {
// The fakes are passed on as void pointers, so their parameters must match what the engine calls,
// including the ones they ignore.
inline void DocumentHasChanged(int32_t document, int32_t) {
    PluginCalls().push_back({"SetState_DocumentHasChanged", document, ""});
}
inline void UpdateLayerTree(int32_t document) {
    PluginCalls().push_back({"CAMPanelUpdateLayerTree", document, ""});
}
inline void ClearDrc(int32_t document) {
    PluginCalls().push_back({"CAMClearDrcTView", document, ""});
}
inline void InsertDrc(int32_t document, char* text, uint8_t) {
    PluginCalls().push_back({"CAMDBInsertDrcTreeItem", document, text});
}
inline void PercentInit(char* caption, int32_t) {
    PluginCalls().push_back({"SERVERAPI_Percent_Init", 0, caption});
}
inline void PercentFinish() {
    PluginCalls().push_back({"SERVERAPI_Percent_Finish", 0, ""});
}
inline void ShowError(char* text) {
    PluginCalls().push_back({"SERVERAPI_ShowError", 0, text});
}
} // namespace plugin_fakes

// Binds the fakes above; every other export of the plug-in is absent.
inline void BindPluginFakes(camvyro::ITestControl& control) {
    PluginCalls().clear();
    control.BindPlugin([](std::string_view name) -> void* {
        using namespace plugin_fakes;
        if (name == "SetState_DocumentHasChanged") return reinterpret_cast<void*>(&DocumentHasChanged);
        if (name == "CAMPanelUpdateLayerTree") return reinterpret_cast<void*>(&UpdateLayerTree);
        if (name == "CAMClearDrcTView") return reinterpret_cast<void*>(&ClearDrc);
        if (name == "CAMDBInsertDrcTreeItem") return reinterpret_cast<void*>(&InsertDrc);
        if (name == "SERVERAPI_Percent_Init") return reinterpret_cast<void*>(&PercentInit);
        if (name == "SERVERAPI_Percent_Finish") return reinterpret_cast<void*>(&PercentFinish);
        if (name == "SERVERAPI_ShowError") return reinterpret_cast<void*>(&ShowError);
        // Tells the engine that the plug-in lacks this export.
        return nullptr;
    });
}

inline std::vector<std::string> PluginCallNames() {
    std::vector<std::string> names;
    for (const TPluginCall& call : PluginCalls()) names.push_back(call.Name);
    return names;
}
