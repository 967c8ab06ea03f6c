/*
 * Appends help requests to a list that grows until cleared; readers get a copy, which later calls
 * do not change.
 */
#include "platform/win/Help.h"

namespace win {
namespace {

std::vector<THelpRequest> Requests;

} // namespace

BOOL WinHelp(HWND hwnd, const char* file, UINT command, uintptr_t data) {
    Requests.push_back(THelpRequest{hwnd, file ? file : "", command, data});
    return True;
}

std::vector<THelpRequest> GetHelpRequests() {
    return Requests;
}

void ClearHelpRequests() {
    Requests.clear();
}

} // namespace win
