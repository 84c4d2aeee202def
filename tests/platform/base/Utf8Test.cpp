/*
 * UTF-8 checked byte by byte and cut by characters. The first table holds texts with the offset of
 * their first bad byte, and both the search and the yes-or-no check must agree with it. The second
 * holds texts with the pieces they fall into, from which the list, the count and each prefix are
 * checked.
 */
#include "platform/base/Utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// Doubles as the result of FindInvalidUtf8 for a text with nothing wrong in it.
constexpr std::size_t kValid = std::string_view::npos;

TEST(Utf8Test, FindsTheFirstByteThatIsNotWellFormed) {
    struct Case {
        const char* name;
        std::string text;
        std::size_t invalidAt;
    };
    // Many cases sit on either side of a limit: E0 A0 80 is U+0800, the first to need three bytes,
    // while E0 9F BF would be U+07FF, which fits in two. The offset is that of the lead byte of
    // the bad character, so "x\xC2" gives 1 and not the length 2.
    const Case cases[] = {
        {"empty", "", kValid},
        {"two-byte characters", "25µl at 4 °C", kValid},
        {"NUL is a character", std::string("a\0b", 3), kValid},
        {"four bytes", "\xF0\x9F\x99\x82", kValid},
        {"lowest two-byte", "\xC2\x80", kValid},
        {"overlong two-byte", "\xC1\xBF", 0},
        {"overlong slash", "ab\xC0\xAF", 2},
        {"lowest three-byte", "\xE0\xA0\x80", kValid},
        {"overlong three-byte", "\xE0\x9F\xBF", 0},
        {"last before the surrogates", "\xED\x9F\xBF", kValid},
        {"surrogate", "\xED\xA0\x80", 0},
        {"first after the surrogates", "\xEE\x80\x80", kValid},
        {"highest code point", "\xF4\x8F\xBF\xBF", kValid},
        {"above U+10FFFF", "\xF4\x90\x80\x80", 0},
        {"lead byte F5", "\xF5\x80\x80\x80", 0},
        {"lone continuation byte", "a\x80", 1},
        {"cut at the end", "x\xC2", 1},
        {"no continuation", "\xC2\x7F", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(base::FindInvalidUtf8(c.text), c.invalidAt) << c.name;
        EXPECT_EQ(base::IsValidUtf8(c.text), c.invalidAt == kValid) << c.name;
    }
}

TEST(Utf8Test, CountsAndCutsByCharactersWithoutLosingBytes) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> characters;
    };
    const Case cases[] = {
        {"empty", "", {}},
        {"ASCII", "abc", {"a", "b", "c"}},
        {"two-byte", "µ°a", {"\xC2\xB5", "\xC2\xB0", "a"}},
        {"four-byte", "\xF0\x9F\x99\x82x", {"\xF0\x9F\x99\x82", "x"}},
        // Text that is not well-formed still falls into whole pieces.
        {"stray continuation bytes first",
         "\x80\x80"
         "a",
         {"\x80\x80", "a"}},
        {"cut at the end", "a\xC3", {"a", "\xC3"}},
    };
    for (const Case& c : cases) {
        const auto characters = base::Utf8Characters(c.text);
        EXPECT_EQ(std::vector<std::string>(characters.begin(), characters.end()), c.characters)
            << c.name;
        EXPECT_EQ(base::Utf8Length(c.text), c.characters.size()) << c.name;
        std::string prefix;
        // Goes one past the number of characters: asking for more than there are gives the whole
        // text.
        for (std::size_t n = 0; n <= c.characters.size() + 1; ++n) {
            EXPECT_EQ(base::Utf8Prefix(c.text, n), prefix) << c.name << " " << n;
            if (n < c.characters.size()) {
                prefix += c.characters[n];
            }
        }
        // The pieces joined give back the text, so no byte is lost even where it is malformed.
        EXPECT_EQ(prefix, c.text) << c.name;
    }
}

} // namespace
