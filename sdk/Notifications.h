#pragma once
// The notifications that travel between the platform, documents and views. They are
// reference counted: build them with win::CreateInterfaced.
#include "platform/win/InterfacedObject.h"
#include "sdk/ServerInterfaces.h"

#include <string>

namespace host {

class TNotificationWithCode : public win::TImplementing<win::TInterfacedObject, INotification> {
public:
    explicit TNotificationWithCode(int32_t code) : Code(code) {}
    // Derived notifications reach INotification along several bases; this is the one to pass.
    INotification* AsNotification() { return this; }
    const int32_t Code;
};

class TViewNotification : public win::TImplementing<TNotificationWithCode, IViewNotification> {
public:
    using TImplementing::TImplementing;
    int32_t GetCode() override { return Code; }
};

// Code 0 makes the platform's panels transparent, code 1 ends that.
class TViewNotification_NoParameter
    : public win::TImplementing<TViewNotification, IViewNotification_NoParameter> {
public:
    using TImplementing::TImplementing;
    int32_t GetCode() override { return Code; }
};

inline constexpr int32_t kViewNotificationGoTransparent = 0;
inline constexpr int32_t kViewNotificationStopTransparent = 1;
// The code of the notice a document sends when it is renamed.
inline constexpr int32_t kDocumentNotificationRenamed = 4;

class TDocumentNotification : public win::TImplementing<win::TInterfacedObject, IDocumentNotification> {
public:
    TDocumentNotification(int32_t code, IServerDocument* document, std::string fileName)
        : Code_(code), Document_(document), FileName_(std::move(fileName)) {}

    int32_t GetCode() override { return Code_; }
    void GetDocument(IServerDocument** document) override {
        *document = win::TInterfacePtr<IServerDocument>(Document_).Detach();
    }
    const char* GetFileName() override { return FileName_.c_str(); }

private:
    int32_t Code_;
    win::TInterfacePtr<IServerDocument> Document_;
    std::string FileName_;
};

} // namespace host
