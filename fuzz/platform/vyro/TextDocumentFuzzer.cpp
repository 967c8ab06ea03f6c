// Any bytes as a text document: it loads whole and as it is, or is refused with a reason.
#include "../../FuzzFolder.h"
#include "platform/vyro/TextDocument.h"
#include "platform/win/InterfacedObject.h"

#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string file = fuzz::WriteInput("notes.txt", data, size);
    auto document = win::CreateInterfaced<vyro::TTextDocument>(file);
    std::string why;
    const bool loaded = document->Load(why);
    if (loaded != (document->Text() == std::string(reinterpret_cast<const char*>(data), size)) ||
        loaded == !why.empty()) {
        std::fprintf(stderr, "rule broken: a text document loads as it is, or says why not\n");
        std::abort();
    }
    return 0;
}
