// Machine facts that the other platform took from the operating system.
#pragma once

#include <cstdint>
#include <string>

namespace win {

// The system directory, where the system's own programs live. Taken from
// the environment variable LUMORA_SYSTEM_DIR, else "/usr/bin"; a program may
// set it (tests do).
std::string GetSystemDirectory();
void SetSystemDirectory(const std::string& dir);

// The system's plain text viewer: the program named by LUMORA_TEXT_VIEWER,
// else "xdg-open" in the system directory. It takes one argument, the file.
std::string GetTextViewer();

// Pauses the calling thread, as between successive writes of files that
// another program watches. Tests may turn the real pause off; the pauses
// asked for are counted either way.
void Sleep(std::uint32_t ms);
void SetRealSleep(bool on);
std::uint64_t SleptMilliseconds();

} // namespace win
