/*
 * Checks what a server document does with its file name, modified flag, views, tags and module.
 * Notices are watched in two places: a new file name is announced to the client and lands in
 * Broadcast, while NotifyViews goes straight to the views, which write to Received. The client is
 * set from outside and may be missing, so renaming has to work without one.
 */
#include "host/ServerDocument.h"
#include "FakeServerModule.h"
#include "fixtures/FakeClient.h"
#include "host/HostClient.h"
#include "sdk/Notifications.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace host;

namespace {

// Shared by all the views and not emptied by the fixture, so a test must clear it before reading.
// The order of its lines is the order in which the views were told.
std::vector<std::string> Received;

// A view that is not one of the SDK's: the document must work with any view.
class TPlainView : public win::TImplementing<win::TInterfacedObject, IServerDocumentView> {
public:
    explicit TPlainView(std::string name) : Name(std::move(name)) {}
    std::string Name;
    void SetHolder(IExternalFormHolder*) override {}
    void AttachToHolder() override {}
    void DetachFromHolder() override {}
    void GetBounds(int32_t&, int32_t&, int32_t&, int32_t&) override {}
    const char* GetCaption() override { return ""; }
    win::HWND GetWindowHandle() override { return 0; }
    void Hide() override {}
    void SetBounds(int32_t, int32_t, int32_t, int32_t) override {}
    void SetFocus() override {}
    void Show() override {}
    win::BOOL GetIsPanel() override { return win::False; }
    // The pointer stays good as long as the view lives and its Name is unchanged.
    const char* GetViewName() override { return Name.c_str(); }
    const char* GetKind() override { return ""; }
    void ReceiveNotification(INotification* notification) override {
        // A notification without the view interface is recorded with code -1 instead of being
        // dropped.
        auto code = win::TInterfacePtr<INotification>(notification).Query<IViewNotification>();
        Received.push_back(Name + " " + std::to_string(code ? code->GetCode() : -1));
    }
    void GetOwnerDocument(IServerDocument** document) override { *document = nullptr; }
    void ReceiveViewEvent() override {}
};

class TTwoViewDocument : public TServerDocument {
public:
    using TServerDocument::TServerDocument;

protected:
    // The pointer made in the loop dies at the end of its statement, so the views live on because
    // the document holds its own references. The order here gives the indices: editor 0, panel 1.
    void CreateViews() override {
        for (const char* name : {"PlotwiseEditor", "PlotwisePanel"})
            AddView(win::CreateInterfaced<TPlainView>(name).get());
    }
};

class ServerDocument : public ::testing::Test {
protected:
    // The members are built before SetUp runs, so the document is created while the fixture's
    // client is not yet registered.
    void SetUp() override { SetClient(Client.get()); }
    void TearDown() override { SetClient(nullptr); }

    win::TInterfacePtr<host::testing::TFakeClient> Client =
        win::CreateInterfaced<host::testing::TFakeClient>();
    win::TInterfacePtr<host::testing::TFakeServerModule> Module =
        win::CreateInterfaced<host::testing::TFakeServerModule>("PLOTWISE");
    win::TInterfacePtr<TTwoViewDocument> Document =
        win::CreateInterfaced<TTwoViewDocument>(Module.get(), "PLOTWISE", "board.GBR");
};

} // namespace

