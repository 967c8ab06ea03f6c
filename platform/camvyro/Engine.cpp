/*
 * Keeps documents, views and windows in maps that refer to each other by handle, not by pointer: a
 * window names its view, and a view names its document and window. Primitives are found in two
 * steps, PrimitiveOwner giving the document and PrimitiveAt the position in its list, so code that
 * adds or removes primitives has to update both. A handle of 0 stands for none.
 */
#include "platform/camvyro/Engine.h"
#include "platform/camvyro/EngineWindow.h"

#include <cstdio>
#include <cstdlib>
#include <unordered_set>

namespace camvyro {

void TEngine::AddReaction(std::string entry, std::function<void()> reaction) {
    Reactions[std::move(entry)].push_back(std::move(reaction));
}

void TEngine::RunReactions(const char* entry) {
    auto it = Reactions.find(entry);
    if (it == Reactions.end()) return;
    // A reaction may add reactions or call entries; run a copy.
    const std::vector<std::function<void()>> reactions = it->second;
    for (const auto& reaction : reactions) reaction();
}

int32_t TEngine::CreateDocument() {
    auto document = std::make_unique<TEngineDocument>();
    document->Handle = NextDocument++;
    const int32_t handle = document->Handle;
    Documents.emplace(handle, std::move(document));
    TEngineView view;
    view.Handle = NextView++;
    view.Document = handle;
    Views.emplace(view.Handle, view);
    CurrentDocumentHandle = handle;
    CurrentViewHandle = view.Handle;
    return handle;
}

int32_t TEngine::CreateServerWindow(int32_t formWindow) {
    // Has to come first: it makes the new view current, and the window takes its View from there.
    CreateDocument();
    TEngineWindow window;
    window.View = CurrentViewHandle;
    window.FormWindow = formWindow;
    window.PlatformWindow = CreateEngineViewWindow(formWindow);
    // The handle the plug-in gets is the view window's own, as the engine's is a real window.
    window.Handle = window.PlatformWindow != 0 ? window.PlatformWindow : NextWindow++;
    Windows.emplace(window.Handle, window);
    Views[CurrentViewHandle].Window = window.Handle;
    return window.Handle;
}

bool TEngine::ActivateWindow(int32_t handle) {
    TEngineWindow* window = Window(handle);
    // An unknown handle returns before the Active flags are cleared, so the active window stays as
    // it was.
    if (!window) return false;
    for (auto& [id, other] : Windows) other.Active = false;
    window->Active = true;
    CurrentViewHandle = window->View;
    CurrentDocumentHandle = Views[window->View].Document;
    return true;
}

void TEngine::DeactivateWindow(int32_t handle) {
    if (TEngineWindow* window = Window(handle)) window->Active = false;
}

void TEngine::DestroyServerWindow(int32_t handle) {
    TEngineWindow* window = Window(handle);
    if (!window) return;
    // Copied out now, because erasing the window below leaves the pointer dangling.
    const int32_t view = window->View;
    const int32_t document = Views[view].Document;
    DestroyEngineViewWindow(window->PlatformWindow);
    Windows.erase(handle);
    Views.erase(view);
    // Must run while the document still exists: it walks the primitive list to drop each handle
    // from PrimitiveOwner, which would otherwise keep them.
    if (TEngineDocument* doc = Document(document)) ClearPrimitives(*doc);
    Documents.erase(document);
    if (CurrentViewHandle != view) return;
    // Views is ordered by handle and its handles only grow, so the last entry is the newest view:
    // with 1 and 3 left, 3 becomes current.
    CurrentViewHandle = Views.empty() ? 0 : Views.rbegin()->first;
    CurrentDocumentHandle = Views.empty() ? 0 : Views.rbegin()->second.Document;
}

void TEngine::DetachWindow(int32_t view) {
    TEngineWindow* window = Window(WindowForView(view));
    if (window) ParkEngineViewWindow(window->PlatformWindow);
}

void TEngine::AttachWindow(int32_t view, int32_t formWindow) {
    TEngineWindow* window = Window(WindowForView(view));
    if (!window) return;
    window->FormWindow = formWindow;
    // When the kept window can't be adopted, a fresh one replaces it. Handle and the map key stay,
    // so PlatformWindow may differ from Handle afterwards.
    if (AdoptEngineViewWindow(window->PlatformWindow, formWindow)) return;
    DestroyEngineViewWindow(window->PlatformWindow);
    window->PlatformWindow = CreateEngineViewWindow(formWindow);
}

TEngineDocument* TEngine::Document(int32_t handle) {
    auto it = Documents.find(handle);
    return it == Documents.end() ? nullptr : it->second.get();
}

TEngineView* TEngine::View(int32_t handle) {
    auto it = Views.find(handle);
    return it == Views.end() ? nullptr : &it->second;
}

TEngineWindow* TEngine::Window(int32_t handle) {
    auto it = Windows.find(handle);
    return it == Windows.end() ? nullptr : &it->second;
}

int32_t TEngine::CurrentWindowHandle() const {
    auto it = Views.find(CurrentViewHandle);
    return it == Views.end() ? 0 : it->second.Window;
}

int32_t TEngine::WindowForView(int32_t view) {
    TEngineView* found = View(view);
    return found ? found->Window : 0;
}

int32_t TEngine::AddPrimitive(TEngineDocument& document, TEnginePrimitive primitive) {
    primitive.Handle = NextPrimitive++;
    // The position is the size before the push: the fourth primitive gets 3. The push may
    // reallocate the list, so primitive pointers taken earlier must not be used after it.
    document.PrimitiveAt[primitive.Handle] = document.Primitives.size();
    PrimitiveOwner[primitive.Handle] = document.Handle;
    document.Primitives.push_back(std::move(primitive));
    return document.Primitives.back().Handle;
}

void TEngine::RemovePrimitives(TEngineDocument& document, const std::vector<int32_t>& handles) {
    const std::unordered_set<int32_t> doomed(handles.begin(), handles.end());
    std::erase_if(document.Primitives, [&](const TEnginePrimitive& p) { return doomed.contains(p.Handle); });
    // Erasing shifts later primitives down, so every position is rebuilt: with handles 7, 8, 9 at
    // 0, 1, 2, removing 8 moves 9 to 1.
    document.PrimitiveAt.clear();
    for (size_t i = 0; i < document.Primitives.size(); ++i)
        document.PrimitiveAt[document.Primitives[i].Handle] = i;
    for (int32_t handle : handles) PrimitiveOwner.erase(handle);
    if (doomed.contains(document.OutlineHead)) document.OutlineHead = 0;
    std::erase_if(document.QueryObjects, [&](int32_t handle) { return doomed.contains(handle); });
    std::erase_if(document.TraceSelection, [&](int32_t handle) { return doomed.contains(handle); });
}

void TEngine::ClearPrimitives(TEngineDocument& document) {
    for (const TEnginePrimitive& primitive : document.Primitives) PrimitiveOwner.erase(primitive.Handle);
    document.Primitives.clear();
    // LastPosition needs no reset, since Primitive checks it against the list size and the handle
    // before using it.
    document.PrimitiveAt.clear();
    document.Walks.clear();
    document.TraceSelection.clear();
}

// The owner is written only once its document is found, so callers must test the result before
// using it. The pointer holds only until the document's primitive list changes.
TEnginePrimitive* TEngine::FindPrimitive(int32_t handle, TEngineDocument** owner) {
    auto it = PrimitiveOwner.find(handle);
    if (it == PrimitiveOwner.end()) return nullptr;
    TEngineDocument* document = Document(it->second);
    if (!document) return nullptr;
    if (owner) *owner = document;
    return document->Primitive(handle);
}

void TEngine::NotifyChanged(TEngineDocument& document) {
    document.Changed = true;
    if (Plugin.SetState_DocumentHasChanged) Plugin.SetState_DocumentHasChanged(document.PluginDocument, 1);
}

void TEngine::NotifyLayersChanged(TEngineDocument& document) {
    NotifyChanged(document);
    if (Plugin.CAMPanelUpdateLayerTree) Plugin.CAMPanelUpdateLayerTree(document.PluginDocument);
}

TEngine::TEngine() {
    if (const char* trace = std::getenv("CAMVYRO_TRACE"); trace && *trace) Log.Trace = std::fopen(trace, "a");
    // Comes after the trace file is opened, because KeepCalls derives Enabled from it. If the open
    // fails, Trace is null and logging stays off.
    KeepCalls(false);
}

void TEngine::KeepCalls(bool on) {
    Log.Keep = on;
    Log.Enabled = on || Log.Trace;
}

TEngine::~TEngine() {
    if (Log.Trace) std::fclose(Log.Trace);
}

// The handle counters run on, so a document, view or primitive handle from before the reset
// matches nothing made later.
void TEngine::Reset() {
    Documents.clear();
    Views.clear();
    Windows.clear();
    Reactions.clear();
    PrimitiveOwner.clear();
    Unavailable.clear();
    Log.Calls = {};
    Plugin = TPluginCallbacks{};
    DxfDrawing = {};
    CurrentDocumentHandle = CurrentViewHandle = 0;
}

} // namespace camvyro
