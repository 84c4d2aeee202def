/*
 * Checks and names the multi-dimensional method types.
 */
#include "platform/methodlib/MDMethodTypes.h"

namespace LumoraM41MDMethodTypes {

// Takes a plain integer so that a raw value can be tested before it is cast. The range test relies
// on the types being consecutive.
bool IsKnownMDMethodType(std::int32_t value) {
    return value >= MD_SINGLE_OR_CUSTOM && value <= MD_COMPREHENSIVE_SAMPLING;
}

std::string MDMethodTypeToString(MD_METHOD_TYPE type) {
    switch (type) {
    case MD_SINGLE_OR_CUSTOM:
        return "Single Dimension/Custom Two Dimension";
    case MD_COMPREHENSIVE_STEP:
        return "Comprehensive Two Dimension Step";
    case MD_COMPREHENSIVE_SAMPLING:
        return "Comprehensive Two Dimension Sampling";
    }
    return {};
}

} // namespace LumoraM41MDMethodTypes
