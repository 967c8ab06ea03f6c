#pragma once
// The aperture dialogs as the engine calls them.
#include "platform/win/Export.h"

#include <cstdint>

// The aperture table editor on the engine's current document; 1 after OK (the changed rows
// are written), else 0. RecordMacro records one macro step per aperture written.
MODULE_EXPORT int32_t QUILLON_RunAperturesDialog(uint8_t ImportMode, uint8_t RecordMacro);

// Asks for an aperture list file and the wizard format to read it with. After OK: 1, with both
// names copied into the caller's 256-byte buffers; otherwise 0 and the buffers untouched.
MODULE_EXPORT int32_t QUILLON_RunApertureOpenDialog(char* FormatName, char* FileName);

// Tells the user that undefined apertures were found, in the engine's words (at most 255
// characters of Text); 1 when closed with OK, else 0.
MODULE_EXPORT int32_t QUILLON_RunUndefAptsDialog(const char* Text);

// The aperture wizard: its work is the rule files it saves. It is left with Close, so the
// answer is 0.
MODULE_EXPORT int32_t QUILLON_RunApertureWizardDialog();
