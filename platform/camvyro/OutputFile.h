#pragma once
// The one way the engine writes an output file of its own (drill files): the whole text at
// once through the atomic writer, so a failure leaves the old file as it was.
#include <string>
#include <string_view>

namespace camvyro {

// Answers false with the reason ("cannot write the file: Permission denied").
bool WriteOutputFile(const std::string& path, std::string_view text, std::string& reason);

} // namespace camvyro
