// Multi-dimensional method types and editor modes, with the type names.
#pragma once

#include <cstdint>
#include <string>

namespace LumoraM41MDMethodTypes {

// What kind of multi-dimensional method a method is.
enum MD_METHOD_TYPE : std::int32_t {
    MD_SINGLE_OR_CUSTOM = 0,       // single dimension or custom two dimension
    MD_COMPREHENSIVE_STEP = 1,     // comprehensive two dimension, step table
    MD_COMPREHENSIVE_SAMPLING = 2, // comprehensive two dimension, sampling
};

// How the editor presents a method; derived from the method type and whether
// a second-dimension pump is configured.
enum EDITOR_MODE : std::int32_t {
    EDITOR_SINGLE_DIMENSION = 0,
    EDITOR_CUSTOM_TWO_DIMENSION = 1,
    EDITOR_COMPREHENSIVE_STEP = 2,
    EDITOR_COMPREHENSIVE_SAMPLING = 3,
};

// True for the three defined method types.
bool IsKnownMDMethodType(std::int32_t value);

// "Single Dimension/Custom Two Dimension", "Comprehensive Two Dimension Step",
// "Comprehensive Two Dimension Sampling"; an empty text for other values.
std::string MDMethodTypeToString(MD_METHOD_TYPE type);

} // namespace LumoraM41MDMethodTypes
