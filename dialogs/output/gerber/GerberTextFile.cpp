#include "dialogs/output/gerber/GerberTextFile.h"

#include "platform/win/Paths.h"

namespace dialogs {

bool TGerberTextFile::Create(std::string_view FileName) {
    Close();
    file = std::fopen(win::ResolvePath(FileName).c_str(), "wb");
    return file != nullptr;
}

void TGerberTextFile::Flush() {
    if (file && !pending.empty()) std::fwrite(pending.data(), 1, pending.size(), file);
    pending.clear();
}

void TGerberTextFile::Close() {
    Flush();
    if (file) std::fclose(file);
    file = nullptr;
}

} // namespace dialogs
