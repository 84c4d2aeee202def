/*
 * Gives the printed name of an injection mode.
 */
#include "platform/methodlib/InjectionMode.h"

std::string InjectionModeToString(INJECTION_MODE mode) {
    switch (mode) {
    case INJECTION_SEQUENTIAL:
        return "Sequential";
    case INJECTION_PARALLEL:
        return "Parallel";
    case INJECTION_MANUAL:
        return "Manual";
    // Leaves the switch to share the numbered fallback, so it prints as "Mode 1".
    case INJECTION_RESERVED:
        break;
    }
    return "Mode " + std::to_string(static_cast<std::int32_t>(mode));
}
