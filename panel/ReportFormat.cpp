#include "panel/ReportFormat.h"

#include "platform/win/Buffer.h"
#include "platform/win/WinTypes.h"
#include "server/CAMApi.h"

#include <array>

namespace {

using TTextBuffer = std::array<char, win::kTextBufferSize>;

std::string Text(const TTextBuffer& buffer) {
    return std::string(win::BufferText(buffer.data(), buffer.size()));
}

} // namespace

std::string LayerNameOf(int32_t layer) {
    TTextBuffer name{};
    CAMApi::CAMAPI_QueryLayerName(layer, 0, name.data());
    return Text(name);
}

std::string LayerTypeOf(int32_t engineDocument, int32_t layer) {
    TTextBuffer type{};
    CAMApi::CAMAPI_QueryLayerType(1, engineDocument, layer, type.data());
    return Text(type);
}

std::string NetName(int32_t engineDocument, int32_t net) {
    TTextBuffer name{};
    CAMApi::CAMAPI_GetNetNameFromNetNo(engineDocument, net, name.data());
    return Text(name);
}
