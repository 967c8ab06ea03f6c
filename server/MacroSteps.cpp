/*
 * Turns a panel action into the sequence of elements the engine's recorder takes. Each element
 * goes through SendElement, which hands over name and value as fixed-size character buffers, with
 * empty text for a part the element does not use. Numbers are turned into decimal text beforehand,
 * so the element's kind is what marks a value as a number.
 */
#include "server/MacroSteps.h"

#include "binding/CAMApi.h"
#include "camdata/ListCut.h"
#include "platform/win/Buffer.h"
#include "platform/win/WinTypes.h"

#include <array>

namespace plotwise {

namespace {

constexpr const char* kProcessPrefix = "PLOTWISE:";
constexpr size_t kMaxTextLength = win::kTextBufferSize - 1;

void SendElement(int32_t engineDocument, TMacroElementKind kind, std::string_view name,
                 std::string_view value) {
    std::array<char, win::kTextBufferSize> nameBuffer{}, valueBuffer{};
    win::CopyToBuffer(nameBuffer.data(), nameBuffer.size(), name);
    win::CopyToBuffer(valueBuffer.data(), valueBuffer.size(), value);
    CAMApi::CAMAPI_RecordMacroCommand(engineDocument, kind, nameBuffer.data(), valueBuffer.data());
}

} // namespace

TMacroParameter IntParameter(std::string name, int32_t value) {
    return {kMacroInteger, std::move(name), std::to_string(value)};
}

TMacroParameter TextParameter(std::string name, std::string value) {
    return {kMacroText, std::move(name), std::move(value)};
}

void RecordMacroStart(int32_t engineDocument) {
    SendElement(engineDocument, kMacroStart, "", "");
}

void RecordMacroProcess(int32_t engineDocument, std::string_view process) {
    SendElement(engineDocument, kMacroProcess, std::string(kProcessPrefix) + std::string(process), "");
}

void RecordMacroStep(int32_t engineDocument, std::string_view process,
                     const std::vector<TMacroParameter>& parameters) {
    RecordMacroStart(engineDocument);
    for (const TMacroParameter& parameter : parameters)
        SendElement(engineDocument, parameter.Kind, parameter.Name, parameter.Value);
    RecordMacroProcess(engineDocument, process);
}

std::string LayerListText(const std::vector<int32_t>& layers) {
    std::string text;
    for (size_t i = 0; i < layers.size(); ++i) {
        if (i > 0) text += ',';
        text += std::to_string(layers[i]);
    }
    // The list has to fit SendElement's value buffer together with its terminator. Cutting between
    // entries keeps a long list from ending in half a number, where layer 12 would be replayed as
    // layer 1.
    return dialogs::CutListAtWholeEntry(text, kMaxTextLength);
}

const char* OnOffText(int32_t flag) {
    return flag == 1 ? "Off" : "On";
}

} // namespace plotwise
