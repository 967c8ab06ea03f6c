#pragma once
// Report and macro files the engine or a command asks to see: opened as text documents of the
// platform while the platform's current view belongs to a CAM document.
#include <string>

namespace plotwise {

// Does nothing unless show is set and the current view is a CAM document's; a file the platform
// cannot open is reported in a message box.
void LoadFileOutput(const std::string& fileName, bool show);

} // namespace plotwise
