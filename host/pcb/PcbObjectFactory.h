#pragma once
// Model objects made for editor objects by the kind the editor reports.
#include "host/pcb/PcbObject.h"

#include <memory>
#include <string>

namespace host {

// The class of the object's kind (high bit ignored) on the handle, read; null for any other
// kind. A rule comes as its full record (TPcbRule).
std::unique_ptr<TPCBObject> CreatePCBObjectFromHandle(int32_t objectHandle);
// The text of a text object; empty for any other object and, without asking the editor, for 0.
std::string GetPCBObjectDescription(int32_t objectHandle);

} // namespace host
