#pragma once
// The host's own documents of kind "TEXT": a file's text held in memory. Loading reads the
// whole file, up to kTextDocumentLimit bytes (a larger one is refused: it is no text a person
// reads); saving writes the text back; the document belongs to no server module.
#include "platform/win/InterfacedObject.h"
#include "sdk/ServerInterfaces.h"

#include <string>
#include <string_view>
#include <vector>

namespace vyro {

inline constexpr const char* kTextDocumentKind = "TEXT";
inline constexpr size_t kTextDocumentLimit = size_t(64) << 20;

class TTextDocument : public win::TImplementing<win::TInterfacedObject, host::IServerDocument> {
public:
    explicit TTextDocument(std::string_view fileName);

    const std::string& Text() const { return Text_; }
    // DoFileLoad, with the reason when it fails.
    bool Load(std::string& why);

    void AddView(host::IServerDocumentView* view) override;
    void SetModified(win::BOOL value) override { Modified_ = value ? win::True : win::False; }
    void SetTag1(int32_t value) override { Tag1_ = value; }
    void SetTag2(int32_t value) override { Tag2_ = value; }
    void ReceiveEvent() override {}
    win::BOOL DoFileLoad() override;
    win::BOOL DoFileSave(int32_t mode) override;
    win::BOOL GetDocumentFlag() override { return win::False; }
    int32_t GetViewCount() override { return int32_t(Views_.size()); }
    const char* GetFileName() override { return FileName_.c_str(); }
    const char* SetFileName(const char* newName) override;
    const char* GetKind() override { return kTextDocumentKind; }
    win::BOOL GetModified() override { return Modified_; }
    int32_t GetTag1() override { return Tag1_; }
    int32_t GetTag2() override { return Tag2_; }
    void GetServerModule(host::IServerModule** module) override;
    void GetView(int32_t index, host::IServerDocumentView** view) override;
    void FindView(const char* viewName, host::IServerDocumentView** view) override;
    void NotifyViews(host::INotification* notification) override;

private:
    std::string FileName_;
    std::string PreviousFileName_;
    std::string Text_;
    win::BOOL Modified_ = win::False;
    int32_t Tag1_ = 0;
    int32_t Tag2_ = 0;
    std::vector<win::TInterfacePtr<host::IServerDocumentView>> Views_;
};

} // namespace vyro
