/*
 * Offers the plug-in's hook, window, handle and view-switch calls as thin members over the shared
 * engine. Short calls are forwarded in place, while those that must look up a document or view are
 * defined in the source file. Each switch command and its query are tied together only by the text
 * key they pass to SetSwitch and SwitchOf. The plug-in module is bound when the server starts and
 * again before a server window is created.
 */
#pragma once
// Behaviour of the server and window hooks, the handle getters, the document's own values and
// the on/off view switches with the state queries that read them.
#include "platform/camvyro/BehaviourSupport.h"
#include "platform/camvyro/PluginModule.h"

namespace camvyro {

// Has no fields of its own: the state lives in Engine() and its documents and views, so separate
// instances see the same values.
struct THookBehaviour {
    // The plug-in is loaded by the time it starts the engine or opens a window.
    int32_t InitServer() {
        BindPluginModule(Engine().Plugin);
        return 1;
    }
    void CreateServerWindow(int32_t formWindow) {
        // Binds before the window is created, so the engine does not act on a window for a plug-in
        // that is still unbound, even if InitServer has not run.
        BindPluginModule(Engine().Plugin);
        Engine().CreateServerWindow(formWindow);
    }
    int32_t GetWindowForView(int32_t view) { return Engine().WindowForView(view); }
    // Pairs with ViewParentWindowChanged: the view is detached from its old window first, then
    // attached to the new form window.
    void ViewParentWindowChanging(int32_t view) { Engine().DetachWindow(view); }
    void ViewParentWindowChanged(int32_t view, int32_t formWindow) {
        Engine().AttachWindow(view, formWindow);
    }
    void DestroyServerWindow(int32_t window) { Engine().DestroyServerWindow(window); }
    // The engine's truth value is turned into the 1 or 0 that the int32_t interface returns.
    int32_t ActivateWindow(int32_t window) { return Engine().ActivateWindow(window) ? 1 : 0; }
    void DeactivateWindow(int32_t window) { Engine().DeactivateWindow(window); }

    int32_t CAMAPI_GetCurrentDocHandle() { return Engine().CurrentDocumentHandle; }
    int32_t CAMAPI_GetCurrentViewHandle() { return Engine().CurrentViewHandle; }
    int32_t CAMAPI_GetCurrentWndHandle() { return Engine().CurrentWindowHandle(); }
    void CAMAPI_AssignDocumentHandle(int32_t document, int32_t pluginDocument);
    void CAMAPI_QueryDocumentData_DocumentHasChanged(int32_t document, int32_t changed);
    int32_t CAMAPI_ReInitializeDocument(int32_t document);
    void CAMAPI_QueryDocumentData_EditorMode(int32_t document, int32_t* mode);
    int32_t CAMAPI_QueryDocumentData_GetActiveTab(int32_t document, int32_t mode, int32_t* tab);
    int32_t CAMAPI_QueryDocumentData_GridSnap(int32_t document, int32_t mode, int32_t* snap);
    int32_t CAMAPI_QueryDocumentData_IntFields(int32_t mode, int32_t document, int32_t* units,
                                               int32_t* aperture);
    int32_t CAMAPI_QueryDocumentData_GerberType(int32_t mode, int32_t document, int32_t* gerberType);
    uint8_t CAMAPI_IsEmptyDatabase(int32_t document);
    // The editor commands differ only in the number they store, 0 here and 1 for NC, and
    // CAMAPI_QueryDocumentData_EditorMode hands that number back.
    void My_ID_EDITOR_CAM(int32_t window) { SetEditorMode(window, 0); }
    void My_ID_EDITOR_NC(int32_t window) { SetEditorMode(window, 1); }

    // The switches: the command passes 1 to switch off, the query answers 1 while on.
    void My_ID_DRAW_NEGATIVE(int32_t window, int32_t off) { SetSwitch(window, "Negative", off); }
    // The key must be spelled exactly as in CAMAPI_QueryDocumentData_DrillSymbol below; with a
    // different spelling the query would go on answering 0. The same holds for the other pairs of
    // command and query.
    void My_ID_DRILL_SYMBOL(int32_t window, int32_t off) { SetSwitch(window, "DrillSymbol", off); }
    void My_ID_TOOLS_MILL_ARROW(int32_t window, int32_t off) { SetSwitch(window, "MillArrow", off); }
    // The key differs from the command's name: this switch is read back by
    // CAMAPI_QueryDocumentData_Centerline.
    void My_ID_TOOLS_MILL_VIEWORIGINAL(int32_t window, int32_t off) { SetSwitch(window, "Centerline", off); }
    void My_ID_TOOLS_MILL_VIEWPLUNGE(int32_t window, int32_t off) { SetSwitch(window, "Plunge", off); }
    void My_ID_TOOLS_MILL_VIEWRETRACT(int32_t window, int32_t off) { SetSwitch(window, "Retract", off); }
    void My_ID_VIEW_FILL(int32_t window, int32_t off) { SetSwitch(window, "Fill", off); }
    void My_ID_VIEW_TRANSLUCENT(int32_t window, int32_t off) { SetSwitch(window, "Translucent", off); }
    void My_ID_VIEW_BOUNDBOX(int32_t window, int32_t off) { SetSwitch(window, "BoundBox", off); }
    void My_ID_VIEW_SHOWDIFF(int32_t window, int32_t off) { SetSwitch(window, "ShowDiff", off); }
    // Kept in the view and not in the document's Switches, so two views of one document can
    // differ.
    void My_ID_HIGHLIGHT_ALL(int32_t window, int32_t off);
    int32_t CAMAPI_QueryDocumentData_DrillSymbol(int32_t d) { return SwitchOf(d, "DrillSymbol"); }
    int32_t CAMAPI_QueryDocumentData_MillArrow(int32_t d) { return SwitchOf(d, "MillArrow"); }
    int32_t CAMAPI_QueryDocumentData_Centerline(int32_t d) { return SwitchOf(d, "Centerline"); }
    int32_t CAMAPI_QueryDocumentData_Plunge(int32_t d) { return SwitchOf(d, "Plunge"); }
    int32_t CAMAPI_QueryDocumentData_Retract(int32_t d) { return SwitchOf(d, "Retract"); }
    int32_t CAMAPI_QueryDocumentData_Fill(int32_t d) { return SwitchOf(d, "Fill"); }
    int32_t CAMAPI_QueryDocumentData_Negative(int32_t d) { return SwitchOf(d, "Negative"); }
    int32_t CAMAPI_QueryDocumentData_Translucent(int32_t d) { return SwitchOf(d, "Translucent"); }
    int32_t CAMAPI_QueryViewData_HighlightAll(int32_t view);
    int32_t CAMAPI_QueryViewData_AddRemove(int32_t view);
    int32_t CAMAPI_QueryViewData_FlashTrace(int32_t view);
    // Takes a mode and a pointer, so it can also set the flag, and its return value tells whether
    // the view was found. The three view queries above return the value itself.
    int32_t CAMAPI_QueryViewData_CurrentLayerLast(int32_t mode, int32_t view, int32_t* flag);

    // Public because the layer and Gerber commands also start from a window and need its document.
    // The result can be null.
    static TEngineDocument* DocumentOfWindow(int32_t window);

private:
    static void SetSwitch(int32_t window, const char* name, int32_t off);
    static int32_t SwitchOf(int32_t document, const char* name);
    static void SetEditorMode(int32_t window, int32_t mode);
};

} // namespace camvyro
