#pragma once
// The functions the host executable exports by name, as C function types: the host declares
// its exports with them and the plug-in's binding looks them up by the same names.
#include "sdk/ClientInterfaces.h"

namespace host {

// The host writes at most this many bytes, terminator included, into a path-function buffer.
inline constexpr int32_t kClientPathBufferSize = 4096;
// The attribute mask the system passes to VFSAPI_VFS_FindFirst: every kind of entry.
inline constexpr int32_t kVfsAnyFile = 63;

// What VFSAPI_VFS_FindFirst reports of the first match.
struct TVfsSearchRec {
    int32_t Time = 0;
    int64_t Size = 0;
    int32_t Attr = 0;
    char Name[win::MAX_PATH] = {};
    int32_t FindHandle = 0;
};

extern "C" {
using TClientAPI_GetClientInterface = void (*)(IClient** client);
// Non-zero when the file exists.
using TClientAPI_ExistSpecific = uint8_t (*)(const char* fileName);
// Each writes its answer into a buffer of kClientPathBufferSize bytes: the folder ending in a
// path separator, the name without extension, the extension with its point.
using TClientAPI_ExtractFileDirFromPath = void (*)(const char* path, char* buffer);
using TClientAPI_ExtractFileNameFromPath = void (*)(const char* path, char* buffer);
using TClientAPI_ExtractFileExtFromPath = void (*)(const char* path, char* buffer);
// 0 when an entry matches the path.
using TVFSAPI_VFS_FindFirst = int32_t (*)(const char* path, int32_t attributeMask, TVfsSearchRec* record);
}

} // namespace host
