// The functions the host executable exports by name for its servers (ClientExports.list).
#include "platform/vyro/FilePathParts.h"
#include "platform/vyro/HandOut.h"
#include "platform/vyro/VyroHost.h"
#include "platform/win/Buffer.h"
#include "platform/win/Export.h"
#include "platform/win/FileSystem.h"
#include "platform/win/Paths.h"
#include "sdk/ClientFunctions.h"

#include <string>
#include <type_traits>

namespace {

// A string_view must not be made from a null pointer, so null is read as empty text.
std::string_view TextOf(const char* text) {
    return text ? std::string_view(text) : std::string_view();
}

// The exports receive no buffer length, so the shared constant is the limit given to the copy;
// callers must provide a buffer of that size.
void AnswerPath(char* buffer, const std::string& text) {
    win::CopyToBuffer(buffer, host::kClientPathBufferSize, text);
}

// What FindFirst reports: the entries of the folder matching the mask, folders only when
// the attributes ask for them.
constexpr int32_t kDirectoryAttribute = 16;
constexpr int32_t kArchiveAttribute = 32;
constexpr int32_t kNoFileFound = 2;

} // namespace

// The caller gets a reference of its own and must release it. Without a current host the result is
// set to null.
MODULE_EXPORT void ClientAPI_GetClientInterface(host::IClient** client) {
    vyro::TVyroHost* host = vyro::TVyroHost::Current();
    vyro::HandOut(host ? host->Client() : nullptr, client);
}

// A null name answers 0, the same as a file that does not exist.
MODULE_EXPORT uint8_t ClientAPI_ExistSpecific(const char* fileName) {
    return fileName && win::FileExists(fileName) ? 1 : 0;
}

MODULE_EXPORT void ClientAPI_ExtractFileDirFromPath(const char* path, char* buffer) {
    AnswerPath(buffer, vyro::FileDirOf(TextOf(path)));
}

MODULE_EXPORT void ClientAPI_ExtractFileNameFromPath(const char* path, char* buffer) {
    AnswerPath(buffer, vyro::FileBaseNameOf(TextOf(path)));
}

// The three path exports split one path without overlap: "C:/data/a.b.txt" gives the folder
// "C:/data/", the name "a.b" and the extension ".txt".
MODULE_EXPORT void ClientAPI_ExtractFileExtFromPath(const char* path, char* buffer) {
    AnswerPath(buffer, vyro::FileExtOf(TextOf(path)));
}

// Answers only the first fitting entry and returns 0 for success, 2 for none. With a mask of 0 a
// folder that comes first is passed over and the next plain file is reported. The record may be
// null when the caller only wants to know whether something matches.
MODULE_EXPORT int32_t VFSAPI_VFS_FindFirst(const char* path, int32_t attributeMask,
                                           host::TVfsSearchRec* record) {
    if (path == nullptr) return kNoFileFound;
    for (const win::FindEntry& entry : win::FindFiles(path)) {
        if (entry.IsDirectory && (attributeMask & kDirectoryAttribute) == 0) continue;
        if (record) {
            *record = host::TVfsSearchRec{};
            record->Size = int64_t(entry.Size);
            // The attributes are reduced to one of two values, 16 for a folder and 32 for
            // everything else.
            record->Attr = entry.IsDirectory ? kDirectoryAttribute : kArchiveAttribute;
            win::CopyToBuffer(record->Name, sizeof(record->Name), entry.Name);
        }
        return 0;
    }
    return kNoFileFound;
}

// The exports keep the types the servers look them up with.
static_assert(std::is_same_v<decltype(&ClientAPI_GetClientInterface), host::TClientAPI_GetClientInterface>);
static_assert(std::is_same_v<decltype(&ClientAPI_ExistSpecific), host::TClientAPI_ExistSpecific>);
static_assert(
    std::is_same_v<decltype(&ClientAPI_ExtractFileDirFromPath), host::TClientAPI_ExtractFileDirFromPath>);
static_assert(
    std::is_same_v<decltype(&ClientAPI_ExtractFileNameFromPath), host::TClientAPI_ExtractFileNameFromPath>);
static_assert(
    std::is_same_v<decltype(&ClientAPI_ExtractFileExtFromPath), host::TClientAPI_ExtractFileExtFromPath>);
static_assert(std::is_same_v<decltype(&VFSAPI_VFS_FindFirst), host::TVFSAPI_VFS_FindFirst>);
