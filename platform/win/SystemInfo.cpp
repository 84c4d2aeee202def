#include "platform/win/SystemInfo.h"

#include <cstdlib>
#include <optional>

namespace win {
namespace {
std::optional<std::string>& Override() {
    static std::optional<std::string> dir;
    return dir;
}
} // namespace

std::string GetSystemDirectory() {
    if (Override()) {
        return *Override();
    }
    if (const char* env = std::getenv("LUMORA_SYSTEM_DIR"); env != nullptr && *env != '\0') {
        return env;
    }
    return "/usr/bin";
}

void SetSystemDirectory(const std::string& dir) {
    Override() = dir;
}

} // namespace win
