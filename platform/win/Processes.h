#pragma once
// Starting other programs. Nothing here runs a program: the programs the system starts (an
// editor for a text file) do not exist on this platform. Each start is kept, in order, in the
// process's start log that tests read, and answers True as a started process would.
#include "platform/win/WinTypes.h"

#include <string>
#include <string_view>
#include <vector>

namespace win {

// Starts the command line as a new process without waiting for it.
BOOL CreateProcess(std::string_view commandLine);
std::vector<std::string> StartedProcesses();
void ClearStartedProcesses();

} // namespace win
