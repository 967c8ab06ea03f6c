/*
 * Checks how a view answers with and without its document, and how a form is taken into another
 * object's window. The view tests wrap a small form in a view and question it while its document
 * lives, after the document is freed, and when none was given. The attach test gives a form a
 * holder, whose window becomes the parent, and then parts them by SetHolder(nullptr) and by
 * freeing the form's wrapper. Objects are reference counted, so the order in which the pointers
 * are reset decides when each one dies.
 */
#include "host/ServerDocumentView.h"
#include "FakeServerModule.h"
#include "host/FormWithHelp.h"
#include "host/ServerDocument.h"
#include "platform/win/Window.h"
#include "platform/win/WindowStyles.h"

#include <gtest/gtest.h>

using namespace host;

namespace {

class THolder : public win::TImplementing<win::TInterfacedObject, IExternalFormHolder> {
public:
    explicit THolder(win::HWND window) : Window(window) {}
    win::HWND Window;
    win::HWND GetParentWindowHandle() override { return Window; }
};

// The bounds matter to the attach test, which expects 10, 20, 300, 200 back once the form sits in
// its holder.
std::unique_ptr<ui::TCustomForm> MakeForm(const char* caption, bool withHelp = false) {
    std::unique_ptr<ui::TCustomForm> form =
        withHelp ? std::unique_ptr<ui::TCustomForm>(std::make_unique<TFormWithHelp>(nullptr))
                 : std::make_unique<ui::TForm>(nullptr);
    form->SetCaption(caption);
    form->SetBounds(10, 20, 300, 200);
    return form;
}

class TOneViewDocument : public TServerDocument {
public:
    using TServerDocument::TServerDocument;
    // A second reference beside the one AddView takes, so that a test can reach the view. It has
    // to be dropped before the document's lifetime is tested.
    win::TInterfacePtr<TServerDocumentView> View;

protected:
    void CreateViews() override {
        View = win::CreateInterfaced<TServerDocumentView>(true, "PlotwisePanel", AsDocument(),
                                                          MakeForm("Panel"));
        AddView(View.get());
    }
};

} // namespace

TEST(ServerDocumentView, AnswersAsAViewWithoutDocumentOnceItsDocumentIsGone) {
    auto module = win::CreateInterfaced<host::testing::TFakeServerModule>("PLOTWISE");
    auto document = win::CreateInterfaced<TOneViewDocument>(module.get(), "PLOTWISE", "a.gbr");
    // The platform keeps its own reference on the view.
    win::TInterfacePtr<IServerDocumentView> view(document->View.get());
    document->View.Reset();

    EXPECT_STREQ(view->GetKind(), "PLOTWISE");
    win::TInterfacePtr<IServerDocument> owner;
    view->GetOwnerDocument(owner.OutParam());
    EXPECT_EQ(owner.get(), document->AsDocument());
    // The owner pointer counts as a reference to the document. Kept, it would hold the document
    // alive past the reset below.
    owner.Reset();

    document.Reset(); // the document's last reference: it is freed
    EXPECT_STREQ(view->GetKind(), "");
    view->GetOwnerDocument(owner.OutParam());
    EXPECT_FALSE(owner);
    EXPECT_STREQ(view->GetViewName(), "PlotwisePanel");
    EXPECT_EQ(view->GetIsPanel(), win::True);
}

TEST(ServerDocumentView, HelpOfTheFormFollowsThePanelFlag) {
    for (bool isPanel : {true, false}) {
        auto view = win::CreateInterfaced<TServerDocumentView>(isPanel, "View", nullptr, MakeForm("V", true));
        // The cast is valid because MakeForm was called with withHelp true, which builds a
        // TFormWithHelp.
        EXPECT_EQ(static_cast<TFormWithHelp*>(view->Form())->HelpEnabled(), isPanel);
        EXPECT_EQ(view->GetIsPanel(), win::ToBool(isPanel));
        EXPECT_STREQ(view->GetKind(), "");
    }
}

TEST(ExternalForm, AttachesToItsHolderAndDetachesWhenTheHolderGoes) {
    win::TCreateParams params;
    params.Style = win::WS_OVERLAPPEDWINDOW | win::WS_VISIBLE;
    params.Bounds = win::Bounds(0, 0, 800, 600);
    win::HWND holderWindow = win::CreateWindowEx(params);
    auto holder = win::CreateInterfaced<THolder>(holderWindow);

    auto external = win::CreateInterfaced<TExternalForm>(MakeForm("Editor"));
    EXPECT_STREQ(external->GetCaption(), "Editor");
    EXPECT_EQ(external->Form()->BorderStyle(), ui::bsNone);
    EXPECT_EQ(external->GetWindowHandle(), 0);

    external->SetHolder(holder.get());
    external->AttachToHolder();
    win::HWND window = external->GetWindowHandle();
    ASSERT_NE(window, 0);
    EXPECT_EQ(win::GetParent(window), holderWindow);
    EXPECT_TRUE(external->Form()->Visible());
    int32_t left, top, width, height;
    external->GetBounds(left, top, width, height);
    EXPECT_EQ((std::vector<int32_t>{left, top, width, height}), (std::vector<int32_t>{10, 20, 300, 200}));

    // Taking the holder away undoes the attachment: the handle reads 0 again and the form is
    // hidden.
    external->SetHolder(nullptr);
    EXPECT_EQ(external->GetWindowHandle(), 0);
    EXPECT_FALSE(external->Form()->Visible());

    // Without a holder, attaching hides the form.
    external->Show();
    external->AttachToHolder();
    EXPECT_FALSE(external->Form()->Visible());

    // Freed while attached: the holder is forgotten without a call into it, so its
    // reference is left behind; this test gives it back itself.
    external->SetHolder(holder.get());
    // Counted after SetHolder, so the number includes the wrapper's reference. An equal count
    // after the wrapper is freed shows that this reference was not returned.
    int32_t held = holder->RefCount();
    external.Reset();
    EXPECT_EQ(holder->RefCount(), held);
    holder->Release();
    win::DestroyWindow(holderWindow);
}
