// The JSON value the records use: keys in the order they were written, and
// numbers kept as single-precision floats, so that a method's float fields
// are written in their shortest form and read back bit for bit.
#pragma once

#include "platform/base/Status.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace records {

using Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool,
                                  std::int64_t, std::uint64_t, float>;

// Parses text; the failure says where it is malformed.
base::Result<Json> ParseJson(const std::string& text);

// The text of value for a person to read and for version control: objects
// and arrays of objects one member a line, indented by two spaces; arrays
// of plain values on one line; a newline at the end.
std::string JsonText(const Json& value);

// The shortest text that reads back as the same float.
std::string FloatText(float value);

} // namespace records
