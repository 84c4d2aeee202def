// Machine facts that the other platform took from the operating system.
#pragma once

#include <string>

namespace win {

// The system directory, where the system's own programs live. Taken from
// the environment variable LUMORA_SYSTEM_DIR, else "/usr/bin"; a program may
// set it (tests do).
std::string GetSystemDirectory();
void SetSystemDirectory(const std::string& dir);

} // namespace win
