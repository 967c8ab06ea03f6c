#pragma once
// The current document's units code and current aperture, as the engine keeps them.
#include "camdata/TransferDirection.h"

#include <cstdint>

namespace dialogs {

// Units codes of a document.
enum TUnitsCode : int32_t {
    kUnitsInch = 0,
    kUnitsMillimetre = 1,
    kUnitsCentimetre = 2,
    kUnitsMils = 3,
    kUnitsMicrons = 4,
    kUnitsMicroinch = 5,
};

class TGlobalDocumentData {
public:
    // Exchanged with the engine's current document of the moment; writing makes
    // CurrentAperture the current one.
    void Transfer(int32_t Direction);

    int32_t UnitsCode = kUnitsInch;
    int32_t CurrentAperture = 0; // D-code - 10
};

} // namespace dialogs
