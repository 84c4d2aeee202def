/*
 * Checks and cuts UTF-8 text in two separate ways. The validity check decodes each sequence
 * strictly and stops at the first bad one, while the counting functions look only at continuation
 * bytes and so accept damaged text. Splitting, counting and prefixing share one step function, so
 * they agree on where a character ends.
 */
#include "platform/base/Utf8.h"

namespace base {

namespace {

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u;
}

// Bytes of the well-formed sequence that starts at text[at], or 0 when
// none starts there.
std::size_t WellFormedLength(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    unsigned min = 0;
    unsigned codePoint = 0;
    if (lead < 0x80) {
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        min = 0x80;
        codePoint = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        min = 0x800;
        codePoint = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        min = 0x10000;
        codePoint = lead & 0x07u;
    } else {
        return 0;
    }
    // Refuses a sequence cut off by the end of the text, so the loop below never reads past it.
    if (text.size() - at < length) {
        return 0;
    }
    for (std::size_t k = 1; k < length; ++k) {
        const char next = text[at + k];
        if (!IsContinuationByte(next)) {
            return 0;
        }
        codePoint = (codePoint << 6) | (static_cast<unsigned char>(next) & 0x3Fu);
    }
    // The lead byte alone can't rule these out: E0 80 AF decodes to 0x2F, below the 0x800 minimum
    // for three bytes; ED A0 80 gives the surrogate 0xD800; F4 90 80 80 gives 0x110000.
    if (codePoint < min || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        return 0;
    }
    return length;
}

} // namespace

std::size_t FindInvalidUtf8(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t length = WellFormedLength(text, at);
        if (length == 0) {
            return at;
        }
        at += length;
    }
    return std::string_view::npos;
}

bool IsValidUtf8(std::string_view text) {
    return FindInvalidUtf8(text) == std::string_view::npos;
}

std::size_t Utf8CharLength(std::string_view text, std::size_t at) {
    // The first byte is counted unexamined, so the length is at least 1 and the callers' loops
    // always advance, even on a stray continuation byte.
    std::size_t end = at + 1;
    while (end < text.size() && IsContinuationByte(text[end])) {
        ++end;
    }
    return end - at;
}

std::vector<std::string_view> Utf8Characters(std::string_view text) {
    std::vector<std::string_view> characters;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = Utf8CharLength(text, at);
        characters.push_back(text.substr(at, length));
        at += length;
    }
    return characters;
}

std::size_t Utf8Length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); at += Utf8CharLength(text, at)) {
        ++count;
    }
    return count;
}

std::string Utf8Prefix(std::string_view text, std::size_t count) {
    std::size_t end = 0;
    // For "aéb" and a count of 2, end goes 0, 1, 3, so both bytes of é are kept.
    for (; count > 0 && end < text.size(); --count) {
        end += Utf8CharLength(text, end);
    }
    return std::string(text.substr(0, end));
}

} // namespace base
