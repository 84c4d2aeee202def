#include "platform/base/AsciiCase.h"

#include <gtest/gtest.h>

namespace {

TEST(AsciiCaseTest, ChangesTheCaseOfAsciiLettersOnly) {
    // The bytes next to the letter ranges ('@' '[' '`' '{') and every byte
    // of a UTF-8 character stay as they are.
    EXPECT_EQ(base::ToLowerAscii("@AZ[`az{ \xC3\x84\xC3\xA4"), "@az[`az{ \xC3\x84\xC3\xA4");
    EXPECT_EQ(base::ToUpperAscii("@AZ[`az{ \xC3\x84\xC3\xA4"), "@AZ[`AZ{ \xC3\x84\xC3\xA4");
    EXPECT_EQ(base::ToUpperAscii("Untitled.l48"), "UNTITLED.L48");
    EXPECT_EQ(base::AsciiToLower('Q'), 'q');
    EXPECT_EQ(base::AsciiToUpper('q'), 'Q');
}

TEST(AsciiCaseTest, ComparesIgnoringAsciiCase) {
    struct Case {
        const char* a;
        const char* b;
        int order; // the sign of CompareIgnoreCase(a, b)
    };
    const Case cases[] = {
        {"Total", "TOTAL", 0}, {"", "", 0},
        {"abc", "ABD", -1},    {"B", "a", 1},
        {"ab", "ABC", -1},                                   // a text sorts after its own prefix
        {"[", "{", -1},                                      // not letters: no case
        {"@", "`", -1},        {"\xC3\x84", "\xC3\xA4", -1}, // not ASCII: no case
        {"\xC3\xA4", "z", 1},                                // bytes compare as unsigned
    };
    for (const Case& c : cases) {
        const int order = base::CompareIgnoreCase(c.a, c.b);
        EXPECT_EQ((order > 0) - (order < 0), c.order) << c.a << " / " << c.b;
        EXPECT_EQ(base::EqualsIgnoreCase(c.a, c.b), c.order == 0) << c.a << " / " << c.b;
        const int reverse = base::CompareIgnoreCase(c.b, c.a);
        EXPECT_EQ((reverse > 0) - (reverse < 0), -c.order) << c.b << " / " << c.a;
    }
}

} // namespace
