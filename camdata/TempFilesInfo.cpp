/*
 * Gathers the header, folder and three name lists of one document and passes each transfer on to
 * them in turn. The same direction value drives both routes, engine and settings file, and a write
 * returns early, before the lists that are only read.
 */
#include "camdata/TempFilesInfo.h"

#include "binding/CAMApi.h"
#include "camdata/SettingsFile.h"
#include "platform/win/Buffer.h"

namespace dialogs {
namespace {

// Only a starting bound: the first read, from the engine or the settings file, replaces it.
constexpr int32_t kListUpperBound = 10;
constexpr const char* kSection = "ExportCentroid";
constexpr const char* kHeaderKey = "Header";
constexpr const char* kFolderKey = "Folder";

// N comes from the array itself, so the size passed on cannot disagree with the buffer.
template <size_t N> void Assign(std::array<char, N>& text, std::string_view value) {
    win::CopyToBuffer(text.data(), N, value);
}
template <size_t N> std::string_view View(const std::array<char, N>& text) {
    return win::BufferText(text.data(), N);
}

} // namespace

TTempFilesInfo::TTempFilesInfo(int32_t Document)
    : Document(Document), OutputNames(kListUpperBound, Document, kOutputFileNames),
      OriginalNames(kListUpperBound, Document, kOriginalFileNames),
      LayerTypes(kListUpperBound, Document, kLayerTypes) {}

void TTempFilesInfo::Transfer(int32_t Direction) {
    CAMApi::CAMAPI_QueryHeaderFolderNames(Direction, Document, Header.data(), Folder.data());
    // Both buffers are ended here because View and later readers take them as texts.
    Header.back() = Folder.back() = '\0';
    OutputNames.Transfer(Direction);
    if (Direction != kEngineFills) return;
    OriginalNames.Transfer(Direction);
    LayerTypes.Transfer(Direction);
}

void TTempFilesInfo::TransferIni(int32_t Direction) {
    if (Direction == kEngineFills) {
        Assign(Header, SettingsFile().ReadString(kSection, kHeaderKey, ""));
        Assign(Folder, SettingsFile().ReadString(kSection, kFolderKey, ""));
    } else {
        SettingsFile().WriteString(kSection, kFolderKey, View(Folder));
    }
    OutputNames.TransferIni(Direction);
    if (Direction != kEngineFills) return;
    OriginalNames.TransferIni(Direction);
    LayerTypes.TransferIni(Direction);
}

// Changes the buffer alone; the engine or the settings file gets the folder with the next writing
// transfer.
void TTempFilesInfo::SetFolder(std::string_view Text) {
    Assign(Folder, Text);
}

} // namespace dialogs
