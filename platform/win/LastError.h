#pragma once
// The calling thread's last error, as the platform keeps it: a function that fails sets a code
// the caller reads right after the call, and a function that answers nothing of its own (void)
// tells its caller how it went only this way. One value per thread, shared by every module of
// the process; nothing clears it but SetLastError, so a caller that reads it after a call sets
// it to ERROR_SUCCESS before.
#include "platform/win/WinTypes.h"

namespace win {

inline constexpr DWORD ERROR_SUCCESS = 0;
inline constexpr DWORD ERROR_WRITE_FAULT = 29; // a file could not be written, for any other reason
inline constexpr DWORD ERROR_DISK_FULL = 112;  // no space left on the device

void SetLastError(DWORD code);
DWORD GetLastError();

} // namespace win
