// Parameter strings from arbitrary bytes: parse, get, set and build into small buffers, each
// buffer allocated at its exact size so that a write past it is caught.
#include "platform/win/Buffer.h"
#include "sdk/ParameterList.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace {

// Input: one byte of buffer size, then the string, the name and the value separated by 0x01.
struct TFuzzInput {
    size_t Size = 0;
    std::string Text, Name, Value;
};

TFuzzInput Split(const uint8_t* data, size_t size) {
    TFuzzInput in;
    if (size == 0) return in;
    in.Size = data[0];
    std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    std::string* parts[] = {&in.Text, &in.Name, &in.Value};
    for (std::string* part : parts) {
        size_t cut = rest.find('\x01');
        part->assign(rest.substr(0, cut));
        rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
    }
    return in;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TFuzzInput in = Split(data, size);

    std::string value;
    host::GetState_Parameter(in.Text.c_str(), in.Name.c_str(), value);
    if (value.size() > host::kParameterTextLimit) __builtin_trap();

    auto read = std::make_unique<char[]>(in.Size + 1);
    host::GetState_ParameterAsPChar(in.Text.c_str(), in.Name.c_str(), read.get(), in.Size);

    // The string lives in a buffer of exactly its size (not necessarily terminated).
    auto buffer = std::make_unique<char[]>(in.Size);
    std::memcpy(buffer.get(), in.Text.data(), std::min(in.Size, in.Text.size()));
    if (in.Size > in.Text.size()) buffer[in.Text.size()] = '\0';
    host::SetState_Parameter(buffer.get(), in.Size, in.Name.c_str(), in.Value.c_str());
    if (in.Size > 0 && std::memchr(buffer.get(), '\0', in.Size) == nullptr) __builtin_trap();

    host::TParameterList list;
    host::ParseParameters(list, in.Text);
    auto built = std::make_unique<char[]>(in.Size);
    if (host::BuildParameters(list, built.get(), in.Size)) {
        // A complete rewrite reads back as the same entries.
        host::TParameterList back;
        host::ParseParameters(back, win::BufferText(built.get(), in.Size));
        if (back.Items.size() != list.Items.size()) __builtin_trap();
    }
    return 0;
}
