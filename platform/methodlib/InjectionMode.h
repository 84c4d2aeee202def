// INJECTION_MODE: how the autosampler injects. Value 1 is a valid stored
// value without a choice of its own in the editor.
#pragma once

#include <cstdint>

enum INJECTION_MODE : std::int32_t {
    INJECTION_SEQUENTIAL = 0,
    INJECTION_RESERVED = 1,
    INJECTION_PARALLEL = 2,
    INJECTION_MANUAL = 3,
};

#include <string>

// "Sequential", "Parallel", "Manual"; "Mode n" for any other value.
std::string InjectionModeToString(INJECTION_MODE mode);
