/*
 * Passes the drill and mill options between a caller's variables and the document, which holds one
 * set for import, one for export and one selected tool. The caller's mode goes unchanged to the
 * exchange of each field, so one entry serves both directions and a call carries all its fields
 * the same way. An unknown document is answered with 0 before any field is touched.
 */
#include "platform/camvyro/NCBehaviour.h"

namespace camvyro {

int32_t TNCBehaviour::CAMAPI_QueryDrillMillImportInfo(int32_t mode, int32_t handle, int32_t* lead,
                                                      int32_t* trail, int32_t* units, int32_t* zero,
                                                      int32_t* type, double* toolSize) {
    TEngineDocument* document = DocumentOf(handle);
    if (!document) return 0;
    // A reference, not a copy: what the caller writes has to land in the document.
    TNCImportOptions& o = document->NCImport;
    Exchange(mode, lead, o.Lead);
    Exchange(mode, trail, o.Trail);
    Exchange(mode, units, o.Units);
    Exchange(mode, zero, o.Zero);
    Exchange(mode, type, o.Type);
    Exchange(mode, toolSize, o.ToolSize);
    return 1;
}

int32_t TNCBehaviour::CAMAPI_Query_DrillMillToolNumber(int32_t mode, int32_t handle, int32_t* tool) {
    TEngineDocument* document = DocumentOf(handle);
    if (!document) return 0;
    Exchange(mode, tool, document->SelectedTool);
    return 1;
}

int32_t TNCBehaviour::CAMAPI_QueryDrillMillExportInfo(int32_t mode, int32_t handle, int32_t* lead,
                                                      int32_t* trail, int32_t* units, int32_t* zero,
                                                      int32_t* type, int32_t* layer, uint8_t* step,
                                                      uint8_t* report, char* header) {
    TEngineDocument* document = DocumentOf(handle);
    if (!document) return 0;
    TNCExportOptions& o = document->NCExport;
    Exchange(mode, lead, o.Lead);
    Exchange(mode, trail, o.Trail);
    Exchange(mode, units, o.Units);
    Exchange(mode, zero, o.Zero);
    Exchange(mode, type, o.Type);
    Exchange(mode, layer, o.Layer);
    Exchange(mode, step, o.Step);
    Exchange(mode, report, o.Report);
    // The one text among the options, and so the one exchange that is given a buffer size.
    ExchangeText(mode, header, o.Header, kNCHeaderBufferSize);
    return 1;
}

} // namespace camvyro
