// The editor forms of two CAM documents shown in the host: activation and idle time, focus,
// the wheel, keys reaching the host's shortcuts and transparency, with the engine stand-in's
// call log and the host's session log as the observables.
#include "fixtures/PlotwiseSession.h"
#include "platform/ui/Application.h"
#include "platform/win/Messages.h"
#include "platform/win/VirtualKeys.h"
#include "platform/win/Window.h"
#include "server/PlotwiseInterfaces.h"

#include <vector>

using namespace plotwise;

namespace {

using TDocumentExport = void (*)(int32_t document);

// Adds to the session fixture what the form tests share: opening a CAM document together with its
// form's window, and reading the engine's call log in two shapes. Calls gives the arguments of one
// entry as integers, while Sequence keeps the order across several entries as text. Tests usually
// clear the engine's log just before the step they check, so that opening a document doesn't
// count.
class EditorForms : public PlotwiseSession {
protected:
    // The idle handlers set by tests capture a local counter, which is gone once the test body
    // ends. Dropping the handler before the base class shuts the session down keeps it from being
    // called with a dead reference.
    void TearDown() override {
        ui::Application->OnIdle = nullptr;
        PlotwiseSession::TearDown();
    }

    // The two interface pointers keep references to the document, so tests that close one also
    // assign an empty value to let go of them. FormWindow is a plain handle and goes stale when
    // the form's window is made again.
    struct TCamDocument {
        win::TInterfacePtr<host::IServerDocument> Document;
        win::TInterfacePtr<IPlotwiseDocumentInterface> Info;
        win::HWND FormWindow = 0;
    };
    TCamDocument OpenAndShow() {
        TCamDocument cam;
        cam.Document = OpenAndShowCamDocument();
        // A failed open comes back with empty pointers and a zero handle, so callers that go on to
        // use Info should assert it first.
        if (!cam.Document) return cam;
        cam.Info = cam.Document.Query<IPlotwiseDocumentInterface>();
        win::TInterfacePtr<host::IServerDocumentView> editor;
        cam.Document->GetView(0, editor.OutParam());
        if (editor) cam.FormWindow = editor->GetWindowHandle();
        EXPECT_NE(cam.FormWindow, 0);
        return cam;
    }

