/*
 * Adds each command line to a process-wide list instead of running it; one mutex guards the list,
 * so calls may come from several threads.
 */
#include "platform/win/Processes.h"

#include <mutex>

namespace win {
namespace {

std::mutex& LogLock() {
    static std::mutex lock;
    return lock;
}

std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

} // namespace

BOOL CreateProcess(std::string_view commandLine) {
    const std::lock_guard lock(LogLock());
    Log().emplace_back(commandLine);
    return True;
}

std::vector<std::string> StartedProcesses() {
    const std::lock_guard lock(LogLock());
    // The copy is made before the lock is released.
    return Log();
}

void ClearStartedProcesses() {
    const std::lock_guard lock(LogLock());
    Log().clear();
}

} // namespace win
