#pragma once
// The rows of the simple commands (SimpleCommands.def): the process, its engine entry point,
// whether it takes the focus and sets the modified flag, and its variant.
#include "binding/DllApi.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace plotwise {

enum class TSimpleVariant {
    Plain,
    NoEffect,
    AssignsDocument,
    PassesParameters,
    PassesFixedFile,
    WhenNetsComparable,
    WhenNetListExtractable,
    WhenNetsRenamable,
};

// An entry point takes the engine window handle alone, or the handle and a text.
struct TSimpleEntry {
    void (*Plain)(int32_t window) = nullptr;
    void (*WithText)(int32_t window, char* text) = nullptr;
};
constexpr TSimpleEntry SimpleEntry(void (*entry)(int32_t)) {
    return {entry, nullptr};
}
constexpr TSimpleEntry SimpleEntry(void (*entry)(int32_t, char*)) {
    return {nullptr, entry};
}
constexpr TSimpleEntry SimpleEntry(std::nullptr_t) {
    return {};
}

struct TSimpleCommand {
    const char* Process;
    TSimpleEntry Entry;
    bool TakesFocus;
    bool SetsModified;
    TSimpleVariant Variant;
};

enum class TSimpleId {
#define SIMPLE_COMMAND(process, entry, focus, modified, variant) process,
#include "server/SimpleCommands.def"
#undef SIMPLE_COMMAND
};

const TSimpleCommand& SimpleCommand(TSimpleId id);
inline constexpr size_t kSimpleCommandCount = static_cast<size_t>(TSimpleId::EmulateRButtonDown) + 1;

// The file FileImportSingleFile hands the engine: "sch.hp" in the Windows folder.
std::string SingleFileImportPath();

} // namespace plotwise
