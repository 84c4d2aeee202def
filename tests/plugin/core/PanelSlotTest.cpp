// The slot of a page that shows one child panel at a time: a panel comes in
// at the slot's place without taking the focus, and goes with its window.
#include "plugin/core/CPanelSlot.h"

#include "tests/plugin/support/PageHarness.h"

#include "platform/afx/Dialog.h"
#include "platform/afx/DialogTemplate.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

enum : int { IDC_SLOT_PAGE_FIELD = 100, IDC_SLOT_PANEL_FIELD = 200 };

const afx::TemplateRegistration s_templates({
    afx::DialogTemplate{"SLOTPAGE",
                        "Slot",
                        {0, 0, 200, 100},
                        0,
                        {afx::tpl::Label("&Page field", {5, 5, 40, 15}),
                         afx::tpl::Edit(IDC_SLOT_PAGE_FIELD, {45, 5, 195, 15})}},
    afx::DialogTemplate{"SLOTPANEL",
                        "Panel",
                        {0, 0, 150, 30},
                        0,
                        {afx::tpl::Label("&Panel field", {5, 5, 40, 15}),
                         afx::tpl::Edit(IDC_SLOT_PANEL_FIELD, {45, 5, 145, 15})}},
});

class SlotPage : public CGenericPropertyPage {
public:
    SlotPage() : CGenericPropertyPage("SLOTPAGE") {}
};

// A panel whose set-up hands the focus to its first field, as a dialog's
// may.
class FocusTakingPanel : public afx::CDialog {
public:
    explicit FocusTakingPanel(afx::CWnd* page) : CDialog("SLOTPANEL", page) {}
    bool Create() { return CDialog::Create(GetTemplateId(), m_pParentWnd); }
    using afx::CDialog::Create;
    bool OnInitDialog() override {
        CDialog::OnInitDialog();
        return true;
    }
};

TEST(PanelSlot, APanelComesInAtItsPlaceWithoutTakingTheFocusAndGoesWithItsWindow) {
    pagetest::PageHarness harness;
    auto* page = new SlotPage;
    harness.Show({page});
    auto& user = harness.User();
    CPanelSlot<FocusTakingPanel> slot(*page, 20, 40);
    user.Type("Page field", "typed");
    const win::HWND field = user.Find("Page field");
    ASSERT_EQ(win::GetFocus(), field);

    ASSERT_TRUE(slot.Fill(std::make_unique<FocusTakingPanel>(page)));
    slot.Show();
    const win::HWND panel = slot.GetPanel()->m_hWnd;
    EXPECT_EQ(win::GetFocus(), field);
    EXPECT_EQ(win::GetParent(panel), page->m_hWnd);
    EXPECT_EQ(win::GetWindowRect(panel).left, 20);
    EXPECT_EQ(win::GetWindowRect(panel).top, 40);
    EXPECT_TRUE(win::GetVisibleFlag(panel));

    // The next panel takes the place of the first, whose window goes.
    ASSERT_TRUE(slot.Fill(std::make_unique<FocusTakingPanel>(page)));
    EXPECT_FALSE(win::IsWindow(panel));
    const win::HWND second = slot.GetPanel()->m_hWnd;
    slot.Empty();
    EXPECT_EQ(slot.GetPanel(), nullptr);
    EXPECT_FALSE(win::IsWindow(second));

    // Nothing to show, or a page without a window, leaves the slot empty.
    EXPECT_FALSE(slot.Fill(nullptr));
    SlotPage unshown;
    CPanelSlot<FocusTakingPanel> hidden(unshown, 0, 0);
    EXPECT_FALSE(hidden.Fill(std::make_unique<FocusTakingPanel>(&unshown)));
    EXPECT_EQ(hidden.GetPanel(), nullptr);
    EXPECT_EQ(user.Failures(), std::vector<std::string>{});
}

} // namespace
