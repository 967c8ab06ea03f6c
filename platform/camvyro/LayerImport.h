#pragma once
// Maps the records of one Gerber or drill file into a document: one new layer per file.
//
// - Lengths: aperture and tool sizes in 1/10000 inch, positions and vertices in millionths of
//   an inch.
// - Apertures keep their D-code when its slot is free or holds the same aperture; otherwise
//   the layer's D-code moves to the first free slot, and its primitives with it.
// - Drill tools go into the tool table slots 1 to 99 with the D-codes D9500 to D9598 (a Round
//   aperture of the tool's size each); their hits and slots carry that D-code. A tool keeps its
//   number unless another file's tool of another size has it: then it shares a slot with a
//   tool of its size or takes the first free one, so every drill layer keeps its hole sizes.
// - Vertex codes: 2 on a vertex that ends an arc, 1 on one that starts an arc, else 0; the
//   bulge stays on the vertex that ends its segment.
// - Clear polarity is kClearPolarity in Value1; step-and-repeat blocks append to the
//   document's step-and-repeat table ("1,countX,countY,stepX,stepY", steps in inches).
#include "platform/camvyro/Engine.h"
#include "platform/camvyro/gerber/GerberReader.h"

#include <string>

namespace camvyro {

inline constexpr int32_t kFirstDrillDCode = 9500;

// Adds the layer; answers its number, 0 when all layers are in use.
int32_t ImportLayer(TEngine& engine, TEngineDocument& document, const LayerRecord& layer,
                    const std::string& path);

// Reads the file through the Gerber reader and imports it; 0 when it cannot be read.
int32_t ImportLayerFile(TEngine& engine, TEngineDocument& document, const std::string& path);

} // namespace camvyro
