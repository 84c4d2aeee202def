/*
 * Checks a vial reference in two stages: first its form, by finding the separators and parsing the
 * three parts, then the range of each part. The first stage that fails sets reason and message
 * through Fail and ends the check, so a text with several problems reports one. Parts are trimmed
 * separately.
 */
#include "platform/hostlibs/inletutil/VialReference.h"

#include "platform/base/AsciiCase.h"

#include <optional>
#include <string_view>

namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

// Plain decimal digits; nullopt for anything else. Long runs of digits
// count as too large rather than overflowing.
std::optional<int> Number(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        // Once value passes 99999 it becomes 1000000 and stays there, whatever digits follow. The
        // largest result otherwise is 999999, so the multiplication cannot overflow an int, and a
        // long number still fails the range check as too large instead of wrapping into range.
        value = value > 99999 ? 1000000 : value * 10 + (c - '0');
    }
    return value;
}

// Returns 0 so that a caller can fill both outputs and leave in one statement.
int Fail(int code, const std::string& text, int& reason, std::string& message) {
    reason = code;
    message = text;
    return 0;
}

const char* const kForm = "Enter the vial as plate:row,column, for example 1:A,1.";

} // namespace

int IsValidVialReference(const std::string& text, int& reason, std::string& message) {
    const std::string_view whole = Trim(text);
    if (whole.empty()) {
        return Fail(kVialReferenceEmpty, std::string("No vial reference is given. ") + kForm,
                    reason, message);
    }
    const std::size_t colon = whole.find(':');
    // The search starts at the colon, so a comma found here stands behind it and the length of the
    // row part cannot go below zero. In "1,A:2" no comma follows the colon, which makes it a
    // syntax error.
    const std::size_t comma = whole.find(',', colon == std::string_view::npos ? 0 : colon);
    const std::string syntax = "\"" + std::string(whole) + "\" is not a vial reference. " + kForm;
    if (colon == std::string_view::npos || comma == std::string_view::npos ||
        whole.find(':', colon + 1) != std::string_view::npos ||
        whole.find(',', comma + 1) != std::string_view::npos) {
        return Fail(kVialReferenceSyntax, syntax, reason, message);
    }
    // For "1:A,1" the colon is at 1 and the comma at 3, giving "1", "A" and "1". A stray comma
    // before the colon ends up in the plate part, where Number refuses it.
    const std::optional<int> plate = Number(Trim(whole.substr(0, colon)));
    const std::string_view row = Trim(whole.substr(colon + 1, comma - colon - 1));
    const std::optional<int> column = Number(Trim(whole.substr(comma + 1)));
    // A row of no or several characters becomes the null character, which fails the letter test
    // below.
    const char upper = row.size() == 1 ? base::AsciiToUpper(row[0]) : '\0';
    const bool rowIsLetter = upper >= 'A' && upper <= 'Z';
    if (!plate || !column || !rowIsLetter) {
        return Fail(kVialReferenceSyntax, syntax, reason, message);
    }
    if (*plate < 1 || *plate > kVialPlateMax) {
        return Fail(kVialReferencePlate,
                    "The plate of a vial reference must be 1 to " + std::to_string(kVialPlateMax) +
                        ".",
                    reason, message);
    }
    // Q to Z get this far, because they are letters and so correct in form; a digit as the row has
    // already failed as syntax.
    if (upper > kVialRowMax) {
        return Fail(kVialReferenceRow,
                    std::string("The row of a vial reference must be a letter from A to ") +
                        kVialRowMax + ".",
                    reason, message);
    }
    if (*column < 1 || *column > kVialColumnMax) {
        return Fail(kVialReferenceColumn,
                    "The column of a vial reference must be 1 to " +
                        std::to_string(kVialColumnMax) + ".",
                    reason, message);
    }
    reason = kVialReferenceValid;
    message.clear();
    return 1;
}
