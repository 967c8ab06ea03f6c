#pragma once
// Macro steps: one recorded panel action handed to the engine's recorder element by element
// (a start, the parameters in order, then the process "PLOTWISE:" + name), so that the
// command of that name replays it with the same parameters.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plotwise {

enum TMacroElementKind : int32_t { kMacroStart = 0, kMacroText = 1, kMacroInteger = 2, kMacroProcess = 4 };

struct TMacroParameter {
    TMacroElementKind Kind;
    std::string Name;
    std::string Value;
};

TMacroParameter IntParameter(std::string name, int32_t value);
TMacroParameter TextParameter(std::string name, std::string value);

// Start, parameters, process; nothing else reaches the engine in between.
void RecordMacroStep(int32_t engineDocument, std::string_view process,
                     const std::vector<TMacroParameter>& parameters);
// A start element on its own, as some steps are followed by.
void RecordMacroStart(int32_t engineDocument);
void RecordMacroProcess(int32_t engineDocument, std::string_view process);

// "3,7,12": the layers in order, at most 255 characters, cut after the last whole number.
std::string LayerListText(const std::vector<int32_t>& layers);

// "Off" for the flag value 1 (hidden, locked), "On" for any other.
const char* OnOffText(int32_t flag);

} // namespace plotwise
