#pragma once
// The conversion options of one DXF layer and their text, five flags joined by commas, each
// 0 or 1: fill closed boundaries (FCB), outline width polylines (OWP), a third flag that the
// import dialog does not show (Pec), flash round donuts (FRD), flash rectangles as squares (FRS).
#include <cstdint>
#include <string>
#include <string_view>

namespace dialogs {

struct TDxfLayerOptions {
    bool FillClosed = false;  // FCB
    bool OutlinePoly = false; // OWP
    bool Pec = false;
    bool FlashRound = false;  // FRD
    bool FlashSquare = false; // FRS
};

// "FCB,OWP,0,FRD,FRS": the import dialog always writes the third flag 0.
std::string DxfLayerOptionsText(const TDxfLayerOptions& Options);

// A settings file's options line. From version 5 on it holds the five flags in order; before,
// three (FCB, OWP, FRD) and Pec and FRS keep their defaults. A missing field or one that is no
// whole number keeps its default; any other non-zero number sets the flag.
TDxfLayerOptions ParseDxfLayerOptions(std::string_view Line, int32_t Version,
                                      const TDxfLayerOptions& Defaults);

} // namespace dialogs
