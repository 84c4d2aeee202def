/*
 * Tells where system programs and the text viewer are, and pauses the caller while adding up the
 * time asked for. A directory set by the program comes before the environment, and the environment
 * before the built-in default.
 */
#include "platform/win/SystemInfo.h"

#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>

namespace win {
namespace {
std::optional<std::string>& Override() {
    static std::optional<std::string> dir;
    return dir;
}

struct SleepState {
    bool real = true;
    std::uint64_t slept = 0;
};

SleepState& Sleeping() {
    static SleepState state;
    return state;
}
} // namespace

std::string GetSystemDirectory() {
    if (Override()) {
        return *Override();
    }
    // A variable that is set but empty counts as not set.
    if (const char* env = std::getenv("LUMORA_SYSTEM_DIR"); env != nullptr && *env != '\0') {
        return env;
    }
    return "/usr/bin";
}

void SetSystemDirectory(const std::string& dir) {
    Override() = dir;
}

std::string GetTextViewer() {
    if (const char* env = std::getenv("LUMORA_TEXT_VIEWER"); env != nullptr && *env != '\0') {
        return env;
    }
    return GetSystemDirectory() + "/xdg-open";
}

void Sleep(std::uint32_t ms) {
    // Counted before the switch is looked at: with real pauses off, two calls of 250 return at
    // once and still add 500.
    Sleeping().slept += ms;
    if (Sleeping().real && ms > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
}

void SetRealSleep(bool on) {
    Sleeping().real = on;
}

std::uint64_t SleptMilliseconds() {
    return Sleeping().slept;
}

} // namespace win
