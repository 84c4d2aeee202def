/*
 * Checks how one script line is split into words, how a word is quoted so that it reads back, and
 * how the text of a setting becomes an integer or stays text. LexLine hands back a word list and
 * an error text, empty on success; QuoteWord is tested through LexLine, as its inverse. The cases
 * share no state.
 */
#include "host/script/ScriptLexer.h"
#include "host/script/ConfigValue.h"

#include <gtest/gtest.h>

namespace {

using hostscript::LexLine;

TEST(ScriptLexer, SplitsWordsAndReadsQuotes) {
    struct Case {
        const char* line;
        std::vector<std::string> words;
    };
    const Case cases[] = {
        {"click OK", {"click", "OK"}},
        {"  type \"&Time (mins)\"  5.0 ", {"type", "&Time (mins)", "5.0"}},
        {"box \"Line one\\nLine two\" OK", {"box", "Line one\nLine two", "OK"}},
        {"type #101 \"say \\\"hi\\\"\\t!\"", {"type", "#101", "say \"hi\"\t!"}},
        {"config set \"Inlets\\InletKernel\\Loop Size\" 50",
         {"config", "set", "Inlets\\InletKernel\\Loop Size", "50"}},
        {"config set Inlets\\A\\B x", {"config", "set", "Inlets\\A\\B", "x"}},
        {"type edit:1 \"\"", {"type", "edit:1", ""}},
        {"   # a comment", {}},
        {"", {}},
        {"click OK # the dialog closes", {"click", "OK"}},
        {"click #1 #", {"click", "#1"}},
        {"click #1 #2", {"click", "#1", "#2"}},
        {"config set \"A\\\\temp\\\\B\" 1", {"config", "set", "A\\temp\\B", "1"}},
        {"config set 'A\\temp\\n \"x\"' 1", {"config", "set", "A\\temp\\n \"x\"", "1"}},
        {"type A ''", {"type", "A", ""}},
    };
    for (const auto& c : cases) {
        const auto lexed = LexLine(c.line);
        EXPECT_TRUE(lexed.error.empty()) << c.line;
        EXPECT_EQ(lexed.words, c.words) << c.line;
    }
}

TEST(ScriptLexer, RefusesUnclosedQuotes) {
    EXPECT_FALSE(LexLine("type A \"open").error.empty());
    // Text that touches a closing quote is refused too, not joined to the word.
    EXPECT_FALSE(LexLine("type A \"x\"y").error.empty());
    EXPECT_FALSE(LexLine("type A 'open").error.empty());
    EXPECT_FALSE(LexLine("type A 'x'y").error.empty());
}

TEST(ScriptLexer, QuotedWordsReadBackAsTheyWere) {
    for (const std::string word :
         {"plain", "two words", "a\\tb", "say \"hi\"", "#id", "'x'", "line\nfeed", "C:\\temp\\"}) {
        // The leading w makes a lost or split word show in the count of two.
        const auto lexed = LexLine("w " + hostscript::QuoteWord(word));
        ASSERT_EQ(lexed.words.size(), 2u) << word;
        EXPECT_EQ(lexed.words[1], word);
    }
}

TEST(ConfigValue, WholeNumbersAreIntegersUnlessForcedToText) {
    using storage::RegistryValue;
    EXPECT_EQ(hostscript::ParseConfigValue("50", false), RegistryValue(50));
    EXPECT_EQ(hostscript::ParseConfigValue("-3", false), RegistryValue(-3));
    EXPECT_EQ(hostscript::ParseConfigValue("50", true), RegistryValue(std::string("50")));
    EXPECT_EQ(hostscript::ParseConfigValue("5.0", false), RegistryValue(std::string("5.0")));
    EXPECT_EQ(hostscript::ParseConfigValue("+5", false), RegistryValue(std::string("+5")));
    // Too large for 32 bits, so it stays text and keeps its digits.
    EXPECT_EQ(hostscript::ParseConfigValue("99999999999", false),
              RegistryValue(std::string("99999999999")));
    EXPECT_EQ(hostscript::ParseConfigValue("Column 1", false),
              RegistryValue(std::string("Column 1")));
}

} // namespace
