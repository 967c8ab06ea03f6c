/*
 * Replaces the engine's exports with small functions that share one global script. A test sets
 * answers in the script, runs code that goes through the bindings, and then reads back the calls
 * noted there. The fixture resets the script and binds the functions before each test, and
 * afterwards unbinds them and clears the script. An entry's name serves as export name, as key of
 * its answer and as the name in the call list.
 */
#pragma once
// An engine made of answers: the queries the command states and the netlist guards ask, and
// the three netlist entry points, bound into both bindings. Each query answers its scripted
// value (0 when none is set) and every call is noted with its handle; an entry taken out is
// unbound, so its wrapper answers its default.
#include "binding/CAMApi.h"
#include "binding/DllApi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

// The comparison lets a test check whole call lists at once, and GoogleTest uses PrintTo to show
// them readably when they differ.
struct TScriptedCall {
    std::string Name;
    int32_t Handle;
    friend bool operator==(const TScriptedCall&, const TScriptedCall&) = default;
    friend void PrintTo(const TScriptedCall& call, std::ostream* out) {
        *out << call.Name << "(" << call.Handle << ")";
    }
};

struct TEngineScript {
    // Keyed by the export name, for example "CAMAPI_CanUndo".
    std::map<std::string, int32_t> Answers;
    std::vector<TScriptedCall> Calls;
    std::vector<std::string> FileNames;              // as FileLoad and FileSave received them
    std::function<void(const std::string&)> OnEntry; // runs inside each void entry
};

// The bound entries are plain function pointers without a context argument, so what they answer
// and note has to be in one place they can all reach. It outlives each test, which is why the
// fixture resets it.
inline TEngineScript& Script() {
    static TEngineScript script;
    return script;
}

// Lets a string literal be a template argument, so each entry name makes a function of its own
// with its own address. Text has to stay public for the type to be allowed there, and N counts the
// terminating zero.
template <size_t N> struct TEntryName {
    char Text[N];
    constexpr TEntryName(const char (&text)[N]) { std::copy_n(text, N, Text); }
};

// Notes the call before looking up the answer, so a query without a scripted value is still
// listed. The answer is narrowed to R: for a byte query 256 would become 0.
template <TEntryName name, class R> R ScriptedAnswer(int32_t handle) {
    Script().Calls.push_back({name.Text, handle});
    auto it = Script().Answers.find(name.Text);
    return static_cast<R>(it == Script().Answers.end() ? 0 : it->second);
}
// Has no handle to note and adds nothing to Calls, so these queries do not appear in a test's call
// list.
template <TEntryName name> int32_t ScriptedNoArgumentAnswer() {
    auto it = Script().Answers.find(name.Text);
    return it == Script().Answers.end() ? 0 : it->second;
}
template <TEntryName name> void ScriptedEntry(int32_t window) {
    Script().Calls.push_back({name.Text, window});
    // Runs after the call is noted, so the hook already finds this entry at the end of Calls.
    if (Script().OnEntry) Script().OnEntry(name.Text);
}
template <TEntryName name> void ScriptedModeQuery(int32_t document, int32_t* mode) {
    Script().Calls.push_back({name.Text, document});
    auto it = Script().Answers.find(name.Text);
    // Without a scripted answer the mode is left as the caller set it; it is not turned into 0 as
    // with the other queries.
    if (it != Script().Answers.end()) *mode = it->second;
}

// FileLoad (name, mode) and FileSave (name, mode, window): the call notes the mode as its handle.
inline int32_t ScriptedFileLoad(char* fileName, int32_t mode) {
    Script().FileNames.push_back(fileName);
    return ScriptedAnswer<"FileLoad", int32_t>(mode);
}
// One save leaves two notes, the window first: mode 2 and window 7 give "FileSave window"(7) and
// then "FileSave"(2).
inline int32_t ScriptedFileSave(char* fileName, int32_t mode, int32_t window) {
    Script().FileNames.push_back(fileName);
    Script().Calls.push_back({"FileSave window", window});
    return ScriptedAnswer<"FileSave", int32_t>(mode);
}

// Two handles and one field for them, so the call is noted as two entries, the engine's document
// before the plug-in's.
inline void ScriptedAssignDocument(int32_t document, int32_t pluginDocument) {
    Script().Calls.push_back({"CAMAPI_AssignDocumentHandle", document});
    Script().Calls.push_back({"plug-in document", pluginDocument});
}

