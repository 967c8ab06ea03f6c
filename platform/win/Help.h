#pragma once
// The help engine is not here: WinHelp records each request (window, file, command, data) in
// order, answers True, and tests read the record. The HELP_ numbers are the platform's.
#include "platform/win/WinTypes.h"

#include <string>
#include <vector>

namespace win {

// clang-format off
inline constexpr UINT HELP_CONTEXT      = 0x0001;
inline constexpr UINT HELP_QUIT         = 0x0002;
inline constexpr UINT HELP_INDEX        = 0x0003;
inline constexpr UINT HELP_CONTENTS     = 0x0003;
inline constexpr UINT HELP_HELPONHELP   = 0x0004;
inline constexpr UINT HELP_SETINDEX     = 0x0005;
inline constexpr UINT HELP_SETCONTENTS  = 0x0005;
inline constexpr UINT HELP_CONTEXTPOPUP = 0x0008;
inline constexpr UINT HELP_FORCEFILE    = 0x0009;
inline constexpr UINT HELP_CONTEXTMENU  = 0x000A;
inline constexpr UINT HELP_FINDER       = 0x000B;
inline constexpr UINT HELP_WM_HELP      = 0x000C;
inline constexpr UINT HELP_SETPOPUP_POS = 0x000D;
inline constexpr UINT HELP_KEY          = 0x0101;
inline constexpr UINT HELP_COMMAND      = 0x0102;
inline constexpr UINT HELP_PARTIALKEY   = 0x0105;
inline constexpr UINT HELP_MULTIKEY     = 0x0201;
inline constexpr UINT HELP_SETWINPOS    = 0x0203;
// clang-format on

struct THelpRequest {
    HWND Window = 0;
    std::string File; // empty for a null file name
    UINT Command = 0;
    uintptr_t Data = 0;
    friend bool operator==(const THelpRequest&, const THelpRequest&) = default;
};

BOOL WinHelp(HWND hwnd, const char* file, UINT command, uintptr_t data);

std::vector<THelpRequest> GetHelpRequests();
void ClearHelpRequests();

} // namespace win
