// A person's drag in a report list: the list tells its parent how far the
// mouse moved, and a drag is refused where a person could not make it.
#include "SimuserTestSupport.h"

#include "platform/win/controls/ListView.h"

#include <array>

namespace simuser::test {
namespace {

// A dialog that keeps each drag notice's control id and distance, read
// while the notice is delivered.
class DragReader final : public win::MessageHandler {
public:
    std::optional<win::LRESULT> HandleMessage(win::HWND, win::UINT msg, win::WPARAM,
                                              win::LPARAM lParam) override {
        if (msg != win::WM_NOTIFY) {
            return std::nullopt;
        }
        const auto* header = reinterpret_cast<const win::NotifyHeader*>(lParam);
        if (header->code == win::LVN_BEGINDRAG) {
            const auto* drag = reinterpret_cast<const win::ListViewDragNotify*>(lParam);
            drags.push_back({drag->hdr.idFrom, drag->dx, drag->dy});
        }
        return std::nullopt;
    }

    std::vector<std::array<int, 3>> drags;
};

class SimuserDragTest : public SimuserTest {
protected:
    // A page holding a labelled report list of two rows.
    win::HWND MakePage() {
        win::CreateParams params;
        params.className = win::kDialogClass;
        params.style = win::WS_VISIBLE;
        params.rect = {0, 0, 200, 100};
        params.handler = &reader;
        page = win::CreateWindow(params);
        user.SetRoot(page);
        Add(page, win::kStaticClass, "Entries", -1);
        const win::HWND grid =
            Add(page, win::kListViewClass, "", 9, win::LVS_REPORT | win::LVS_SINGLESEL);
        auto* view = win::GetControlAs<win::ListView>(grid);
        view->InsertColumn(0, "Time", 40);
        view->InsertItem(0, "0.00");
        view->InsertItem(1, "1.00");
        return grid;
    }

    DragReader reader; // outlives the page's window
    win::HWND page;
};

TEST_F(SimuserDragTest, ADragTellsTheParentHowFarTheMouseMoved) {
    const win::HWND grid = MakePage();

    ASSERT_TRUE(user.Drag("Entries", 4, -1));
    ASSERT_TRUE(user.Drag("grid:1", 0, 0));
    EXPECT_EQ(reader.drags, (std::vector<std::array<int, 3>>{{9, 4, -1}, {9, 0, 0}}));
    EXPECT_EQ(win::GetFocus(), grid); // the press went into the list
    // Nothing else of the list changes.
    EXPECT_EQ(user.RowCount("Entries"), 2);
    EXPECT_EQ(user.SelectedRow("Entries"), -1);
    EXPECT_TRUE(user.Failures().empty());
}

TEST_F(SimuserDragTest, ADragIsRefusedWhereAPersonCouldNotMakeIt) {
    const win::HWND grid = MakePage();
    Add(page, win::kStaticClass, "Flow", -1);
    Add(page, win::kEditClass, "", 10);

    EXPECT_FALSE(user.Drag("Flow", 5, 5));
    win::EnableWindow(grid, false);
    EXPECT_FALSE(user.Drag("Entries", 5, 5));
    win::EnableWindow(grid, true);
    win::ShowWindow(grid, false);
    EXPECT_FALSE(user.Drag("Entries", 5, 5));
    EXPECT_EQ(user.Failures(),
              (std::vector<std::string>{"cannot drag in \"Flow\": it is an edit, not a report list",
                                        "cannot drag in \"Entries\": it is disabled",
                                        "cannot drag in \"Entries\": it is hidden"}));
    EXPECT_TRUE(reader.drags.empty());
}

} // namespace
} // namespace simuser::test
