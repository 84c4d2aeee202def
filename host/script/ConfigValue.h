// Configuration values as scripts and the command line write them: a whole
// decimal number is stored as an integer, anything else as text.
#pragma once

#include "platform/storage/RegistryValue.h"

#include <string>

namespace hostscript {

storage::RegistryValue ParseConfigValue(const std::string& text, bool forceText);
// Why the text cannot be written as it stands: a whole number outside 32
// bits would silently become text. Empty when it can (or is forced to text).
std::string CheckConfigValue(const std::string& text, bool forceText);
std::string ConfigValueText(const storage::RegistryValue& value);

} // namespace hostscript
