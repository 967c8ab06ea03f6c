#pragma once
// What the Info reports share: fixed-point texts, the engine's query list, and the names and
// types of layers and nets as the engine gives them.
#include "platform/camvyro/EngineConstants.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace plotwise {

// The engine's list of the objects of the last query.
inline constexpr int32_t kQueryList = camvyro::kListQuery;

template <class... Args> std::string Format(const char* format, Args... args) {
    char text[512];
    std::snprintf(text, sizeof text, format, args...);
    return std::string(text).substr(0, 255);
}

// The name of the layer of the engine's current document.
std::string LayerNameOf(int32_t layer);
std::string LayerTypeOf(int32_t engineDocument, int32_t layer);
std::string NetName(int32_t engineDocument, int32_t net);

} // namespace plotwise
