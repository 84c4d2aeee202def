/*
 * Records help requests in one process-wide list, in call order; a request without a file name is
 * refused and leaves no record.
 */
#include "platform/win/Help.h"

namespace win {
namespace {
std::vector<HelpRequest>& Requests() {
    static std::vector<HelpRequest> requests;
    return requests;
}
} // namespace

bool WinHelp(HWND owner, const std::string& file, UINT command, std::uintptr_t topic) {
    if (file.empty()) {
        return false;
    }
    Requests().push_back({owner, file, command, topic});
    return true;
}

// Returns the live list, so later requests and a clear show through the reference.
const std::vector<HelpRequest>& HelpRequests() {
    return Requests();
}

void ClearHelpRequests() {
    Requests().clear();
}

} // namespace win
