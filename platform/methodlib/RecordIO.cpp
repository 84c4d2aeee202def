/*
 * Reads single fields with checks and reports failures through the archive's error state rather
 * than by exceptions of its own. Each reader does nothing on an archive that has already failed,
 * so a caller can read many fields in a row and test IsOk() once at the end.
 */
#include "platform/methodlib/RecordIO.h"

#include "platform/base/Utf8.h"

#include <cmath>

void FailField(CArchiveS& ar, const char* field, const std::string& problem) {
    // Keeps the first error, which names the original cause.
    if (ar.IsOk()) {
        ar.SetError(std::string(field) + ": " + problem);
    }
}

float ReadFiniteFloat(CArchiveS& ar, const char* field) {
    if (!ar.IsOk()) {
        return 0.0f;
    }
    const float value = ar.ReadFloat();
    if (!ar.IsOk()) {
        ar.PrefixError(field);
        return 0.0f;
    }
    if (!std::isfinite(value)) {
        FailField(ar, field, "the stored value is not a finite number");
        return 0.0f;
    }
    return value;
}

int ReadCount(CArchiveS& ar, int min, int max, const char* field) {
    if (!ar.IsOk()) {
        // On failure the result is min, so it is still within the caller's range.
        return min;
    }
    const std::uint32_t count = ar.ReadUInt32();
    if (!ar.IsOk()) {
        ar.PrefixError(field);
        return min;
    }
    // The bounds are compared as unsigned, so min and max must not be negative; -1 would become
    // 4294967295.
    if (count < static_cast<std::uint32_t>(min) || count > static_cast<std::uint32_t>(max)) {
        FailField(ar, field,
                  "stored count " + std::to_string(count) + " is outside " + std::to_string(min) +
                      " to " + std::to_string(max));
        return min;
    }
    return static_cast<int>(count);
}

void WriteCount(CArchiveS& ar, int count) {
    // A negative count is stored as 0 instead of wrapping to a huge number.
    ar.WriteUInt32(count < 0 ? 0u : static_cast<std::uint32_t>(count));
}

std::string ReadText(CArchiveS& ar, std::size_t maxBytes, const char* field) {
    if (!ar.IsOk()) {
        return {};
    }
    std::string text = ar.ReadString(maxBytes);
    if (!ar.IsOk()) {
        ar.PrefixError(field);
        return {};
    }
    return text;
}

bool CheckText(const std::string& text, std::size_t maxBytes, const char* what,
               std::string& error) {
    // The limit counts bytes, not characters: a two-byte UTF-8 character uses two of them.
    if (text.size() > maxBytes) {
        error = std::string(what) + " is " + std::to_string(text.size()) +
                " bytes long, more than the " + std::to_string(maxBytes) + " allowed";
        return false;
    }
    if (!base::IsValidUtf8(text)) {
        error = std::string(what) + " is not valid UTF-8";
        return false;
    }
    return true;
}
