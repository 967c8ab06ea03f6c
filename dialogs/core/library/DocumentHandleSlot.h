#pragma once
// The plug-in's document handle as the plug-in last assigned it (0 until then). It is the
// plug-in's own handle, not the engine's, and is never reset while the library is loaded.
#include <cstdint>

namespace dialogs {

void AssignDocumentHandle(int32_t handle);
int32_t AssignedDocumentHandle();

} // namespace dialogs
