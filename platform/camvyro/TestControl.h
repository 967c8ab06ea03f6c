#pragma once
// The stand-in engine's test control, reached through its one extra export
// CAMVyro_TestControl (no arguments, answers the object). Tests seed the database, read the
// call log, switch logging off, make single entries unavailable and script reactions. Asking
// for the object turns the kept call log on (SetLogging switches it; Reset turns it on again).
#include "platform/camvyro/CallLog.h"
#include "platform/camvyro/EngineDatabase.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace camvyro {

class ITestControl {
public:
    // Forgets all documents, log entries, reactions and unavailable entries; logging is on.
    virtual void Reset() = 0;

    virtual std::vector<TLogCall> Calls() const = 0;
    virtual void ClearLog() = 0;
    virtual void SetLogging(bool on) = 0;

    // The engine's entries by name, without those made unavailable: what a module of the
    // engine exports, for a test to register in the platform's module table.
    virtual std::map<std::string, void*> Exports() const = 0;
    virtual void SetUnavailable(std::string_view entry, bool unavailable) = 0;

    // Runs reaction during every later call of entry, after the entry's own behaviour.
    virtual void React(std::string_view entry, std::function<void()> reaction) = 0;
    virtual void ClearReactions() = 0;

    // Binds the plug-in's exports through lookup (nullptr for an absent one), as the engine
    // does from the loaded plug-in module.
    virtual void BindPlugin(const std::function<void*(std::string_view)>& lookup) = 0;

    // A new document with its view, without a window; it becomes the current one.
    virtual int32_t CreateDocument() = 0;
    // The document's database, to seed or read; nullptr for an unknown handle.
    virtual TEngineDocument* Document(int32_t handle) = 0;
    virtual int32_t CurrentDocument() const = 0;
    virtual int32_t CurrentView() const = 0;
    // The engine window's own window in the platform's window table, 0 when it has none.
    virtual int32_t PlatformWindow(int32_t engineWindow) = 0;
    // Adds a primitive at the end of the document's list; answers its handle.
    virtual int32_t AddPrimitive(int32_t document, const TEnginePrimitive& primitive) = 0;
    // Reads a DXF drawing's tables as an import does, for the table reads of the import
    // dialog; the refusal's message when the file is not read (the tables stay as they were).
    virtual std::string ReadDxfDrawing(const std::string& path) = 0;

protected:
    ~ITestControl() = default;
};

using TestControlFunction = ITestControl* (*)();

} // namespace camvyro
