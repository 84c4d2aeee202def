// The pictures of every page: one file for each page of each view, each a
// picture of the whole window; an unknown type writes nothing.
#include "tests/editor/EditorFixture.h"

#include "editor/PageGallery.h"

#include <QImage>

namespace editortest {
namespace {

TEST_F(EditorTest, EveryPageOfEveryViewBecomesAPicture) {
    std::string error;
    const auto files = editor::RenderPages(*window, "single", scratch.Path() / "pages", error);
    ASSERT_FALSE(files.empty()) << error;
    std::vector<std::string> names;
    for (const auto& file : files) {
        names.push_back(file.filename().string());
        const QImage image(QString::fromStdString(file.string()));
        EXPECT_EQ(image.size(), window->grab().size()) << file;
    }
    // The pump's eight pages, the autosampler's three, the status page.
    ASSERT_EQ(names.size(), 12u);
    EXPECT_EQ(names.front(), "single-pump-mobile-phase.png");
    EXPECT_EQ(names[7], "single-pump-gradient.png");
    EXPECT_EQ(names.back(), "single-status-m48.png");

    EXPECT_TRUE(editor::RenderPages(*window, "triple", scratch.Path() / "none", error).empty());
    EXPECT_NE(error.find("unknown method type \"triple\""), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(scratch.Path() / "none" / "triple-pump-note.png"));
}

} // namespace
} // namespace editortest
