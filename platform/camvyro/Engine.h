#pragma once
// The stand-in engine: its documents, views and windows, the call log, scripted reactions and
// the plug-in's callbacks. One instance per process, as the engine library has.
//
// Handles and the current document:
// - Documents, views, engine windows and primitives get 32-bit handles from counters of their
//   own, starting at 1 and never reused, so a stale handle finds nothing.
// - CreateServerWindow makes a new document with one view and one engine window; the new
//   view and its document become the current ones.
// - ActivateWindow makes the window's view and document current; DeactivateWindow leaves the
//   current ones as they are (the engine keeps working on the last active view).
// - DestroyServerWindow removes the window with its view and document; when that view was
//   current, the most recently created view left becomes current (none: 0).
// - An entry with a document or view handle acts on that one and answers 0 for an unknown
//   handle; an entry without one acts on the current document and view.
#include "platform/camvyro/CallLog.h"
#include "platform/camvyro/EngineDatabase.h"
#include "platform/camvyro/PluginCallbacks.h"
#include "platform/camvyro/dxf/DxfTables.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace camvyro {

struct TEngineView {
    int32_t Handle = 0;
    int32_t Document = 0;
    int32_t Window = 0;
    int32_t HighlightAll = 0;
    int32_t AddRemove = 0;  // selection mode: 0 add, 1 remove
    int32_t FlashTrace = 0; // selection filter: 0 both, 1 flashes, 2 traces
    int32_t CurrentLayerLast = 0;
    int32_t QuoteSelectMode = 0; // what a pick selects for the sales quote: 0 the border, -1 a trace
    TViewBoundBox BoundBox;
};

struct TEngineWindow {
    int32_t Handle = 0;
    int32_t View = 0;
    int32_t FormWindow = 0;     // the editor form's window, our parent
    int32_t PlatformWindow = 0; // our own window in the platform's window table
    bool Active = false;
    bool Clicked = false; // a left click came since the window was made
    int32_t ClickX = 0, ClickY = 0;
};

class TEngine {
public:
    // The call log is off unless asked for: CAMVYRO_TRACE, when set, names a file that gets one
    // line per call (nothing kept in memory); the test-control interface keeps the calls
    // (KeepCalls).
    TEngine();
    ~TEngine();
    [[gnu::always_inline]] static TEngine& Instance() {
        static TEngine engine;
        return engine;
    }

    TCallLog Log;
    void KeepCalls(bool on);
    std::set<std::string, std::less<>> Unavailable;
    TPluginCallbacks Plugin;
    // The tables of the DXF drawing being imported, as the import dialog reads them.
    TDxfTables DxfDrawing;

    // Records one call: Record(name)(arguments...).
    struct TRecorder {
        TCallLog& Log;
        const char* Name;
        template <class... Args> void operator()(Args... args) { Log.Record(Name, args...); }
    };
    TRecorder Record(const char* name) { return {Log, name}; }

    // Scripted reactions: run during the call of that entry, after its own behaviour.
    void AddReaction(std::string entry, std::function<void()> reaction);
    void ClearReactions() { Reactions.clear(); }
    void React(const char* entry) {
        if (!Reactions.empty()) RunReactions(entry);
    }

    int32_t CreateDocument();
    int32_t CreateServerWindow(int32_t formWindow);
    bool ActivateWindow(int32_t window);
    void DeactivateWindow(int32_t window);
    void DestroyServerWindow(int32_t window);
    // The editor form's window is destroyed between these two and made again; the view window
    // is kept aside meanwhile and keeps its handle.
    void DetachWindow(int32_t view);
    void AttachWindow(int32_t view, int32_t formWindow);

    TEngineDocument* Document(int32_t handle);
    TEngineView* View(int32_t handle);
    TEngineWindow* Window(int32_t handle);
    TEngineDocument* CurrentDocument() { return Document(CurrentDocumentHandle); }
    TEngineView* CurrentView() { return View(CurrentViewHandle); }
    int32_t CurrentDocumentHandle = 0;
    int32_t CurrentViewHandle = 0;
    int32_t CurrentWindowHandle() const;
    int32_t WindowForView(int32_t view);

    // Primitives carry engine-wide handles; these keep the handle index in step.
    int32_t AddPrimitive(TEngineDocument& document, TEnginePrimitive primitive);
    void RemovePrimitives(TEngineDocument& document, const std::vector<int32_t>& handles);
    void ClearPrimitives(TEngineDocument& document);
    TEnginePrimitive* FindPrimitive(int32_t handle, TEngineDocument** owner = nullptr);

    // What the real engine tells the plug-in after it changed a document.
    void NotifyChanged(TEngineDocument& document);
    void NotifyLayersChanged(TEngineDocument& document);

    // Forgets every document, view, window, reaction, log entry and unavailable entry; whether
    // calls are logged stays as it was.
    void Reset();

private:
    std::map<int32_t, std::unique_ptr<TEngineDocument>> Documents;
    std::map<int32_t, TEngineView> Views;
    std::map<int32_t, TEngineWindow> Windows;
    std::map<std::string, std::vector<std::function<void()>>, std::less<>> Reactions;
    void RunReactions(const char* entry);
    std::unordered_map<int32_t, int32_t> PrimitiveOwner; // primitive -> document
    int32_t NextDocument = 1, NextView = 1, NextWindow = 1, NextPrimitive = 1;
};

} // namespace camvyro
