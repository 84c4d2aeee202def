// The help service. There is no help viewer; every request is recorded so
// that callers and tests can see what was asked for.
#pragma once

#include "platform/win/Types.h"

#include <cstdint>
#include <string>
#include <vector>

namespace win {

inline constexpr UINT HELP_CONTEXT = 0x0001; // show the topic numbered `data`
inline constexpr UINT HELP_QUIT = 0x0002;
inline constexpr UINT HELP_INDEX = 0x0003;
inline constexpr UINT HELP_FINDER = 0x000B;

struct HelpRequest {
    HWND owner;
    std::string file;
    UINT command = 0;
    std::uintptr_t topic = 0;
};

bool WinHelp(HWND owner, const std::string& file, UINT command, std::uintptr_t topic);
const std::vector<HelpRequest>& HelpRequests();
void ClearHelpRequests();

} // namespace win
