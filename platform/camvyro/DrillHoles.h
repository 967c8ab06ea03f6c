#pragma once
// The holes of drill layers as an NC drill file carries them, and the tools that drill them.
//
// - A hole is a drill hit, a drill slot, a flash of a round aperture, or a straight draw of a
//   round aperture (a slot). Anything else on a layer (pads of other shapes, arcs, polygons,
//   clear primitives) cannot be drilled: the layer is refused, naming what was found.
// - A step-and-repeat block gives one hole per copy.
// - Each hole is drilled by the tool of the document's table that has its D-code; a D-code
//   without one gets the first free tool, sized by its round aperture.
// - Positions in millionths of an inch, as the database keeps them.
#include "platform/camvyro/EngineDatabase.h"

#include <string>
#include <vector>

namespace camvyro {

struct TDrillHole {
    int32_t Layer = 0;
    int32_t DCode = 0;
    int32_t Tool = 0; // set by AssignDrillTools
    double X = 0, Y = 0;
    bool Slot = false;
    double EndX = 0, EndY = 0; // where a slot ends
};

// The layers that hold drill hits or slots, or whose type is a drill type.
std::vector<int32_t> DrillLayers(const TEngineDocument& document);

// The holes of the layers in list order; false with the reason at the first primitive that is
// not a hole.
bool CollectDrillHoles(const TEngineDocument& document, const std::vector<int32_t>& layers,
                       std::vector<TDrillHole>& holes, std::string& reason);

// Gives every hole its tool, adding tools to the document's table where needed; false with the
// reason when a hole has no round aperture to size a new tool or the table is full.
bool AssignDrillTools(TEngineDocument& document, std::vector<TDrillHole>& holes, std::string& reason);

} // namespace camvyro
