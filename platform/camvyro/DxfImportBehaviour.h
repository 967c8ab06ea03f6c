#pragma once
// Behaviour of a DXF import. A DXF or DWG file among the files of an import command is read
// for its tables (dxf/DxfTables.h), which CAMAPI_DxfReadTable then hands out, and the user is
// asked as the real engine asks, through the dialogs library loaded beside the engine:
//   1. the import wizard (QUILLON_RunDxfWizardDialog), unless "DXFIn" Wizard of the settings
//      file is 1;
//   2. the import dialog (QUILLON_RunOpenDxfDialog) when the wizard is hidden or answered with
//      the custom kind (4).
// Each answer is logged as a call of the export's name: its result, then what it handed back.
// The drawing's document is the current one while the dialogs run. A file that is refused (a
// DWG drawing among them) is reported through SERVERAPI_ShowError, and nothing is asked. The
// stand-in converts no geometry.
//
// CAMAPI_DxfReadTable: "LayerTable", "BlockTable" or "StyleTable" (DxfImportInterface.h) of the
// drawing read last; another name gives an empty text. A table longer than the buffer ends with
// the last whole entry that fits.
#include "platform/camvyro/BehaviourSupport.h"

namespace camvyro {

struct TDxfImportBehaviour {
    void CAMAPI_DxfReadTable(char* table, char* text);

    // Path: as the import command named it (resolved here). False when the file was refused.
    static bool ImportDxfFile(TEngineDocument& document, const std::string& path);
};

} // namespace camvyro
