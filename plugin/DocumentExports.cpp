// What the engine and the dialogs library call on a CAM document, named by its handle; a
// handle that names no live document is ignored.
#include "platform/win/Export.h"
#include "server/ErrorReport.h"
#include "server/PlotwiseDocument.h"

namespace plotwise {

namespace {
template <class F> void OnDocument(int32_t handle, F action) {
    try {
        if (TPlotwiseDocument* document = TPlotwiseDocument::FromHandle(handle)) action(*document);
    } catch (...) {
        ReportCaughtException();
    }
}
} // namespace

// Only the low byte of changed counts.
MODULE_EXPORT void SetState_DocumentHasChanged(int32_t document, int32_t changed) {
    OnDocument(document,
               [changed](TPlotwiseDocument& d) { d.SetModified(win::ToBool((changed & 0xFF) != 0)); });
}

MODULE_EXPORT void CAMGoTransparent(int32_t document) {
    OnDocument(document, [](TPlotwiseDocument& d) { d.SendGoTransparent(); });
}

MODULE_EXPORT void CAMStopTransparent(int32_t document) {
    OnDocument(document, [](TPlotwiseDocument& d) { d.SendStopTransparent(); });
}

} // namespace plotwise
