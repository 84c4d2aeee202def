/*
 * Picks the data directory from the environment, taking the first usable source. Environment turns
 * an unset variable into an empty string, so one emptiness test covers both cases; a relative
 * XDG_DATA_HOME is passed over and HOME is tried next.
 */
#include "platform/storage/DataRoot.h"

#include <cstdlib>
#include <string>

namespace storage {

namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

} // namespace

std::filesystem::path DataRoot() {
    if (std::string root = Environment("LUMORA_ROOT"); !root.empty()) {
        return std::filesystem::path(root);
    }
    if (std::string xdg = Environment("XDG_DATA_HOME"); !xdg.empty() && xdg.front() == '/') {
        return std::filesystem::path(xdg) / "lumora";
    }
    if (std::string home = Environment("HOME"); !home.empty()) {
        return std::filesystem::path(home) / ".local" / "share" / "lumora";
    }
    return std::filesystem::path(".") / "lumora-data";
}

} // namespace storage
