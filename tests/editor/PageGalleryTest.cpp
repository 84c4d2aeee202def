// The pictures of every page: one file for each page of each view, each a
// picture of the whole window, of a new method or of a method file; an
// unknown type or a file that does not open writes nothing.
#include "tests/editor/EditorFixture.h"

#include "editor/PageGallery.h"

#include <QImage>

#include <algorithm>

namespace editortest {
namespace {

TEST_F(EditorTest, EveryPageOfEveryViewBecomesAPicture) {
    const auto files = editor::RenderPages(*window, "single", scratch.Path() / "pages");
    ASSERT_TRUE(files.IsOk()) << files.Message();
    std::vector<std::string> names;
    for (const auto& file : files.Value()) {
        names.push_back(file.filename().string());
        const QImage image(QString::fromStdString(file.string()));
        EXPECT_EQ(image.size(), window->grab().size()) << file;
    }
    // The pump's eight pages, the autosampler's three, the status page.
    ASSERT_EQ(names.size(), 12u);
    EXPECT_EQ(names.front(), "single-pump-mobile-phase.png");
    EXPECT_EQ(names[7], "single-pump-gradient.png");
    EXPECT_EQ(names.back(), "single-status-m48.png");

    const auto none = editor::RenderPages(*window, "triple", scratch.Path() / "none");
    EXPECT_FALSE(none.IsOk());
    EXPECT_NE(none.Message().find("unknown method type \"triple\""), std::string::npos)
        << none.Message();
    EXPECT_FALSE(std::filesystem::exists(scratch.Path() / "none" / "triple-pump-note.png"));
}

TEST_F(EditorTest, AMethodFileBecomesPicturesOfItsOwnPages) {
    ConfigureSecondPump();
    NewMethod("Comprehensive Two Dimension Step");
    ClickTab("2D-1");
    Click("New"); // the file has a table 2D-2 a new method lacks
    const std::filesystem::path file = scratch.Path() / "two-tables.l48";
    ASSERT_TRUE(window->SaveMethodAs(file.string()));
    ASSERT_TRUE(window->NewMethodOfType(hostapp::MethodType::Single).IsOk());

    const auto files = editor::RenderMethodPages(*window, file, "", scratch.Path() / "pages");
    ASSERT_TRUE(files.IsOk()) << files.Message();
    std::vector<std::string> names;
    for (const auto& written : files.Value()) {
        names.push_back(written.filename().string());
        EXPECT_TRUE(std::filesystem::exists(written)) << written;
    }
    EXPECT_EQ(names.front(), "two-tables-pump-mobile-phase.png");
    EXPECT_NE(std::find(names.begin(), names.end(), "two-tables-pump-2d-2.png"), names.end());
    EXPECT_EQ(names.back(), "two-tables-status-m48.png");
    // The file stays open as it was read.
    EXPECT_EQ(qttest::Utf8(window->windowTitle()), "two-tables.l48[*] - Lumora M48 Editor");
    EXPECT_FALSE(window->Session().HasChanges());

    const auto missing = editor::RenderMethodPages(*window, scratch.Path() / "missing.l48", "gone",
                                                   scratch.Path() / "none");
    EXPECT_FALSE(missing.IsOk());
    EXPECT_NE(missing.Message().find("missing.l48"), std::string::npos) << missing.Message();
    EXPECT_FALSE(std::filesystem::exists(scratch.Path() / "none"));
}

} // namespace
} // namespace editortest
