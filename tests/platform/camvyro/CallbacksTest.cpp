// The engine's view window in the platform's window table, and its calls into the plug-in
// module loaded beside it.
#include "PluginRecorder.h"
#include "fixtures/EngineStandIn.h"
#include "platform/win/Modules.h"
#include "platform/win/Window.h"

namespace {

// Follows the engine in two directions: its view window is created, moved to another form and
// destroyed in the platform's window table, and its calls into the plug-in land in fakes that
// record them in order. The fakes are reached either by export name through a registered module or
// directly through BindPluginFakes.
class EngineCallbacks : public EngineTest {
protected:
    void TearDown() override {
        // Registered modules are not members of the fixture, so without this a later test could
        // still find this one's plug-in.
        win::testing::ClearModules();
        EngineTest::TearDown();
    }
};

TEST_F(EngineCallbacks, TheViewWindowIsAChildOfTheEditorForm) {
    win::TCreateParams form;
    form.ClassName = "TEditorForm";
    form.Bounds = win::Rect(0, 0, 400, 300);
    const win::HWND formWindow = win::CreateWindowEx(form);
    ASSERT_NE(formWindow, 0);
    DllApi::CreateServerWindow(formWindow);
    // Three handles lead to the window: the current view, the engine's own window number for that
    // view, and the platform window behind that number.
    int32_t view = 0;
    CAMApi::CAMAPI_GetCurrentViewHandle(view);
    const int32_t engineWindow = DllApi::GetWindowForView(view);
    const win::HWND child = Control().PlatformWindow(engineWindow);
    ASSERT_NE(child, 0);
    EXPECT_EQ(win::GetParent(child), formWindow);

    // The form's window is made again: the view window outlives the old one and follows into
    // the new one, with its handle and its window procedure.
    const win::WNDPROC procedure =
        win::RegisterWindowProc([](win::HWND hwnd, win::UINT message, win::WPARAM w, win::LPARAM l) {
            return win::DefWindowProc(hwnd, message, w, l);
        });
    // Puts a procedure of the test's own on the view window. A window made anew would not have it,
    // so finding it at the end shows that the same window was kept.
    win::SetWindowLongPtr(child, win::GWLP_WNDPROC, procedure);
    // Must come before the form is destroyed: destroying a window takes its children with it, and
    // this call is the engine's chance to get the view window out of the old form.
    DllApi::ViewParentWindowChanging(view);
    win::DestroyWindow(formWindow);
    EXPECT_TRUE(win::IsWindow(child));
    const win::HWND newForm = win::CreateWindowEx(form);
    DllApi::ViewParentWindowChanged(view, newForm);
    const win::HWND newChild = Control().PlatformWindow(engineWindow);
    EXPECT_EQ(newChild, child);
    EXPECT_EQ(win::GetParent(newChild), newForm);
    EXPECT_EQ(win::GetWindowLongPtr(newChild, win::GWLP_WNDPROC), procedure);
    win::UnregisterWindowProc(procedure);

    DllApi::DestroyServerWindow(engineWindow);
    EXPECT_FALSE(win::IsWindow(newChild));
    win::DestroyWindow(newForm);
}

TEST_F(EngineCallbacks, ThePluginsExportsAreBoundByNameFromItsModuleAndAbsentOnesSkipped) {
    PluginCalls().clear();
    // Only two of the exports the engine calls exist in this plug-in.
    win::testing::RegisterModule(
        PROJECT_BIN_DIR "/Plotwise.dll",
        {{"SetState_DocumentHasChanged", reinterpret_cast<void*>(&plugin_fakes::DocumentHasChanged)},
         {"CAMPanelUpdateLayerTree", reinterpret_cast<void*>(&plugin_fakes::UpdateLayerTree)}});
    // The module is registered and loaded before InitServer, so its exports are there to be found
    // once the engine starts.
    ASSERT_NE(win::LoadLibrary(PROJECT_BIN_DIR "/Plotwise.dll"), 0);
    DllApi::InitServer();
    const int32_t document = Control().CreateDocument();
    // 42 is the plug-in's number for this document. The recorded call must carry it and not the
    // engine's own handle.
    CAMApi::CAMAPI_AssignDocumentHandle(document, 42);
    int32_t colour = 0xFF;
    CAMApi::CAMAPI_QueryDocumentData_LayerColor(0, document, 1, &colour);
    CAMApi::CAMAPI_ExecDocumentMethod_RefreshDrcTree(document); // its panel exports are absent
    // The list is compared whole, so it also shows that the refresh of the DRC tree added no call
    // and did not fail on its absent exports.
    ASSERT_EQ(PluginCallNames(),
              (std::vector<std::string>{"SetState_DocumentHasChanged", "CAMPanelUpdateLayerTree"}));
    EXPECT_EQ(PluginCalls()[0].Document, 42);
}

TEST_F(EngineCallbacks, TestsCallThePluginBetweenCallsAndDuringThem) {
    // Connects the fakes to the engine directly, so this test needs no registered module.
    BindPluginFakes(Control());
    const int32_t document = Control().CreateDocument();
    // The reaction runs while My_ID_ZOOM_ALL is being carried out, so the plug-in is called from
    // inside an engine call. The layer tree update below comes after that call has returned, which
    // gives the expected order.
    Control().React("My_ID_ZOOM_ALL", [] { plugin_fakes::PercentInit(const_cast<char*>("Zooming"), 1); });
    DllApi::My_ID_ZOOM_ALL(1);
    plugin_fakes::UpdateLayerTree(document);
    EXPECT_EQ(PluginCallNames(),
              (std::vector<std::string>{"SERVERAPI_Percent_Init", "CAMPanelUpdateLayerTree"}));
}

} // namespace
