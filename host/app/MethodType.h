// The four kinds of method, as the plug-in's method-type prompt offers them
// (in its order), and their names on command lines ("single", "custom",
// "step", "sampling").
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace hostapp {

enum class MethodType { Single, Custom, Step, Sampling };

inline constexpr std::array<std::string_view, 4> kMethodTypeNames{"single", "custom", "step",
                                                                  "sampling"};

inline std::string_view MethodTypeName(MethodType type) {
    return kMethodTypeNames[static_cast<std::size_t>(type)];
}

// The type of a name; nullopt for any other word.
inline std::optional<MethodType> MethodTypeFromName(std::string_view name) {
    for (std::size_t i = 0; i < kMethodTypeNames.size(); ++i) {
        if (kMethodTypeNames[i] == name) {
            return static_cast<MethodType>(i);
        }
    }
    return std::nullopt;
}

} // namespace hostapp