// The name is written once and becomes both the map key and the template argument, so the two
// cannot drift apart. The cast drops the function's type, so its signature has to match the one
// the binding calls it with.
#define SCRIPTED_QUERY(name)                                                                                 \
    { #name, reinterpret_cast < void*>(&ScriptedAnswer <#name, int32_t>) }
// For an entry whose result is a single byte.
#define SCRIPTED_BYTE_QUERY(name)                                                                            \
    { #name, reinterpret_cast < void*>(&ScriptedAnswer <#name, uint8_t>) }
#define SCRIPTED_ENTRY(name)                                                                                 \
    { #name, reinterpret_cast < void*>(&ScriptedEntry <#name>) }

// Builds a new map on each call, so Bind can remove entries from its copy without affecting a
// later Bind.
inline std::map<std::string, void*> ScriptedExports() {
    return {
        SCRIPTED_QUERY(CAMAPI_QueryDocumentData_Negative),
        SCRIPTED_QUERY(CAMAPI_QueryDocumentData_DrillSymbol),
        SCRIPTED_QUERY(CAMAPI_QueryDocumentData_MillArrow),
        SCRIPTED_QUERY(CAMAPI_QueryDocumentData_Centerline),
        SCRIPTED_QUERY(CAMAPI_QueryDocumentData_Plunge),
        SCRIPTED_QUERY(CAMAPI_QueryDocumentData_Retract),
        SCRIPTED_QUERY(CAMAPI_QueryDocumentData_Fill),
        SCRIPTED_QUERY(CAMAPI_QueryDocumentData_Translucent),
        SCRIPTED_QUERY(CAMAPI_CanUndo),
        SCRIPTED_QUERY(CAMAPI_CanRedo),
        SCRIPTED_QUERY(CAMAPI_QueryViewData_HighlightAll),
        SCRIPTED_QUERY(CAMAPI_EditFunction),
        SCRIPTED_QUERY(CAMAPI_QueryDocumentData_IsRecording),
        SCRIPTED_QUERY(CAMAPI_QueryViewData_AddRemove),
        SCRIPTED_QUERY(CAMAPI_QueryViewData_FlashTrace),
        SCRIPTED_QUERY(CAMAPI_CountNets),
        SCRIPTED_QUERY(CAMAPI_RenameNetsAllowed),
        SCRIPTED_QUERY(CAMAPI_CanCompareNets),
        SCRIPTED_BYTE_QUERY(CAMAPI_IsEmptyDatabase),
        SCRIPTED_QUERY(CAMAPI_IsToolTableEmpty),
        SCRIPTED_QUERY(CAMAPI_IsLayersPhysicalOrderAssigned),
        SCRIPTED_QUERY(CAMAPI_CountValidLayers),
        {"CAMAPI_QueryDocumentData_EditorMode",
         reinterpret_cast<void*>(&ScriptedModeQuery<"CAMAPI_QueryDocumentData_EditorMode">)},
        {"FileLoad", reinterpret_cast<void*>(&ScriptedFileLoad)},
        {"CAMAPI_GetCurrentViewHandle",
         reinterpret_cast<void*>(&ScriptedNoArgumentAnswer<"CAMAPI_GetCurrentViewHandle">)},
        {"CAMAPI_GetCurrentDocHandle",
         reinterpret_cast<void*>(&ScriptedNoArgumentAnswer<"CAMAPI_GetCurrentDocHandle">)},
        SCRIPTED_QUERY(GetWindowForView),
        SCRIPTED_ENTRY(CreateServerWindow),
        SCRIPTED_ENTRY(DestroyServerWindow),
        {"FileSave", reinterpret_cast<void*>(&ScriptedFileSave)},
        {"CAMAPI_AssignDocumentHandle", reinterpret_cast<void*>(&ScriptedAssignDocument)},
        SCRIPTED_ENTRY(My_ID_TOOLS_NETLISTCOMPARISON),
        SCRIPTED_ENTRY(My_ID_TOOLS_NETLISTEX),
        SCRIPTED_ENTRY(My_ID_TOOLS_NETLISTRENAMENETS),
    };
}

// A test with the scripted engine bound; Bind again after taking entries out.
class ScriptedEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Reset before binding, since the script is static and could still hold what a test put
        // there.
        Script() = TEngineScript{};
        Bind();
    }
    void TearDown() override {
        // A lookup that finds nothing unbinds every entry in both bindings, so code run after the
        // test no longer reaches the scripted functions.
        const auto none = [](std::string_view) -> void* { return nullptr; };
        DllApi::BindDllApiFrom(none);
        CAMApi::BindCAMApiFrom(none);
        // Also drops OnEntry, which may hold references to variables of the finished test.
        Script() = TEngineScript{};
    }
    // Starts from the full set each time: after Bind({"CAMAPI_CanUndo"}), a plain Bind() brings
    // that entry back. A name outside the set is not found and stays unbound as well.
    void Bind(const std::set<std::string>& missing = {}) {
        std::map<std::string, void*> exports = ScriptedExports();
        for (const std::string& name : missing) exports.erase(name);
        // Refers to the local map and so is good only until Bind returns; the function addresses
        // it gives out stay valid.
        const auto lookup = [&exports](std::string_view name) -> void* {
            auto it = exports.find(std::string(name));
            return it == exports.end() ? nullptr : it->second;
        };
        DllApi::BindDllApiFrom(lookup);
        CAMApi::BindCAMApiFrom(lookup);
    }
    // Gives the names in call order without the handles. The extra notes "FileSave window" and
    // "plug-in document" are among them.
    std::vector<std::string> CalledNames() const {
        std::vector<std::string> names;
        for (const TScriptedCall& call : Script().Calls) names.push_back(call.Name);
        return names;
    }
};
