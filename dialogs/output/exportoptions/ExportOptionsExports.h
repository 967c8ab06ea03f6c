#pragma once
// The option dialogs the engine shows before an export (Gerber, output files, centroids, the
// film wizard, DXF/DWG, bitmap, netlist) or an HPGL import, as it calls them. Each returns 1 when OK stored
// its settings, else 0 with nothing changed.
#include "platform/win/Export.h"

#include <cstdint>

// Mode 0 edits the full Gerber export options, else only the advanced ones.
MODULE_EXPORT int32_t QUILLON_RunGerberExportDialog(uint8_t Mode, int32_t GerberType);
// The files the output of Kind is about to write for the document with that handle.
MODULE_EXPORT int32_t QUILLON_RunWriteTempFilesDialog(int32_t Document, uint8_t Kind);
MODULE_EXPORT int32_t QUILLON_RunExportCentroidDialog();
// The film wizard over the image's size: the negative and mirror flags (501 entries, by layer
// number) are read and written back on OK with the film's size and the images across and down.
MODULE_EXPORT int32_t QUILLON_RunFilmWizardDialog(double* ImageWidth, double* ImageHeight, int32_t* Negative,
                                                  int32_t* Mirror, int32_t* FilmWidth, int32_t* FilmHeight,
                                                  int32_t* ArrayX, int32_t* ArrayY);
MODULE_EXPORT int32_t QUILLON_RunFilmWizNegMirrDialog(int32_t* Negative, int32_t* Mirror);

// LayerFlags (501 entries, by layer number) and DCodeFilter (9993 entries, by D-code - 10) are
// written back on OK only; the layer flags are not read.
MODULE_EXPORT int32_t QUILLON_RunDXFExportDialog(int32_t* LayerFlags, int32_t* DCodeFilter);
// The picture's size in mils, for the pixel size shown.
MODULE_EXPORT int32_t QUILLON_RunExportBitmapDialog(int32_t WidthMils, int32_t HeightMils);
MODULE_EXPORT int32_t QUILLON_RunExportNetListDialog();
MODULE_EXPORT int32_t QUILLON_RunHpglImportDialog();
