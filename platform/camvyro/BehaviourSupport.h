#pragma once
// What the behaviours of the engine's entries share: the engine, the document a handle names
// (or the current one), the current document for a while, the error box, bounded text copies.
#include "platform/camvyro/Engine.h"
#include "platform/win/Buffer.h"
#include "platform/win/WinTypes.h"

#include <string>
#include <string_view>

namespace camvyro {

inline TEngine& Engine() {
    return TEngine::Instance();
}
inline TEngineDocument* DocumentOf(int32_t handle) {
    return Engine().Document(handle);
}
inline TEngineDocument* Current() {
    return Engine().CurrentDocument();
}

// Makes a document the current one for as long as it lives: the dialogs library and its
// writer work on the current document.
class TCurrentDocument {
public:
    explicit TCurrentDocument(int32_t document) : Previous(Engine().CurrentDocumentHandle) {
        Engine().CurrentDocumentHandle = document;
    }
    ~TCurrentDocument() { Engine().CurrentDocumentHandle = Previous; }
    TCurrentDocument(const TCurrentDocument&) = delete;
    TCurrentDocument& operator=(const TCurrentDocument&) = delete;

private:
    int32_t Previous;
};

// What the engine cannot do it tells the user in the plug-in's error box.
inline void ShowEngineError(const std::string& text) {
    if (Engine().Plugin.SERVERAPI_ShowError)
        Engine().Plugin.SERVERAPI_ShowError(TPluginCallbacks::Text(text));
}

// Mode 1 asks the engine to fill the caller's values, mode 0 hands them to the engine.
inline constexpr int32_t kRead = 1;
inline constexpr int32_t kWrite = 0;

// Every text the engine writes goes through here: bounded by the system's buffer size.
inline void WriteText(char* buffer, std::string_view text, size_t size = win::kTextBufferSize) {
    win::CopyToBuffer(buffer, size, text);
}
inline std::string ReadText(const char* buffer, size_t size = win::kTextBufferSize) {
    return std::string(win::BufferText(buffer, size));
}

// Reads or writes one value through a caller's address, by mode; a null address is skipped.
template <class Field, class Value> void Exchange(int32_t mode, Field* address, Value& value) {
    if (!address) return;
    if (mode == kRead)
        *address = static_cast<Field>(value);
    else
        value = static_cast<Value>(*address);
}
[[gnu::always_inline]] inline void ExchangeText(int32_t mode, char* buffer, std::string& value,
                                                size_t size = win::kTextBufferSize) {
    if (!buffer) return;
    if (mode == kRead)
        WriteText(buffer, value, size);
    else
        value = ReadText(buffer, size);
}

} // namespace camvyro
