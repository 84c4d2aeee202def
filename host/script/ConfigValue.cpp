/*
 * Turns text into a registry value and back, as an integer when it is a whole decimal number that
 * fits 32 bits. Parsing falls back to text for a number that does not fit, so a caller that wants
 * to refuse it has to ask the check first.
 */
#include "host/script/ConfigValue.h"

#include "platform/text/NumberText.h"

namespace hostscript {

namespace {

bool IsWholeNumber(const std::string& text) {
    if (text.empty()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A minus sign counts at the front with something after it: "-5" is whole, while "-", "+5"
        // and "1.5" stay text.
        const bool sign = i == 0 && c == '-' && text.size() > 1;
        if (!sign && (c < '0' || c > '9')) {
            return false;
        }
    }
    return true;
}

} // namespace

std::string CheckConfigValue(const std::string& text, bool forceText) {
    if (!forceText && IsWholeNumber(text) && !text::ParseInt(text)) {
        return text + " is a whole number outside 32 bits: an integer value cannot hold it "
                      "(give --text to store it as text)";
    }
    return {};
}

storage::RegistryValue ParseConfigValue(const std::string& text, bool forceText) {
    if (!forceText && !text.empty()) {
        if (IsWholeNumber(text)) {
            if (auto number = text::ParseInt(text)) {
                return storage::RegistryValue(*number);
            }
        }
    }
    return storage::RegistryValue(text);
}

std::string ConfigValueText(const storage::RegistryValue& value) {
    if (const auto* number = std::get_if<std::int32_t>(&value)) {
        return std::to_string(*number);
    }
    return std::get<std::string>(value);
}

} // namespace hostscript
