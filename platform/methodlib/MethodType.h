// MethodType: what a method does when it runs, a separation ("Normal") or one
// of the instrument's maintenance routines, with the names of the types.
#pragma once

#include <cstdint>
#include <string>

enum MethodType : std::int32_t {
    METHOD_NORMAL = 0,
    METHOD_WET_PRIME = 1,
    METHOD_WASH_NEEDLE = 2,
    METHOD_REFRESH_SYRINGE = 3,
    METHOD_SYSTEM_PREPARATION = 4,
    METHOD_EQUILIBRATE = 5,
    METHOD_CONDITION_COLUMN = 6,
};

// "Normal", "Wet Prime", "Wash Needle", "Refresh Syringe", "System
// Preparation", "Equilibrate", "Condition Column"; an empty text otherwise.
std::string MethodTypeToString(MethodType type);

// Sets type from its exact name; returns nonzero when the name is known and
// leaves type alone otherwise.
int StringToMethodType(const std::string& name, MethodType& type);