TEST_F(ServerDocument, RenameNoticeSkipsTemporaryNames) {
    struct Case {
        const char* from;
        const char* to;
        bool notice;
    };
    // A name counts as temporary when it ends in .$$$, and one such name on either side of the
    // rename suppresses the notice. The same characters in a folder, as in dir.$$$/a, do not.
    const Case cases[] = {
        {"a.GBR", "a.$$$", false},
        {"a.$$$", "b.GBR", false},
        {"a.GBR", "b.GBR", true},
        {"dir.$$$/a", "b.GBR", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        Document->SetFileName(c.from);
        // Setting the starting name may itself send a notice, so the list is cleared before the
        // rename under test.
        Client->Broadcast.clear();
        const char* previous = Document->SetFileName(c.to);
        // The returned pointer must still read as the old name after the change, so the old text
        // has to outlive the assignment.
        EXPECT_STREQ(previous, c.from);
        EXPECT_STREQ(Document->GetFileName(), c.to);
        ASSERT_EQ(Client->Broadcast.size(), c.notice ? 1u : 0u);
        if (!c.notice) continue;
        auto notice = Client->Broadcast[0].Query<IDocumentNotification>();
        ASSERT_TRUE(notice);
        EXPECT_EQ(notice->GetCode(), 4);
        // The notice carries the old name; a receiver gets the new one from the document it holds.
        EXPECT_STREQ(notice->GetFileName(), c.from);
        win::TInterfacePtr<IServerDocument> renamed;
        notice->GetDocument(renamed.OutParam());
        EXPECT_EQ(renamed.get(), Document->AsDocument());
    }
    Client->Broadcast.clear();
    SetClient(nullptr);
    Document->SetFileName("c.GBR");
    EXPECT_TRUE(Client->Broadcast.empty());
}

TEST_F(ServerDocument, ModifiedChangesOnlyWithItsTruth) {
    struct Case {
        win::BOOL before, set, after;
    };
    // True may be stored as 1 or -1. A flag that is already true keeps its stored value when
    // another true one is set, so -1 then 1 stays -1; a change between true and false stores the
    // new value, as from 0 to 1.
    const Case cases[] = {{-1, 1, -1}, {-1, 0, 0}, {0, 1, 1}, {1, -1, 1}, {0, 0, 0}};
    for (const Case& c : cases) {
        // Passing through False makes sure the before value is really stored; a true value left by
        // the previous case would otherwise stay.
        Document->SetModified(win::False);
        Document->SetModified(c.before);
        Document->SetModified(c.set);
        EXPECT_EQ(Document->GetModified(), c.after) << c.before << " then " << c.set;
    }
}

TEST_F(ServerDocument, ViewsAreFoundByNameAndNotifiedInOrder) {
    ASSERT_EQ(Document->GetViewCount(), 2);
    win::TInterfacePtr<IServerDocumentView> view;
    // Views are found without regard to case. An unknown name, or index 2 with two views, leaves
    // the pointer empty.
    Document->FindView("plotwisepanel", view.OutParam());
    ASSERT_TRUE(view);
    EXPECT_STREQ(view->GetViewName(), "PlotwisePanel");
    Document->FindView("Nothing", view.OutParam());
    EXPECT_FALSE(view);
    Document->GetView(0, view.OutParam());
    EXPECT_STREQ(view->GetViewName(), "PlotwiseEditor");
    Document->GetView(2, view.OutParam());
    EXPECT_FALSE(view);

    Received.clear();
    // This code is 0, a real answer that differs from the -1 recorded for a missing interface.
    auto notice = win::CreateInterfaced<TViewNotification_NoParameter>(kViewNotificationGoTransparent);
    Document->NotifyViews(notice->AsNotification());
    EXPECT_EQ(Received, (std::vector<std::string>{"PlotwiseEditor 0", "PlotwisePanel 0"}));
}

TEST_F(ServerDocument, KeepsTagsKindAndModule) {
    EXPECT_EQ(Document->GetTag1(), 0);
    Document->SetTag1(5);
    Document->SetTag2(-7);
    EXPECT_EQ(Document->GetTag1(), 5);
    EXPECT_EQ(Document->GetTag2(), -7);
    EXPECT_STREQ(Document->GetKind(), "PLOTWISE");
    // TTwoViewDocument overrides nothing but CreateViews, so these two answers are the base
    // class's defaults.
    EXPECT_EQ(Document->GetDocumentFlag(), win::True);
    EXPECT_EQ(Document->DoFileLoad(), win::False);
    win::TInterfacePtr<IServerModule> module;
    Document->GetServerModule(module.OutParam());
    // Both sides are compared as IServerModule pointers, since an object's address may differ from
    // one of its interfaces to another.
    EXPECT_EQ(module.get(), static_cast<IServerModule*>(Module.get()));
}
