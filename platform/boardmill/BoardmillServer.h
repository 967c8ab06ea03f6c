#pragma once
// The editor as the platform's server "PCB": its module makes documents of kind "PCB", each
// with a board of the editor keyed by the document's file name. Loading reads the board file
// (BoardFile.h) into that board, saving writes it; a file that cannot be read leaves the board
// as it was and answers False. The board lives as long as its document. The documents have no
// views and the server has no commands.
#include "platform/win/InterfacedObject.h"
#include "sdk/ServerInterfaces.h"

#include <string>
#include <string_view>
#include <vector>

namespace boardmill {

inline constexpr const char* kDocumentKind = "PCB";

class TBoardmillModule;

class TBoardDocument : public win::TImplementing<win::TInterfacedObject, host::IServerDocument> {
public:
    TBoardDocument(TBoardmillModule& module, std::string_view fileName);
    ~TBoardDocument() override;

    int32_t BoardHandle() const { return Board_; }

    void AddView(host::IServerDocumentView*) override {}
    void SetModified(win::BOOL value) override { Modified_ = value ? win::True : win::False; }
    void SetTag1(int32_t value) override { Tag1_ = value; }
    void SetTag2(int32_t value) override { Tag2_ = value; }
    void ReceiveEvent() override {}
    win::BOOL DoFileLoad() override;
    win::BOOL DoFileSave(int32_t mode) override;
    win::BOOL GetDocumentFlag() override { return win::False; }
    int32_t GetViewCount() override { return 0; }
    const char* GetFileName() override { return FileName_.c_str(); }
    const char* SetFileName(const char* newName) override;
    const char* GetKind() override { return kDocumentKind; }
    win::BOOL GetModified() override { return Modified_; }
    int32_t GetTag1() override { return Tag1_; }
    int32_t GetTag2() override { return Tag2_; }
    void GetServerModule(host::IServerModule** module) override;
    void GetView(int32_t, host::IServerDocumentView** view) override;
    void FindView(const char*, host::IServerDocumentView** view) override;
    void NotifyViews(host::INotification*) override {}

private:
    TBoardmillModule& Module_;
    std::string FileName_;
    std::string PreviousFileName_;
    int32_t Board_ = 0;
    win::BOOL Modified_ = win::False;
    int32_t Tag1_ = 0;
    int32_t Tag2_ = 0;
};

class TBoardmillModule : public win::TImplementing<win::TInterfacedObject, host::IServerModule> {
public:
    explicit TBoardmillModule(host::IClient* client) : Client_(client) {}

    void ApplicationIdle() override {}
    void ReceiveNotification(host::INotification*) override {}
    void CreateDocument(const char* kind, const char* fileName, host::IServerDocument** document) override;
    void DestroyDocument(host::IServerDocument* document) override;
    void GetClient(host::IClient** client) override;
    void GetCommandLauncher(host::ICommandLauncher** launcher) override;
    int32_t GetDocumentCount() override { return int32_t(Documents_.size()); }
    void GetDocument(int32_t index, host::IServerDocument** document) override;
    win::HMODULE GetModuleHandle() override { return 0; }
    const char* GetModuleName() override { return kDocumentKind; }
    void GetProcessControl(host::IProcessControl** control) override;
    int32_t GetModuleViewCount() override { return 0; }
    void GetModuleView(int32_t, win::IUnknown** view) override;
    win::BOOL GetCapabilityFlag() override { return win::False; }

private:
    host::IClient* Client_; // the platform's, held without a reference as the platform owns it
    std::vector<win::TInterfacePtr<TBoardDocument>> Documents_;
};

} // namespace boardmill
