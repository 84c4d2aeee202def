/*
 * Formats numbers for the value labels, then pads them on the left to a minimum width.
 */
#include "plugin/status/StatusValueText.h"

#include "platform/text/NumberText.h"

#include <cmath>

namespace {

std::string PadLeft(std::string text, int width) {
    // Text already as long as the width stays whole; a width of 0 adds nothing.
    if (width > 0 && text.size() < static_cast<std::size_t>(width)) {
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    }
    return text;
}

} // namespace

std::string StatusFixedText(float value, int width, int decimals) {
    return PadLeft(text::FormatFixed(std::isfinite(value) ? value : 0.0f, decimals), width);
}

std::string StatusIntText(std::int32_t value, int width) {
    return PadLeft(text::FormatInt(value), width);
}
