// The pictures of every page: one file for each page of each view, each a
// picture of the whole window; an unknown type writes nothing.
#include "tests/editor/EditorFixture.h"

#include "editor/PageGallery.h"

#include <QImage>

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

} // namespace
} // namespace editortest
