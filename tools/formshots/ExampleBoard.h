#pragma once
// The small document the forms are shown on: the example board's four files read by the
// engine as its layers, and what files of that kind do not bring but the forms list (ODB++
// steps, nets, design-rule errors, Info lines, a milling tool and a parametric aperture), so
// that every list of every form has rows.
#include "platform/camvyro/EngineDatabase.h"

#include <string>
#include <vector>

namespace formshots {

// The file the host opens as the CAM document, then those the engine reads into it as layers.
std::string ExampleBoardFile();
std::vector<std::string> ExampleLayerFiles();

// The D-code of the parametric (thermal) aperture the seed defines.
inline constexpr int32_t kParametricDCode = 20;

void SeedFormLists(camvyro::TEngineDocument& document);

} // namespace formshots
