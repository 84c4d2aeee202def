/*
 * Checks a directory listing filtered by a name pattern, and the wildcard matcher on its own. The
 * listing test mixes names that fit with names that must be left out, then compares names, titles
 * and paths.
 */
#include "platform/storage/FileListing.h"

#include "tests/platform/storage/StorageTestSupport.h"

#include <gtest/gtest.h>

namespace {

using storage::test::ScratchDir;
using storage::test::WriteBytes;

TEST(FileListingTest, ListsMatchingFilesInNameOrderIgnoringCase) {
    ScratchDir dir;
    // A.rck and a.rck are meant to be two files, which takes a case-sensitive file system. The
    // hidden .hidden.rck must stay out although its ending fits.
    for (const char* name : {"b.RCK", "a.rck", "Zed.rck", "A.rck", "notes.txt", "x.rck.bak",
                             ".hidden.rck", ".Default.rck.lock", "Four Position.rck"}) {
        WriteBytes(dir.Path() / name, "[Parameters]\n");
    }
    std::filesystem::create_directory(dir.Path() / "folder.rck");

    const std::vector<storage::FileEntry> files = storage::ListFiles(dir.Path(), "*.rck");

    std::vector<std::string> names;
    std::vector<std::string> titles;
    for (const storage::FileEntry& file : files) {
        names.push_back(file.name);
        titles.push_back(file.title);
        EXPECT_EQ(file.path, dir.Path() / file.name);
    }
    // Names that differ only in case still need a fixed order: A.rck comes before a.rck.
    EXPECT_EQ(names, (std::vector<std::string>{"A.rck", "a.rck", "b.RCK", "Four Position.rck",
                                               "Zed.rck"}));
    EXPECT_EQ(titles, (std::vector<std::string>{"A", "a", "b", "Four Position", "Zed"}));
}

TEST(FileListingTest, MissingDirectoryListsNothing) {
    ScratchDir dir;
    EXPECT_TRUE(storage::ListFiles(dir.Path() / "absent", "*").empty());
}

TEST(FileListingTest, WildcardsMatchWholeNames) {
    struct Case {
        const char* name;
        const char* pattern;
        bool matches;
    };
    // For a*bc on abcbc the star must grow past the first bc to reach the end of the name. A ?
    // takes one character, not one byte: µ is two bytes in UTF-8.
    const Case cases[] = {
        {"plate.PLT", "*.plt", true},     {"plate.plt.lock", "*.plt", false},
        {"a.pltx", "*.plt", false},       {"ab.plt", "?.plt", false},
        {"µ.plt", "?.plt", true},         {"anything", "*", true},
        {"abcbc", "a*bc", true},          {"abcbd", "a*bc", false},
        {"rack 1.rck", "rack ?.*", true}, {"", "?", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(storage::MatchesWildcard(c.name, c.pattern), c.matches)
            << c.name << " ~ " << c.pattern;
    }
}

} // namespace
