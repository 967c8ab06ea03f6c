#pragma once
// What importing one file changed in a document, as a reader's child process hands it to the
// parent: a compact binary form, cheap to write and to read, never saved.
//
// Fields are fixed-width little-endian (this machine's order); texts and arrays carry their
// length or count first, and vertex, point and size arrays go as whole blocks. The form starts
// and ends with a mark, so a cut hand-back is told from a whole one. Decoding checks every
// length and count against the bytes that are there: no bytes from a crashed or hostile child
// make it read past its input or allocate more than the input could hold.
#include "platform/camvyro/EngineDatabase.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace camvyro {

struct TLayerChanges {
    int32_t LayerNo = 0;
    TEngineLayer Layer;
    std::vector<std::pair<int32_t, TEngineAperture>> Apertures; // slot, its new aperture
    std::vector<std::pair<int32_t, TEngineTool>> Tools;         // number, its new tool
    std::vector<std::string> StepRepeat;                        // entries added
    std::vector<TEnginePrimitive> Primitives;                   // added, without handles
};

std::string EncodeLayerChanges(const TLayerChanges& changes);
// Nothing when the bytes are not one whole encoding, or name a layer, slot or tool that does
// not exist.
std::optional<TLayerChanges> DecodeLayerChanges(std::string_view bytes);

} // namespace camvyro
