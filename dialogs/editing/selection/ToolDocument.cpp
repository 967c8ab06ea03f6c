/*
 * Reads the handle and units code that the editing-tool dialogs work with, and converts their
 * typed lengths to inches.
 */
#include "dialogs/editing/selection/ToolDocument.h"

#include "binding/CAMApi.h"
#include "camdata/TransferDirection.h"
#include "camdata/Units.h"

namespace dialogs {

TToolDocument CurrentToolDocument() {
    TToolDocument document;
    CAMApi::CAMAPI_GetCurrentDocHandle(document.Handle);
    int32_t aperture = 0;
    // The query fills two fields; only the units code is kept.
    CAMApi::CAMAPI_QueryDocumentData_IntFields(kEngineFills, document.Handle, &document.UnitsCode, &aperture);
    return document;
}

double ToInches(double Length, bool Metric) {
    return Metric ? Length / kMillimetresPerInch : Length;
}

} // namespace dialogs
