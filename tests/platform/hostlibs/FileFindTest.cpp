// The file search: what it finds and in which order.
#include "HostLibsTestSupport.h"

#include "platform/hostlibs/securefile/CFileFindS.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hostlibs::test {
namespace {

std::vector<std::string> Titles(const std::string& pattern) {
    CFileFindS finder;
    std::vector<std::string> titles;
    bool more = finder.FindFile(pattern);
    EXPECT_EQ(finder.GetFileTitle(), ""); // nothing is current before the first move
    while (more) {
        more = finder.FindNextFile();
        titles.push_back(finder.GetFileTitle());
    }
    EXPECT_FALSE(finder.FindNextFile());
    return titles;
}

TEST(FileFindTest, FindsMatchingFilesInNameOrderIgnoringCase) {
    ScratchRoot root;
    const auto dir = root.Path() / "Plates";
    for (const char* name : {"b.plt", "A.plt", "c.PLT", "96 Well.plt", ".hidden.plt", "x.txt"}) {
        WriteBytes(dir / name, "x");
    }
    std::filesystem::create_directories(dir / "d.plt"); // a directory is no file

    EXPECT_EQ(Titles(dir.string() + "/*.plt"),
              (std::vector<std::string>{"96 Well", "A", "b", "c"}));
    EXPECT_EQ(Titles(dir.string() + "/?.txt"), std::vector<std::string>{"x"});
    EXPECT_EQ(Titles(dir.string() + "/*.rck"), std::vector<std::string>{});
    EXPECT_EQ(Titles((root.Path() / "missing").string() + "/*"), std::vector<std::string>{});

    CFileFindS finder;
    ASSERT_TRUE(finder.FindFile(dir.string() + "/b*"));
    EXPECT_FALSE(finder.FindNextFile()); // the one file is also the last
    EXPECT_EQ(finder.GetFileName(), "b.plt");
    EXPECT_EQ(finder.GetFilePath(), (dir / "b.plt").string());
}

} // namespace
} // namespace hostlibs::test
