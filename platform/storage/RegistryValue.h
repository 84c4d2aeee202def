// A value of the machine-wide configuration registry: a 32-bit signed
// integer or a UTF-8 text.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace storage {

using RegistryValue = std::variant<std::int32_t, std::string>;

} // namespace storage
