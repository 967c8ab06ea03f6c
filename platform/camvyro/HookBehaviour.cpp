/*
 * Carries out the hook commands and state queries that need a lookup first. Commands mostly start
 * from a window and reach the document through the window's view; queries start from a document or
 * view handle. Both sides meet in the same document and view fields and in the document's Switches
 * map. When a lookup fails, commands change nothing and queries return a fixed answer.
 */
#include "platform/camvyro/HookBehaviour.h"

namespace camvyro {

// Gives null when the window is unknown, its view is not found or the view's document is not
// found, so callers test one pointer for all three.
TEngineDocument* THookBehaviour::DocumentOfWindow(int32_t window) {
    TEngineWindow* found = Engine().Window(window);
    TEngineView* view = found ? Engine().View(found->View) : nullptr;
    return view ? DocumentOf(view->Document) : nullptr;
}

void THookBehaviour::SetSwitch(int32_t window, const char* name, int32_t off) {
    TEngineDocument* document = DocumentOfWindow(window);
    // The map holds the "on" state, the reverse of the argument: off = 0 stores 1, and any other
    // value stores 0.
    if (document) document->Switches[name] = off == 0 ? 1 : 0;
}

int32_t THookBehaviour::SwitchOf(int32_t handle, const char* name) {
    TEngineDocument* document = DocumentOf(handle);
    if (!document) return 0;
    // Looks up with find because operator[] would add an entry for a mere query. A switch that was
    // never set reads as 0.
    auto it = document->Switches.find(name);
    return it == document->Switches.end() ? 0 : it->second;
}

void THookBehaviour::SetEditorMode(int32_t window, int32_t mode) {
    if (TEngineDocument* document = DocumentOfWindow(window)) document->EditorMode = mode;
}

void THookBehaviour::My_ID_HIGHLIGHT_ALL(int32_t window, int32_t off) {
    TEngineWindow* found = Engine().Window(window);
    if (TEngineView* view = found ? Engine().View(found->View) : nullptr)
        view->HighlightAll = off == 0 ? 1 : 0;
}

void THookBehaviour::CAMAPI_AssignDocumentHandle(int32_t handle, int32_t pluginDocument) {
    if (TEngineDocument* document = DocumentOf(handle)) document->PluginDocument = pluginDocument;
}

void THookBehaviour::CAMAPI_QueryDocumentData_DocumentHasChanged(int32_t handle, int32_t changed) {
    if (TEngineDocument* document = DocumentOf(handle)) document->Changed = changed != 0;
}

int32_t THookBehaviour::CAMAPI_ReInitializeDocument(int32_t handle) {
    TEngineDocument* document = DocumentOf(handle);
    if (!document) return 0;
    // Must come before the assignment below, which would drop the primitives without the engine
    // taking part.
    Engine().ClearPrimitives(*document);
    TEngineDocument empty;
    // The two handles are carried over so that engine and plug-in can still find the document.
    // What is not copied here, switches and layers included, goes back to its default.
    empty.Handle = document->Handle;
    empty.PluginDocument = document->PluginDocument;
    *document = std::move(empty);
    return 1;
}

void THookBehaviour::CAMAPI_QueryDocumentData_EditorMode(int32_t handle, int32_t* mode) {
    // The direction is fixed to kRead, so this call cannot change the mode; the editor commands do
    // that through SetEditorMode.
    if (TEngineDocument* document = DocumentOf(handle)) Exchange(kRead, mode, document->EditorMode);
}

// The handle comes before the mode here and in GridSnap, while IntFields and GerberType take the
// mode first. Both are int32_t, so a swapped call still compiles.
int32_t THookBehaviour::CAMAPI_QueryDocumentData_GetActiveTab(int32_t handle, int32_t mode, int32_t* tab) {
    TEngineDocument* document = DocumentOf(handle);
    if (!document) return 0;
    Exchange(mode, tab, document->ActiveTab);
    return 1;
}

int32_t THookBehaviour::CAMAPI_QueryDocumentData_GridSnap(int32_t handle, int32_t mode, int32_t* snap) {
    TEngineDocument* document = DocumentOf(handle);
    if (!document) return 0;
    Exchange(mode, snap, document->GridSnap);
    return 1;
}

int32_t THookBehaviour::CAMAPI_QueryDocumentData_IntFields(int32_t mode, int32_t handle, int32_t* units,
                                                           int32_t* aperture) {
    TEngineDocument* document = DocumentOf(handle);
    if (!document) return 0;
    Exchange(mode, units, document->Units);
    Exchange(mode, aperture, document->CurrentAperture);
    return 1;
}

int32_t THookBehaviour::CAMAPI_QueryDocumentData_GerberType(int32_t mode, int32_t handle,
                                                            int32_t* gerberType) {
    TEngineDocument* document = DocumentOf(handle);
    if (!document) return 0;
    Exchange(mode, gerberType, document->GerberType);
    return 1;
}

uint8_t THookBehaviour::CAMAPI_IsEmptyDatabase(int32_t handle) {
    TEngineDocument* document = DocumentOf(handle);
    // An unknown document counts as empty and answers 1, unlike the other document queries here,
    // which answer 0 for it.
    return !document || document->Primitives.empty() ? 1 : 0;
}

int32_t THookBehaviour::CAMAPI_QueryViewData_HighlightAll(int32_t handle) {
    TEngineView* view = Engine().View(handle);
    return view ? view->HighlightAll : 0;
}

int32_t THookBehaviour::CAMAPI_QueryViewData_AddRemove(int32_t handle) {
    TEngineView* view = Engine().View(handle);
    return view ? view->AddRemove : 0;
}

int32_t THookBehaviour::CAMAPI_QueryViewData_FlashTrace(int32_t handle) {
    TEngineView* view = Engine().View(handle);
    return view ? view->FlashTrace : 0;
}

int32_t THookBehaviour::CAMAPI_QueryViewData_CurrentLayerLast(int32_t mode, int32_t handle, int32_t* flag) {
    TEngineView* view = Engine().View(handle);
    if (!view) return 0;
    Exchange(mode, flag, view->CurrentLayerLast);
    return 1;
}

} // namespace camvyro
