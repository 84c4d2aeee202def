// Values of the machine-wide configuration registry by full path: the key
// path below the machine-wide root and the value name joined by
// backslashes, as
//   Inlets\InletKernel\LumoraM48Control\Configuration\Loop Size
// A value is a 32-bit integer or a text. Every call goes to the registry
// file (storage::Registry); nothing is cached.
//
// A read answers nonzero when the value exists and fills `value`; a
// missing value, a value of the other kind and a registry that cannot be
// read all answer 0 and leave `value` as it was. A write creates the key as
// needed and answers nonzero on success; a failed write answers 0 and
// changes nothing.
#pragma once

#include <cstdint>
#include <string>

int ReadRegistryPath(const std::string& path, std::int32_t& value);
int ReadRegistryPath(const std::string& path, std::string& value);
[[nodiscard]] int WriteRegistryPath(const std::string& path, std::int32_t value);
[[nodiscard]] int WriteRegistryPath(const std::string& path, const std::string& value);
