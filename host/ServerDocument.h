#pragma once
// The base of a server's documents: kind, file name, modified flag, two tags the platform
// keeps, and the views the document owns (holding a reference on each). Build with
// win::CreateInterfaced: CreateViews runs once the document is complete.
#include "platform/win/InterfacedObject.h"
#include "sdk/ServerInterfaces.h"

#include <string>
#include <vector>

namespace host {

// What a document tells each view it owns when it goes, so that a view the platform still
// holds answers as a view without a document instead of reaching a freed one.
class TOwnerDocumentLink {
public:
    virtual void OwnerDocumentDestroyed(IServerDocument* document) = 0;

protected:
    ~TOwnerDocumentLink() = default;
};

class TServerDocument : public win::TImplementing<win::TInterfacedObject, IServerDocument> {
public:
    TServerDocument(IServerModule* serverModule, std::string kind, std::string fileName);
    ~TServerDocument() override;
    void AfterConstruction() override;

    // The IServerDocument this object answers as (the one views and notices carry).
    IServerDocument* AsDocument() { return this; }

    void AddView(IServerDocumentView* view) override;
    void SetModified(win::BOOL value) override;
    void SetTag1(int32_t value) override { Tag1_ = value; }
    void SetTag2(int32_t value) override { Tag2_ = value; }
    void ReceiveEvent() override {}
    win::BOOL DoFileLoad() override { return win::False; }
    win::BOOL DoFileSave(int32_t) override { return win::False; }
    win::BOOL GetDocumentFlag() override { return win::True; }
    int32_t GetViewCount() override { return static_cast<int32_t>(Views_.size()); }
    const char* GetFileName() override { return FileName_.c_str(); }
    // Sends the rename notice (code 4, the previous name) to the client's listeners, unless
    // either name has the extension ".$$$".
    const char* SetFileName(const char* newName) override;
    const char* GetKind() override { return Kind_.c_str(); }
    win::BOOL GetModified() override { return Modified_; }
    int32_t GetTag1() override { return Tag1_; }
    int32_t GetTag2() override { return Tag2_; }
    void GetServerModule(IServerModule** module) override;
    // Nil for an index outside the list.
    void GetView(int32_t index, IServerDocumentView** view) override;
    // The first view of that name without regard to ASCII case; nil when none.
    void FindView(const char* viewName, IServerDocumentView** view) override;
    void NotifyViews(INotification* notification) override;

protected:
    // Creates the document's views and adds them.
    virtual void CreateViews() = 0;

private:
    win::TInterfacePtr<IServerModule> ServerModule_;
    std::string Kind_;
    std::string FileName_;
    std::string PreviousFileName_;
    win::BOOL Modified_ = win::False;
    int32_t Tag1_ = 0;
    int32_t Tag2_ = 0;
    std::vector<win::TInterfacePtr<IServerDocumentView>> Views_;
};

} // namespace host
