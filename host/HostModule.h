#pragma once
// The process's executable as the system sees it.
#include "platform/win/WinTypes.h"

#include <string>

namespace host {

win::HMODULE GetHostModuleHandle();
// The folder of the executable's file, with its trailing separator; empty when unknown.
std::string HostFolder();

} // namespace host
