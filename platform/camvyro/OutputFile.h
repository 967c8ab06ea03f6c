#pragma once
// The one way the engine writes an output file of its own (drill files): the whole text at
// once, every step checked. A file that could not be written whole is removed, so a failure
// never leaves a partial file behind.
#include <string>
#include <string_view>

namespace camvyro {

// Answers false with the reason ("cannot create the file: Permission denied").
bool WriteOutputFile(const std::string& path, std::string_view text, std::string& reason);

} // namespace camvyro
