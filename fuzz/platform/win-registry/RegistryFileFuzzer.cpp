// Any bytes as the registry file: the tree the parser keeps is written back to a text that
// parses, undamaged, to the same tree.
#include "platform/win/RegistryTree.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const win::RegistryFile file =
        win::ParseRegistry(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!file.Root) return 0;
    const std::string written = win::SerializeRegistry(*file.Root);
    const win::RegistryFile again = win::ParseRegistry(written);
    if (!again.Root || again.Damaged || win::SerializeRegistry(*again.Root) != written) {
        std::fprintf(stderr, "rule broken: a written registry reads back the same\n");
        std::abort();
    }
    return 0;
}
