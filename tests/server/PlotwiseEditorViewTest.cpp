// The editor view: the engine's handles of its form, transparency of the platform's panels on
// the document's request, and the engine told when the form's window is made again.
#include "fixtures/EngineStandIn.h"
#include "fixtures/FakeClient.h"
#include "host/HostClient.h"
#include "sdk/Notifications.h"
#include "server/PlotwiseEditorView.h"

using namespace plotwise;

namespace {

class PlotwiseEditorView : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        host::SetClient(client.get());
        view = win::CreateInterfaced<TPlotwiseEditorView>(nullptr);
    }
    void TearDown() override {
        // Released first, because the view's destruction takes its form along, and that needs the
        // engine and the client still in place.
        view.Reset();
        host::SetClient(nullptr);
        EngineTest::TearDown();
    }
    // Wraps the bare code in a view notification, the kind the view reacts to, and delivers it
    // directly.
    void Notify(int32_t code) {
        auto notification = win::CreateInterfaced<host::TViewNotification_NoParameter>(code);
        view->ReceiveNotification(notification->AsNotification());
    }
    std::vector<std::string> EngineCallNames() {
        std::vector<std::string> names;
        for (const auto& call : Control().Calls()) names.push_back(call.Name);
        return names;
    }

    win::TInterfacePtr<host::testing::TFakeClient> client =
        win::CreateInterfaced<host::testing::TFakeClient>();
    win::TInterfacePtr<TPlotwiseEditorView> view;
};

TEST_F(PlotwiseEditorView, AnswersTheEnginesHandlesOfItsForm) {
    EXPECT_STREQ(view->GetViewName(), "Plotwise");
    EXPECT_EQ(view->EngineViewHandle(), Control().CurrentView());
    EXPECT_EQ(view->EngineDocumentHandle(), Control().CurrentDocument());
    // The expected handle is asked of the engine for its current view, so the test does not
    // compare the view's answer with itself.
    EXPECT_EQ(view->EngineWindowHandle(), DllApi::GetWindowForView(Control().CurrentView()));
    EXPECT_NE(view->EngineWindowHandle(), 0);
}

TEST_F(PlotwiseEditorView, TurnsThePlatformsPanelsTransparentOnlyForItsTwoCodes) {
    // An unknown code comes first, while the call list is still empty, so any reaction to it
    // shows. Code 0 then makes two calls, the rectangle before the start, and code 1 makes one.
    Notify(2);
    EXPECT_TRUE(client->GUI->Calls.empty());
    Notify(0);
    Notify(1);
    const std::vector<std::string> expected = {"SetTransparencyRect", "StartTransparency",
                                               "StopTransparency"};
    EXPECT_EQ(client->GUI->Calls, expected);
    // This carries code 0, which would start transparency in a view notification. The view must
    // look at the kind of notification as well as the code, so the count stays at 3.
    auto other = win::CreateInterfaced<host::TNotificationWithCode>(0);
    view->ReceiveNotification(other->AsNotification()); // not a view notification
    EXPECT_EQ(client->GUI->Calls.size(), 3u);
}

TEST_F(PlotwiseEditorView, TheEngineHearsWhenTheFormsWindowIsMadeAgain) {
    Control().ClearLog();
    view->DetachFromHolder(); // the form's window goes
    auto* form = dynamic_cast<ui::TWinControl*>(static_cast<host::TServerDocumentView*>(view.get())->Form());
    ASSERT_NE(form, nullptr);
    // Asking for the handle makes the window again after the detach above removed it.
    form->HandleNeeded();
    const std::vector<std::string> expected = {"ViewParentWindowChanging", "ViewParentWindowChanged"};
    std::vector<std::string> parentCalls;
    // Other engine calls may occur on the way; keeping the names with this prefix checks just the
    // pair and its order, changing before changed.
    for (const std::string& name : EngineCallNames())
        if (name.starts_with("ViewParent")) parentCalls.push_back(name);
    EXPECT_EQ(parentCalls, expected);
}

} // namespace
