// The recent files list: newest first, once each, at most eight, kept in
// its file; a damaged list file is no list.
#include "editor/RecentFiles.h"

#include "tests/support/Scratch.h"

#include <gtest/gtest.h>

namespace {

TEST(RecentFilesTest, KeepsTheNewestEightOnceEachAcrossRuns) {
    testsupport::ScratchDir dir;
    const auto file = dir.Path() / "editor" / "recent-files.txt";
    {
        editor::RecentFiles recent(file);
        EXPECT_TRUE(recent.Files().empty());
        for (int i = 1; i <= 9; ++i) {
            ASSERT_TRUE(recent.Add("/m/" + std::to_string(i) + ".l48"));
        }
        ASSERT_TRUE(recent.Add("/m/5.l48"));
        EXPECT_FALSE(recent.Add("two\nlines"));
    }
    const editor::RecentFiles again(file);
    EXPECT_EQ(again.Files(),
              (std::vector<std::string>{"/m/5.l48", "/m/9.l48", "/m/8.l48", "/m/7.l48", "/m/6.l48",
                                        "/m/4.l48", "/m/3.l48", "/m/2.l48"}));
}

TEST(RecentFilesTest, AFileThatIsNoListReadsAsEmpty) {
    testsupport::ScratchDir dir;
    std::filesystem::create_directories(dir.Path() / "list");
    // A directory in the file's place.
    const editor::RecentFiles recent(dir.Path() / "list");
    EXPECT_TRUE(recent.Files().empty());
}

} // namespace
