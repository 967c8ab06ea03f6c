#pragma once
// A form's picture: the form painted into the raster back end at its design size, written as PNG.
#include "tools/formshots/FormShot.h"

#include <filesystem>
#include <string>

namespace formshots {

// Empty when written, else why not.
std::string SaveFormPicture(const FormShot& shot, const std::filesystem::path& file);

} // namespace formshots
