#pragma once
// Behaviour of NC drill and mill output: the engine writes the file itself (ExcellonText.h)
// into the command's folder and file. MillExport works as DrillSave does, with the slots of
// the layers written as rout paths and the NC export dialog opened for milling.
//
// - A command that gives no number format (both digit counts 0, as from a menu) asks the user
//   first: DrillSave through the NC export dialog of the dialogs library, whose number format,
//   layer, flags and header the engine then takes from its transfer; DrillSaveEasy through
//   the short export dialog, whose layer and number format it reads from [DrillExport] of
//   the settings file. Cancel writes nothing.
// - Otherwise the arguments hold it all. DrillSave's header is the text of its header file
//   when one is named, else the engine's own; DrillSaveEasy always writes the engine's own.
// - Layer 0 writes every drill layer (DrillLayers); the NC export dialog's layer k is the k-th
//   layer in use.
// - Step-and-repeat blocks are written hole by hole; no M25 blocks and no report file are written.
// - A file that cannot be made (no file name, a layer or format that cannot be written, a
//   folder that cannot be written) is reported through the plug-in's error box with its
//   reason, and no file is left behind.
#include "platform/camvyro/BehaviourSupport.h"

namespace camvyro {

struct TDrillSaveBehaviour {
    void My_ID_DRILL_SAVE(int32_t window, char* folder, char* file, int32_t integerDigits,
                          int32_t decimalDigits, int32_t units, int32_t coordinateType,
                          int32_t zeroSuppression, uint8_t useStepRepeat, uint8_t writeReport,
                          char* headerFile, int32_t layer);
    void My_ID_MILL_EXPORT(int32_t window, char* folder, char* file, int32_t integerDigits,
                           int32_t decimalDigits, int32_t units, int32_t coordinateType,
                           int32_t zeroSuppression, uint8_t useStepRepeat, uint8_t unused, char* headerFile,
                           int32_t layer);
    void My_ID_DRILL_SAVE_EASY(int32_t window, char* folder, char* file, int32_t integerDigits,
                               int32_t decimalDigits, int32_t units, int32_t coordinateType,
                               int32_t zeroSuppression, int32_t drillLayer);
};

} // namespace camvyro
