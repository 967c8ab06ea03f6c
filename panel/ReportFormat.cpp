/*
 * Asks the engine for layer names, layer types and net names. Each call gets a zeroed local buffer
 * and returns a copy as a string, so the result is empty if the engine writes nothing.
 */
#include "panel/ReportFormat.h"
#include "panel/EngineText.h"

#include "binding/CAMApi.h"
#include "platform/win/Buffer.h"
#include "platform/win/WinTypes.h"

#include <array>

namespace plotwise {

namespace {} // namespace

std::string LayerNameOf(int32_t layer) {
    TTextBuffer name{};
    CAMApi::CAMAPI_QueryLayerName(layer, 0, name.data());
    return TextOf(name);
}

std::string LayerTypeOf(int32_t engineDocument, int32_t layer) {
    TTextBuffer type{};
    CAMApi::CAMAPI_QueryLayerType(1, engineDocument, layer, type.data());
    return TextOf(type);
}

std::string NetName(int32_t engineDocument, int32_t net) {
    TTextBuffer name{};
    CAMApi::CAMAPI_GetNetNameFromNetNo(engineDocument, net, name.data());
    return TextOf(name);
}

} // namespace plotwise
