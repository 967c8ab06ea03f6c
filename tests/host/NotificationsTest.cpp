/*
 * Checks that a notification answers the same code through the interfaces it offers and refuses
 * those it does not carry. The second test builds a reference-counted document stub and watches
 * its count, to show that a document notification holds the document while it lives and keeps its
 * own copy of the name.
 */
#include "sdk/Notifications.h"

#include <gtest/gtest.h>

using namespace host;

TEST(Notifications, AnswerTheirCodeThroughEveryInterface) {
    auto plain = win::CreateInterfaced<TViewNotification_NoParameter>(kViewNotificationStopTransparent);
    win::TInterfacePtr<INotification> notification(plain->AsNotification());
    auto view = notification.Query<IViewNotification>();
    auto noParameter = notification.Query<IViewNotification_NoParameter>();
    ASSERT_TRUE(view);
    ASSERT_TRUE(noParameter);
    EXPECT_EQ(view->GetCode(), 1);
    EXPECT_EQ(noParameter->GetCode(), 1);
    EXPECT_FALSE(notification.Query<IDocumentNotification>());

    auto withCode = win::CreateInterfaced<TViewNotification>(3);
    EXPECT_EQ(
        win::TInterfacePtr<INotification>(withCode->AsNotification()).Query<IViewNotification>()->GetCode(),
        3);
    // A notification made with a code lacks the no-parameter interface, so a receiver can tell the
    // two kinds apart by querying.
    EXPECT_FALSE(
        win::TInterfacePtr<INotification>(withCode->AsNotification()).Query<IViewNotification_NoParameter>());
}

TEST(Notifications, DocumentNotificationHoldsItsDocumentAndName) {
    // Any reference-counted object stands in for the document here.
    class TDocument : public win::TImplementing<win::TInterfacedObject, IServerDocument> {
    public:
        void AddView(IServerDocumentView*) override {}
        void SetModified(win::BOOL) override {}
        void SetTag1(int32_t) override {}
        void SetTag2(int32_t) override {}
        void ReceiveEvent() override {}
        win::BOOL DoFileLoad() override { return 0; }
        win::BOOL DoFileSave(int32_t) override { return 0; }
        win::BOOL GetDocumentFlag() override { return 0; }
        int32_t GetViewCount() override { return 0; }
        const char* GetFileName() override { return ""; }
        const char* SetFileName(const char*) override { return ""; }
        const char* GetKind() override { return ""; }
        win::BOOL GetModified() override { return 0; }
        int32_t GetTag1() override { return 0; }
        int32_t GetTag2() override { return 0; }
        void GetServerModule(IServerModule** m) override { *m = nullptr; }
        void GetView(int32_t, IServerDocumentView** v) override { *v = nullptr; }
        void FindView(const char*, IServerDocumentView** v) override { *v = nullptr; }
        void NotifyViews(INotification*) override {}
    };
    auto document = win::CreateInterfaced<TDocument>();
    win::TInterfacePtr<IDocumentNotification> notice;
    {
        // The name dies with this inner block, so the GetFileName check below would read a
        // destroyed string unless the notification had copied the text.
        std::string name = "old.gbr";
        notice =
            win::CreateInterfaced<TDocumentNotification>(kDocumentNotificationRenamed, document.get(), name);
    }
    // One reference is the local pointer's, the other the notification's.
    EXPECT_EQ(document->RefCount(), 2);
    EXPECT_EQ(notice->GetCode(), 4);
    EXPECT_STREQ(notice->GetFileName(), "old.gbr");
    win::TInterfacePtr<IServerDocument> held;
    notice->GetDocument(held.OutParam());
    EXPECT_EQ(held.get(), static_cast<IServerDocument*>(document.get()));
    // GetDocument gave out a reference of its own, so both pointers must be released before the
    // count can fall to 1.
    held.Reset();
    notice.Reset();
    EXPECT_EQ(document->RefCount(), 1);
}
