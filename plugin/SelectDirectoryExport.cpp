// The folder the engine asks the user for, through the class library's folder dialog.
#include "platform/ui/SelectDirectory.h"
#include "platform/win/Buffer.h"
#include "platform/win/Export.h"
#include "server/ErrorReport.h"

#include <string>

namespace plotwise {

namespace {
// The engine's buffer for the folder.
constexpr size_t kFolderBufferSize = 256;
} // namespace

// 1 with the chosen folder in buffer; 0, the buffer untouched, when the user cancels.
MODULE_EXPORT int32_t SERVERAPI_SelectDirectory(char* buffer) {
    try {
        std::string folder;
        if (!ui::SelectDirectory(folder)) return 0;
        win::CopyToBuffer(buffer, kFolderBufferSize, folder);
        return 1;
    } catch (...) {
        ReportCaughtException();
        return 0;
    }
}

} // namespace plotwise