    // The engine's calls of that entry since the log was last cleared, each as its integers.
    std::vector<std::vector<int64_t>> Calls(const std::string& entry) {
        std::vector<std::vector<int64_t>> found;
        for (const camvyro::TLogCall& call : engine.Control().Calls()) {
            if (call.Name != entry) continue;
            std::vector<int64_t> arguments;
            // Takes the integer side of each value, so this suits entries whose arguments are
            // numbers. Entry names must match exactly.
            for (const camvyro::TLogValue& value : call.Arguments) arguments.push_back(value.Integer);
            found.push_back(arguments);
        }
        return found;
    }
    // The entries of the log in order, only those named.
    std::vector<std::string> Sequence(const std::vector<std::string>& names) {
        std::vector<std::string> found;
        for (const camvyro::TLogCall& call : engine.Control().Calls())
            if (std::find(names.begin(), names.end(), call.Name) != names.end()) {
                // Each call becomes its name followed by its arguments, separated by spaces, so a
                // call with the single argument 5 reads "ActivateWindow 5". Line builds the same
                // text for comparison.
                std::string line = call.Name;
                for (const camvyro::TLogValue& value : call.Arguments)
                    line += " " + std::to_string(value.Integer);
                found.push_back(line);
            }
        return found;
    }
    static std::string Line(const std::string& entry, int64_t argument) {
        return entry + " " + std::to_string(argument);
    }
};

TEST_F(EditorForms, TheShownFormGetsTheEnginesAttentionAndIdleTimeAndGivesBothBack) {
    int otherIdle = 0;
    // Stands for an idle handler that was there before the forms. It must stay silent while a form
    // is shown and be called again when the last one has closed, which shows that the form puts
    // back what it found.
    ui::Application->OnIdle = [&otherIdle](ui::TObject*, bool&) { ++otherIdle; };

    TCamDocument first = OpenAndShow();
    ASSERT_TRUE(first.Info);
    const int32_t firstWindow = first.Info->EngineWindowHandle();
    EXPECT_NE(firstWindow, 0);
    engine.Control().ClearLog();
    Host->RunIdle();
    EXPECT_EQ(Calls("OnIdle").size(), 1u);
    EXPECT_EQ(otherIdle, 0);

    engine.Control().ClearLog();
    TCamDocument second = OpenAndShow();
    ASSERT_TRUE(second.Info);
    const int32_t secondWindow = second.Info->EngineWindowHandle();
    EXPECT_NE(secondWindow, firstWindow);
    // The order counts: the engine must let go of the first window before it is given the second,
    // and the two windows must have different handles.
    const std::vector<std::string> switched = {Line("DeactivateWindow", firstWindow),
                                               Line("ActivateWindow", secondWindow)};
    EXPECT_EQ(Sequence({"ActivateWindow", "DeactivateWindow"}), switched);
    Host->RunIdle();
    EXPECT_EQ(Calls("OnIdle").size(), 1u);
    EXPECT_EQ(otherIdle, 0);

    Host->Documents().Close(second.Document.get());
    second = {};
    Host->Documents().Close(first.Document.get());
    first = {};
    engine.Control().ClearLog();
    Host->RunIdle();
    EXPECT_EQ(otherIdle, 1);
    EXPECT_TRUE(Calls("OnIdle").empty());
}

TEST_F(EditorForms, ClosingTheFirstFormWhileTheSecondWorksLeavesTheSecondsIdleTime) {
    int otherIdle = 0;
    ui::Application->OnIdle = [&otherIdle](ui::TObject*, bool&) { ++otherIdle; };
    TCamDocument first = OpenAndShow();
    TCamDocument second = OpenAndShow();
    // The forms close in the order they were opened, not in reverse. If the first simply put back
    // the handler it had found, the second form would lose its idle time while still at work. The
    // earlier handler may return only after the second has closed too.
    Host->Documents().Close(first.Document.get());
    first = {};
    engine.Control().ClearLog();
    Host->RunIdle();
    EXPECT_EQ(Calls("OnIdle").size(), 1u);
    EXPECT_EQ(otherIdle, 0);

    Host->Documents().Close(second.Document.get());
    second = {};
    Host->RunIdle();
    EXPECT_EQ(otherIdle, 1);
}

TEST_F(EditorForms, TheFocusMovingBetweenTheFormsIsToldToBothEngineViews) {
    TCamDocument first = OpenAndShow();
    // Fills two status fields so that their being empty at the end shows that the switch cleared
    // them, not that they were never set.
    Host->StatusBar().UpdateStatusBar(1, "X 10");
    Host->StatusBar().UpdateStatusBar(2, "Y 20");
    engine.Control().ClearLog();
    TCamDocument second = OpenAndShow();
    // The second document's panel is shown first and holds the focus in between.
    auto messages = Calls("CAMAPI_SendMessage");
    // The numbers are the platform's focus messages: 8 is WM_KILLFOCUS for the first view and 7 is
    // WM_SETFOCUS for the second. The third argument names the window on the other side of the
    // change, and it is the same live window in both, since the focus passes through it on the
    // way.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0][0], first.Info->EngineViewHandle());
    EXPECT_EQ(messages[0][1], 8);
    EXPECT_EQ(messages[1][0], second.Info->EngineViewHandle());
    EXPECT_EQ(messages[1][1], 7);
    EXPECT_EQ(messages[0][2], messages[1][2]);
    EXPECT_NE(win::IsWindow(win::HWND(messages[1][2])), 0);
    EXPECT_EQ(Host->StatusBar().Field(1), "");
    EXPECT_EQ(Host->StatusBar().Field(2), "");
}

TEST_F(EditorForms, TheWheelReachesTheEngineFromTheFormAndFromTheEnginesOwnWindow) {
    TCamDocument cam = OpenAndShow();
    const int32_t engineWindow = cam.Info->EngineWindowHandle();
    const win::HWND engineChild = engine.Control().PlatformWindow(engineWindow);
    ASSERT_NE(engineChild, 0);
    struct TCase {
        win::HWND Target;
        win::WPARAM Keys;
        int32_t Delta;
        int64_t Flags;
    };
    // Control gives flag 8 and shift gives 4; with both held the answer is 8, so control takes
    // precedence. The step keeps its sign and size, from -360 to 240. The last row sends to the
    // engine's own window and must yield the same kind of call as one sent to the form.
    const TCase cases[] = {
        {cam.FormWindow, win::MK_CONTROL | win::MK_SHIFT, 120, 8},
        {cam.FormWindow, win::MK_SHIFT, -120, 4},
        {cam.FormWindow, 0, 240, 0},
        {engineChild, win::MK_CONTROL, -360, 8},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.Keys) + " " + std::to_string(c.Delta));
        engine.Control().ClearLog();
        // Keys go in the low word and the step in the high word. The position 40, 30 is expected
        // to reach the engine unchanged.
        win::SendMessage(c.Target, win::WM_MOUSEWHEEL, win::MAKEWPARAM(int32_t(c.Keys), c.Delta),
                         win::MAKELPARAM(40, 30));
        const std::vector<std::vector<int64_t>> expected = {{engineWindow, c.Flags, c.Delta, 40, 30}};
        EXPECT_EQ(Calls("CAMAPI_OnMouseWheel"), expected);
    }
}

