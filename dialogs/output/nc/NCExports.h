#pragma once
// The NC tool, drill and mill dialogs as the engine calls them. Each answers 1 after OK and
// 0 otherwise, unless said.
#include "platform/win/Export.h"

#include <cstdint>

// The tool table of the engine document DocHandle; Kind goes to the tool transfer (the drill
// and mill dialogs pass 0 and 1).
MODULE_EXPORT int32_t QUILLON_RunToolTableDialog(int32_t DocHandle, uint8_t Kind);

// One tool of the document's table for the engine's tool-adding commands.
MODULE_EXPORT int32_t QUILLON_RunMillAddDialog(int32_t DocHandle);

// The number format and default tool size of an NC drill (low byte of IsDrill not 0) or
// mill/rout file about to be read.
MODULE_EXPORT int32_t QUILLON_RunDrillMillImportDialog(int32_t Document, int32_t IsDrill);

// The layer, number format, flags and NC header of an NC drill or mill/rout file about to be
// written; 1 after "Save...".
MODULE_EXPORT int32_t QUILLON_RunDrillMillExportDialog(int32_t Document, int32_t IsDrill);

// The short drill export: the layer and number format go to [DrillExport].
MODULE_EXPORT int32_t QUILLON_RunDrillEasyDialog();

// A drill text: on OK the height, the orientation (0 horizontal, 1 vertical) and the message
// (at most 255 characters and its zero; the buffer holds 256 bytes) are written back.
MODULE_EXPORT int32_t QUILLON_RunDrillTextDialog(double* Height, int32_t* Orientation, char* Message);

// The milling tool, target layer (0 same layer, -1 new layer, else the layer number) and the
// delete flag; written only on OK.
MODULE_EXPORT int32_t QUILLON_RunMillingDialog(int32_t* Tool, int32_t* Layer, int32_t* Delete);

// The outline rout tool, its radius and the plunge and retract extensions in millionths of an
// inch; written only on OK.
MODULE_EXPORT int32_t QUILLON_RunAutoRoutePCBDialog(int32_t* Tool, double* Radius, double* Plunge,
                                                    double* Retract);

// The route path window. Without a window every call does nothing; GetSide and GetTool then
// answer -1 (no side, no tool).
MODULE_EXPORT int32_t QUILLON_ToolPathCam_Create();
MODULE_EXPORT void QUILLON_ToolPathCam_Destroy();
MODULE_EXPORT int32_t QUILLON_ToolPathCam_IsCreated();
MODULE_EXPORT void QUILLON_ToolPathCam_SetMode(int32_t Mode);
MODULE_EXPORT void QUILLON_ToolPathCam_SetModify(int32_t Modify);
MODULE_EXPORT void QUILLON_ToolPathCam_SetSide(int32_t Side);
MODULE_EXPORT void QUILLON_ToolPathCam_SetTool(int32_t Tool);
MODULE_EXPORT void QUILLON_ToolPathCam_SetCompensation(const char* Text);
MODULE_EXPORT void QUILLON_ToolPathCam_ShowDialog();
MODULE_EXPORT int32_t QUILLON_ToolPathCam_GetSide();
MODULE_EXPORT int32_t QUILLON_ToolPathCam_GetTool();
// Buffer holds 256 bytes at least.
MODULE_EXPORT void QUILLON_ToolPathCam_GetCompensation(char* Buffer);

// The rout pad options in [RoutOptions].
MODULE_EXPORT int32_t QUILLON_RunToolPathOptionsDialog();
