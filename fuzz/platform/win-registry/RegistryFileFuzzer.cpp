// Any bytes as the registry file: a tree the parser accepts is written back to a text that
// parses to the same tree.
#include "platform/win/RegistryTree.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::unique_ptr<win::RegistryKey> tree =
        win::ParseRegistry(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!tree) return 0;
    const std::string written = win::SerializeRegistry(*tree);
    const std::unique_ptr<win::RegistryKey> again = win::ParseRegistry(written);
    if (!again || win::SerializeRegistry(*again) != written) {
        std::fprintf(stderr, "rule broken: a written registry reads back the same\n");
        std::abort();
    }
    return 0;
}