TEST_F(EditorForms, KeysOtherThanArrowsReachTheHostsShortcutsWhichLaunchTheirCommand) {
    TCamDocument cam = OpenAndShow();
    for (win::WPARAM arrow : {win::VK_LEFT, win::VK_UP, win::VK_RIGHT, win::VK_DOWN})
        win::SendMessage(cam.FormWindow, win::WM_KEYDOWN, arrow, 0);
    // Searching backwards from position 0 can match only at the start of a line, so this asks that
    // no logged line begins with AddKeyStroke. It has to run before the End key below, which does
    // log one.
    for (const std::string& line : Host->Log().Lines())
        EXPECT_EQ(line.rfind("AddKeyStroke", 0), std::string::npos);

    engine.Control().ClearLog();
    win::SendMessage(cam.FormWindow, win::WM_KEYDOWN, win::VK_END, 0);
    // 35 is the value of VK_END. The key completes a shortcut, the host launches the command bound
    // to it, and the command ends up as a redraw call for this form's engine window, so the whole
    // path is covered.
    EXPECT_TRUE(Logged("AddKeyStroke 35 0 0 0 -> complete"));
    EXPECT_TRUE(Logged("LaunchCurrentHotkey \"PLOTWISE:Redraw\""));
    const std::vector<std::vector<int64_t>> redraw = {{cam.Info->EngineWindowHandle()}};
    EXPECT_EQ(Calls("My_ID_REDRAW"), redraw);
}

TEST_F(EditorForms, TheEngineTurnsTheHostsPanelsTransparentAroundTheFormAndBack) {
    TCamDocument cam = OpenAndShow();
    win::TRect screenRect{};
    win::GetWindowRect(cam.FormWindow, &screenRect);
    const camvyro::TEngineDocument* engineDocument =
        engine.Control().Document(cam.Info->EngineDocumentHandle());
    ASSERT_NE(engineDocument, nullptr);
    // The exported functions take the plugin's own number for the document, not the engine's
    // handle, so it is looked up through the engine's record first.
    const int32_t document = engineDocument->PluginDocument;
    Export<TDocumentExport>("CAMGoTransparent")(document);
    // The host is to be given the form's rectangle in screen coordinates, as left, top, right and
    // bottom rather than a width and height.
    const std::string rect = std::to_string(screenRect.Left) + " " + std::to_string(screenRect.Top) + " " +
                             std::to_string(screenRect.Right) + " " + std::to_string(screenRect.Bottom);
    EXPECT_TRUE(Logged("SetTransparencyRect " + rect));
    EXPECT_TRUE(Logged("StartTransparency"));
    Export<TDocumentExport>("CAMStopTransparent")(document);
    EXPECT_TRUE(Logged("StopTransparency"));
}

TEST_F(EditorForms, TheEngineWindowStaysInTheFormWhenTheFormsWindowIsMadeAgain) {
    TCamDocument cam = OpenAndShow();
    win::TInterfacePtr<host::IServerDocumentView> editor;
    cam.Document->GetView(0, editor.OutParam());
    ASSERT_TRUE(editor);
    const int32_t engineWindow = cam.Info->EngineWindowHandle();
    const win::HWND child = engine.Control().PlatformWindow(engineWindow);

    // Detaching and attaching gives the form a new platform window, so the handle saved in cam is
    // out of date from here on. The engine's window must survive this and become a child of the
    // new one.
    editor->DetachFromHolder();
    editor->AttachToHolder();
    const win::HWND formWindow = editor->GetWindowHandle();
    EXPECT_NE(formWindow, cam.FormWindow);
    EXPECT_EQ(cam.Info->EngineWindowHandle(), engineWindow);
    EXPECT_EQ(win::GetParent(child), formWindow);

    // The child's bounds are relative to the form, so it starts at (0, 0) and fills the 300 by 200
    // area, wherever the form itself lies.
    editor->SetBounds(10, 20, 300, 200);
    win::TRect bounds{};
    win::GetWindowBounds(child, &bounds);
    EXPECT_EQ(bounds, win::Bounds(0, 0, 300, 200));
    engine.Control().ClearLog();
    // A wheel message to the child shows that it is still tied to the same engine window after the
    // move to a new parent; no keys are held, so the flags are 0.
    win::SendMessage(child, win::WM_MOUSEWHEEL, win::MAKEWPARAM(0, 120), win::MAKELPARAM(5, 6));
    const std::vector<std::vector<int64_t>> expected = {{engineWindow, 0, 120, 5, 6}};
    EXPECT_EQ(Calls("CAMAPI_OnMouseWheel"), expected);
}

} // namespace
