/*
 * Keeps one error code per thread, ERROR_SUCCESS until SetLastError changes it.
 */
#include "platform/win/LastError.h"

namespace win {
namespace {

thread_local DWORD LastError = ERROR_SUCCESS;

} // namespace

void SetLastError(DWORD code) {
    LastError = code;
}

DWORD GetLastError() {
    return LastError;
}

} // namespace win
