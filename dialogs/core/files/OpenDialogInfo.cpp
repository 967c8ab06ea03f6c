/*
 * Copies the open-dialog request out of the engine and sends the chosen files back to it.
 */
#include "dialogs/core/files/OpenDialogInfo.h"

#include "binding/CAMApi.h"
#include "camdata/TransferDirection.h"
#include "platform/win/Buffer.h"
#include "platform/win/WinTypes.h"

namespace dialogs {

void TOpenDialogInfo::Transfer(int32_t Direction) {
    if (Direction == kEngineFills) {
        char filter[win::kTextBufferSize] = {}, title[win::kTextBufferSize] = {};
        // No file takes part in a fill, hence index 0 and a null name.
        CAMApi::CAMAPI_QueryOpenDialogFileInfo(kEngineFills, 0, Document, filter, title, &Flags, nullptr);
        Filter = std::string(win::BufferText(filter, sizeof filter));
        Title = std::string(win::BufferText(title, sizeof title));
        return;
    }
    // Three files make three calls with indexes 0, 1 and 2; an empty list makes none.
    for (size_t i = 0; i < Files.size(); ++i) {
        char name[win::MAX_PATH];
        win::CopyToBuffer(name, sizeof name, Files[i]);
        CAMApi::CAMAPI_QueryOpenDialogFileInfo(kEngineWrites, int32_t(i), Document, nullptr, nullptr, &Flags,
                                               name);
    }
}

} // namespace dialogs
