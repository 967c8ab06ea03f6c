/*
 * Gives tests one object that forwards to the engine singleton, so a test and the entries it calls
 * work on the same documents, log and reactions. The object has no state of its own. Asking for it
 * the first time starts the keeping of calls, and Reset starts it again.
 */
#include "platform/camvyro/TestControl.h"

#include "platform/camvyro/Engine.h"
#include "platform/camvyro/EngineExports.h"
#include "platform/camvyro/dxf/DxfTables.h"
#include "platform/win/Export.h"

namespace camvyro {
namespace {

class TTestControl final : public ITestControl {
public:
    void Reset() override {
        Engine().Reset();
        // Follows the engine's reset so that calls are kept afterwards whatever SetLogging chose
        // before.
        Engine().KeepCalls(true);
    }
    std::vector<TLogCall> Calls() const override { return Engine().Log.Calls; }
    void ClearLog() override { Engine().Log.Calls.clear(); }
    // Two switches move together here: whether calls are kept and whether the log is enabled.
    void SetLogging(bool on) override {
        Engine().KeepCalls(on);
        Engine().Log.Enabled = on;
    }

    // Works on a copy of the entry table, so an entry made unavailable comes back in the next call
    // once it is released. A map taken earlier does not change.
    std::map<std::string, void*> Exports() const override {
        std::map<std::string, void*> exports = EngineExports();
        for (const std::string& name : Engine().Unavailable) exports.erase(name);
        return exports;
    }
    void SetUnavailable(std::string_view entry, bool unavailable) override {
        if (unavailable)
            Engine().Unavailable.emplace(entry);
        else
            Engine().Unavailable.erase(std::string(entry));
    }

    void React(std::string_view entry, std::function<void()> reaction) override {
        Engine().AddReaction(std::string(entry), std::move(reaction));
    }
    void ClearReactions() override { Engine().ClearReactions(); }
    void BindPlugin(const std::function<void*(std::string_view)>& lookup) override {
        Engine().Plugin.Bind(lookup);
    }

    int32_t CreateDocument() override { return Engine().CreateDocument(); }
    TEngineDocument* Document(int32_t handle) override { return Engine().Document(handle); }
    int32_t CurrentDocument() const override { return Engine().CurrentDocumentHandle; }
    int32_t CurrentView() const override { return Engine().CurrentViewHandle; }
    int32_t PlatformWindow(int32_t engineWindow) override {
        const TEngineWindow* window = Engine().Window(engineWindow);
        return window ? window->PlatformWindow : 0;
    }
    int32_t AddPrimitive(int32_t document, const TEnginePrimitive& primitive) override {
        TEngineDocument* found = Engine().Document(document);
        return found ? Engine().AddPrimitive(*found, primitive) : 0;
    }
    std::string ReadDxfDrawing(const std::string& path) override {
        TDxfReadResult read = ReadDxfTables(path);
        // The drawing is replaced only after a successful read; the returned error is then empty.
        if (read.Tables) Engine().DxfDrawing = std::move(*read.Tables);
        return read.Error;
    }

private:
    static TEngine& Engine() { return TEngine::Instance(); }
};

} // namespace
} // namespace camvyro

MODULE_EXPORT camvyro::ITestControl* CAMVyro_TestControl() {
    static camvyro::TTestControl control;
    // A test reads the calls: from now on they are kept.
    [[maybe_unused]] static const bool keeping = (camvyro::TEngine::Instance().KeepCalls(true), true);
    return &control;
}
