/*
 * Runs property sheets modally against a simulated window system and checks which page calls
 * happen, in what order, and what the controls show. DoModal does not return until the sheet ends,
 * so a test first hands its actions to the simulated user, then calls DoModal, and the actions run
 * inside that call. They type, click and send keys through the window system and must end the
 * sheet themselves. Pages write their calls into one log owned by the fixture, which makes the
 * order across pages visible. The recurring rules are that a page gets its window when first
 * shown, and that leaving it validates its field.
 */
#include "platform/afx/PropertySheet.h"
#include "platform/afx/DataExchange.h"
#include "platform/afx/PropertyPage.h"
#include "platform/simuser/SimulatedUser.h"
#include "platform/win/MessageQueue.h"
#include "platform/win/Messages.h"
#include "platform/win/Styles.h"
#include "platform/win/Window.h"
#include "platform/win/controls/Button.h"
#include "platform/win/controls/Edit.h"
#include "platform/win/controls/TabControl.h"

#include "tests/support/ExpectAllDone.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using win::HWND;

// Both templates give their edit this id, so one data exchange routine serves a page built from
// either.
constexpr int kValueEdit = 101;

// The control behind a window; a missing one ends the test program, as
// nothing after it could run.
template <class T> T& ControlOf(HWND hwnd) {
    T* control = win::GetControlAs<T>(hwnd);
    // A gtest ASSERT needs a function that returns void, and this one must return a reference, so
    // it stops the program instead.
    if (control == nullptr) {
        std::fprintf(stderr, "no such control: window %u\n", hwnd.Value());
        std::abort();
    }
    return *control;
}

// A page with one whole-number field checked against 1 to 10; it writes
// every framework call it gets into a log shared by the pages of a test.
class RecordingPage : public afx::CPropertyPage {
public:
    // The log is kept by reference and must outlive the page. With an empty caption the tab shows
    // the caption of the template.
    RecordingPage(std::string name, std::vector<std::string>& log, afx::TemplateId id,
                  std::string caption = {})
        : CPropertyPage(std::move(id), std::move(caption)), m_name(std::move(name)), m_log(log) {}

    void DoDataExchange(afx::CDataExchange* pDX) override {
        // The flag is false when members are written to the controls, so this counts loads and not
        // saves.
        if (!pDX->m_bSaveAndValidate) {
            ++loads;
        }
        // The exchange must come before the check: on a save it reads the edit into the member,
        // and the check then tests that new number.
        afx::DDX_Text(pDX, kValueEdit, value);
        afx::DDV_MinMaxInt(pDX, value, 1, 10);
    }
    bool OnSetActive() override {
        Log("SetActive");
        return CPropertyPage::OnSetActive();
    }
    bool OnKillActive() override {
        // The base class does the validation, so it runs first and its answer decides which entry
        // is logged.
        const bool ok = CPropertyPage::OnKillActive();
        Log(ok ? "KillActive" : "KillActive refused");
        return ok;
    }
    void OnOK() override { Log("OK"); }
    void OnCancel() override { Log("Cancel"); }
    bool OnApply() override {
        Log("Apply");
        // The base class goes on to call OnOK, which is why an apply leaves "Apply" followed by
        // "OK" in the log.
        return CPropertyPage::OnApply();
    }

    // Starts inside the range of 1 to 10, so a page nobody typed into passes its check.
    int value = 5;
    int loads = 0;

private:
    void Log(const std::string& what) { m_log.push_back(m_name + ":" + what); }

    std::string m_name;
    std::vector<std::string>& m_log;
};

class PropertySheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The two templates differ in caption and size but have the same controls, so a sheet can
        // be tested with unequal pages.
        afx::TemplateRegistry::Register({"TEST_PAGE_WIDE",
                                         "Wide",
                                         {0, 0, 220, 90},
                                         0,
                                         {afx::tpl::Label("&Value", {5, 5, 60, 15}),
                                          afx::tpl::Edit(kValueEdit, {65, 5, 120, 17})}});
        afx::TemplateRegistry::Register({"TEST_PAGE_TALL",
                                         "Tall",
                                         {0, 0, 160, 140},
                                         0,
                                         {afx::tpl::Label("&Value", {5, 5, 60, 15}),
                                          afx::tpl::Edit(kValueEdit, {65, 5, 120, 17})}});
    }
    // Runs after the test body, when its local sheets and pages are already gone. Windows, queued
    // messages and templates outlive a fixture, so they are removed here to keep them out of the
    // next test.
    void TearDown() override {
        testsupport::ExpectAllDone(user);
        win::DestroyAllWindows();
        win::ClearMessageQueue();
        afx::TemplateRegistry::Unregister("TEST_PAGE_WIDE");
        afx::TemplateRegistry::Unregister("TEST_PAGE_TALL");
    }

    static win::TabControl& Tabs(HWND sheet) {
        return ControlOf<win::TabControl>(win::GetDlgItem(sheet, afx::IDC_SHEET_TABS));
    }
    static void Click(HWND sheet, int id) {
        ControlOf<win::Button>(win::GetDlgItem(sheet, id)).Click();
    }
    static win::Edit& ValueEdit(const afx::CPropertyPage& page) {
        // Needs a page whose window exists, which means one that has been shown in the current
        // run.
        return ControlOf<win::Edit>(win::GetDlgItem(page.m_hWnd, kValueEdit));
    }
    static void Type(const afx::CPropertyPage& page, const std::string& text) {
        ValueEdit(page).Type(text);
    }

    // Works in each sheet that runs modally; the work acts on the sheet's
    // controls through the window system.
    simuser::SimulatedUser user;
    std::vector<std::string> log;
};

TEST_F(PropertySheetTest, BuildsTheSheetAndCreatesOnlyTheShownPage) {
    RecordingPage first("A", log, "TEST_PAGE_WIDE", "First");
    RecordingPage second("B", log, "TEST_PAGE_TALL"); // tab text from the template
    afx::CPropertySheet sheet("Settings");
    sheet.AddPage(&first);
    sheet.AddPage(&second);
    // A page joins a sheet once. The repeated call adds no tab, as the two captions below show.
    sheet.AddPage(&first); // already there

    // Capturing by reference works because the actions run during DoModal below, while the pages
    // and the sheet are still in scope.
    user.OnModal([&](simuser::SimulatedUser&, HWND dialog) {
        EXPECT_EQ(win::GetClassName(dialog), win::kDialogClass);
        EXPECT_EQ(win::GetWindowText(dialog), "Settings");
        EXPECT_EQ(Tabs(dialog).Captions(), (std::vector<std::string>{"First", "Tall"}));
        EXPECT_EQ(Tabs(dialog).GetCurSel(), 0);

        const HWND ok = win::GetDlgItem(dialog, win::IDOK);
        EXPECT_EQ(win::GetWindowText(ok), "OK");
        EXPECT_EQ(ControlOf<win::Button>(ok).Kind(), win::ButtonKind::DefaultPush);
        EXPECT_EQ(win::GetWindowText(win::GetDlgItem(dialog, win::IDCANCEL)), "Cancel");
        const HWND apply = win::GetDlgItem(dialog, afx::ID_APPLY_NOW);
        EXPECT_EQ(win::GetWindowText(apply), "&Apply");
        EXPECT_FALSE(win::IsWindowEnabled(apply)); // nothing modified yet

        // An ASSERT in here leaves only the lambda, not the test, so the clicks after it would be
        // skipped too.
        ASSERT_TRUE(first.HasWindow());
        EXPECT_EQ(win::GetParent(first.m_hWnd), dialog);
        EXPECT_EQ(first.GetSheet(), &sheet);
        EXPECT_TRUE(first.IsWindowVisible());
        EXPECT_EQ(ValueEdit(first).GetText(), "5");
        EXPECT_EQ(win::GetFocus(), win::GetDlgItem(first.m_hWnd, kValueEdit));
        // The second page is in the sheet and has its tab, but it gets no window until it is
        // shown.
        EXPECT_FALSE(second.HasWindow());
        Click(dialog, win::IDCANCEL);
    });

    EXPECT_EQ(sheet.DoModal(), win::IDCANCEL);
    // Guards against an empty pass: had the sheet not run, the checks inside the lambda would not
    // have run either.
    EXPECT_EQ(user.PendingModals(), 0u); // the sheet ran
    EXPECT_EQ(log, (std::vector<std::string>{"A:SetActive", "A:Cancel"}));
    EXPECT_FALSE(sheet.HasWindow());
    EXPECT_FALSE(first.HasWindow());
}

TEST_F(PropertySheetTest, NoApplyButtonWhenTurnedOff) {
    RecordingPage page("A", log, "TEST_PAGE_WIDE");
    afx::CPropertySheet sheet("Column Configuration");
    // Set before the sheet runs, because the buttons are built with it.
    sheet.SetApplyButton(false);
    sheet.AddPage(&page);
    user.OnModal([&](simuser::SimulatedUser&, HWND dialog) {
        EXPECT_FALSE(win::GetDlgItem(dialog, afx::ID_APPLY_NOW));
        EXPECT_TRUE(win::GetDlgItem(dialog, win::IDOK));
        EXPECT_TRUE(win::GetDlgItem(dialog, win::IDCANCEL));
        Click(dialog, win::IDOK);
    });
    EXPECT_EQ(sheet.DoModal(), win::IDOK);
}

TEST_F(PropertySheetTest, AFailingFieldVetoesTheTabChange) {
    RecordingPage first("A", log, "TEST_PAGE_WIDE");
    RecordingPage second("B", log, "TEST_PAGE_TALL");
    afx::CPropertySheet sheet("Sheet");
    sheet.AddPage(&first);
    sheet.AddPage(&second);

    user.OnModal([&](simuser::SimulatedUser&, HWND dialog) {
        Type(first, "42");
        // The box opens inside the click that follows and blocks it, so the answer must be
        // arranged beforehand.
        user.ExpectBox(afx::IntegerRangeMessage(1, 10));
        // 42 lies above the limit of 10, so the page refuses to be left. The old tab stays
        // selected and the second page is not even created.
        EXPECT_FALSE(Tabs(dialog).ClickTab(1));
        EXPECT_EQ(Tabs(dialog).GetCurSel(), 0);
        EXPECT_EQ(sheet.GetActiveIndex(), 0);
        EXPECT_FALSE(second.HasWindow());
        ASSERT_EQ(user.Boxes().size(), 1u);
        EXPECT_EQ(user.Boxes()[0].text, afx::IntegerRangeMessage(1, 10));
        // The message box belongs to the sheet and not to the page, and the focus then goes back
        // to the field that failed.
        EXPECT_EQ(user.Boxes()[0].owner, dialog);
        EXPECT_EQ(win::GetFocus(), ValueEdit(first).Handle());

        Type(first, "7");
        EXPECT_TRUE(Tabs(dialog).ClickTab(1));
        EXPECT_EQ(first.value, 7);
        EXPECT_EQ(sheet.GetActivePage(), &second);
        // Leaving a page hides its window but keeps it, so the page still takes part in OK and
        // Cancel.
        EXPECT_FALSE(first.IsWindowVisible());
        EXPECT_TRUE(second.IsWindowVisible());
        EXPECT_EQ(win::GetFocus(), ValueEdit(second).Handle());

        // Coming back loads the page again from its members.
        first.value = 3;
        const int loadsBefore = first.loads;
        EXPECT_TRUE(Tabs(dialog).ClickTab(0));
        EXPECT_EQ(first.loads, loadsBefore + 1);
        EXPECT_EQ(ValueEdit(first).GetText(), "3");
        Click(dialog, win::IDOK);
    });

    EXPECT_EQ(sheet.DoModal(), win::IDOK);
    // One refusal, then a pass for each page left. OK validates only the active page A, but
    // afterwards calls OnOK on both created pages in page order.
    EXPECT_EQ(log, (std::vector<std::string>{"A:SetActive", "A:KillActive refused", "A:KillActive",
                                             "B:SetActive", "B:KillActive", "A:SetActive",
                                             "A:KillActive", "A:OK", "B:OK"}));
}

TEST_F(PropertySheetTest, OkNeedsTheActivePageAndRunsOnOkOfCreatedPagesOnly) {
    RecordingPage first("A", log, "TEST_PAGE_WIDE");
    RecordingPage second("B", log, "TEST_PAGE_TALL");
    RecordingPage third("C", log, "TEST_PAGE_TALL", "Third");
    // The last argument is the index of the page to start on, so B is shown first and A and C are
    // not created.
    afx::CPropertySheet sheet("Sheet", nullptr, 1);
    sheet.AddPage(&first);
    sheet.AddPage(&second);
    sheet.AddPage(&third);
    EXPECT_EQ(sheet.GetActiveIndex(), 1);

    user.OnModal([&](simuser::SimulatedUser&, HWND dialog) {
        EXPECT_EQ(Tabs(dialog).GetCurSel(), 1);
        // 0 is just below the lower limit of 1, so OK is refused and the sheet goes on running.
        Type(second, "0");
        user.ExpectBox(afx::IntegerRangeMessage(1, 10));
        Click(dialog, win::IDOK);
        EXPECT_FALSE(win::IsModalEnded(dialog));
        EXPECT_EQ(user.Boxes().size(), 1u);

        // Enter inside the page presses the sheet's default button.
        Type(second, "9");
        // The key goes to the page's window, not the sheet's, so the page has to pass it on.
        win::SendMessage(second.m_hWnd, win::WM_KEYDOWN, win::VK_RETURN);
        EXPECT_TRUE(win::IsModalEnded(dialog));
    });

    EXPECT_EQ(sheet.DoModal(), win::IDOK);
    EXPECT_EQ(second.value, 9);
    EXPECT_EQ(log, (std::vector<std::string>{"B:SetActive", "B:KillActive refused", "B:KillActive",
                                             "B:OK"}));
}

TEST_F(PropertySheetTest, CancelAndEscapeRunOnCancelOfCreatedPages) {
    RecordingPage first("A", log, "TEST_PAGE_WIDE");
    RecordingPage second("B", log, "TEST_PAGE_TALL");
    RecordingPage third("C", log, "TEST_PAGE_TALL");
    afx::CPropertySheet sheet("Sheet");
    sheet.AddPage(&first);
    sheet.AddPage(&second);
    sheet.AddPage(&third);

    user.OnModal([&](simuser::SimulatedUser&, HWND dialog) {
        EXPECT_TRUE(Tabs(dialog).ClickTab(1));
        // 99 would fail the check. No box is announced, and the test later confirms that none
        // appeared.
        Type(second, "99"); // Cancel does not check the fields
        win::SendMessage(second.m_hWnd, win::WM_KEYDOWN, win::VK_ESCAPE);
    });
    EXPECT_EQ(sheet.DoModal(), win::IDCANCEL);
    // A is hidden by now but was created, so it hears of the cancel. C was not shown and is left
    // out, and B gets no KillActive.
    EXPECT_EQ(log, (std::vector<std::string>{"A:SetActive", "A:KillActive", "B:SetActive",
                                             "A:Cancel", "B:Cancel"}));
    EXPECT_TRUE(user.Boxes().empty());

    // A second run starts on the page shown last and creates its windows again.
    log.clear();
    // The first set of actions served the first run, so the second run needs its own.
    user.OnModal([&](simuser::SimulatedUser&, HWND dialog) { Click(dialog, win::IDCANCEL); });
    EXPECT_EQ(sheet.DoModal(), win::IDCANCEL);
    // A is missing although the first run had created it: only windows of the current run count.
    EXPECT_EQ(log, (std::vector<std::string>{"B:SetActive", "B:Cancel"}));
}

TEST_F(PropertySheetTest, ApplyFollowsTheModifiedPagesAndKeepsTheSheetOpen) {
    RecordingPage first("A", log, "TEST_PAGE_WIDE");
    RecordingPage second("B", log, "TEST_PAGE_TALL");
    afx::CPropertySheet sheet("Sheet");
    sheet.AddPage(&first);
    sheet.AddPage(&second);

    user.OnModal([&](simuser::SimulatedUser&, HWND dialog) {
        const HWND apply = win::GetDlgItem(dialog, afx::ID_APPLY_NOW);
        // Visiting the second page gives both pages a window, so both can take part in the apply.
        EXPECT_TRUE(Tabs(dialog).ClickTab(1));
        second.SetModified();
        EXPECT_TRUE(win::IsWindowEnabled(apply));
        Type(second, "4");
        // Drops the entries from opening and changing tabs, so the next comparison holds the apply
        // alone.
        log.clear();
        Click(dialog, afx::ID_APPLY_NOW);
        // The active page is validated first, then each created page applies in page order. A
        // takes part although only B was marked modified.
        EXPECT_EQ(log,
                  (std::vector<std::string>{"B:KillActive", "A:Apply", "A:OK", "B:Apply", "B:OK"}));
        EXPECT_EQ(second.value, 4);
        EXPECT_FALSE(second.IsModified());
        // With the flag of B cleared, no page is modified and the button turns grey again.
        EXPECT_FALSE(win::IsWindowEnabled(apply));
        EXPECT_FALSE(win::IsModalEnded(dialog));

        // A failing field stops the apply before any page applies.
        second.SetModified();
        Type(second, "11");
        log.clear();
        user.ExpectBox(afx::IntegerRangeMessage(1, 10));
        Click(dialog, afx::ID_APPLY_NOW);
        EXPECT_EQ(log, (std::vector<std::string>{"B:KillActive refused"}));
        // The refused apply keeps the modified flag, so the change still counts as not applied.
        EXPECT_TRUE(second.IsModified());
        Click(dialog, win::IDCANCEL);
    });
    EXPECT_EQ(sheet.DoModal(), win::IDCANCEL);
}

TEST_F(PropertySheetTest, PagesChangeWhileTheSheetRuns) {
    RecordingPage first("A", log, "TEST_PAGE_WIDE");
    RecordingPage second("B", log, "TEST_PAGE_TALL");
    RecordingPage added("C", log, "TEST_PAGE_TALL", "Added");
    afx::CPropertySheet sheet("Sheet");
    sheet.AddPage(&first);
    sheet.AddPage(&second);

    user.OnModal([&](simuser::SimulatedUser&, HWND dialog) {
        // Adding to a running sheet must create the tab at once, not at the next run.
        sheet.AddPage(&added);
        EXPECT_EQ(Tabs(dialog).Captions(), (std::vector<std::string>{"Wide", "Tall", "Added"}));
        EXPECT_TRUE(sheet.SetActivePage(&added));
        EXPECT_EQ(Tabs(dialog).GetCurSel(), 2);

        // Taking the active page away shows the one now in its place.
        sheet.RemovePage(&added);
        EXPECT_FALSE(added.HasWindow());
        EXPECT_EQ(sheet.GetPageCount(), 2);
        // Removing index 2 of three pages leaves indexes 0 and 1, so the last remaining page, B,
        // is shown.
        EXPECT_EQ(sheet.GetActivePage(), &second);
        EXPECT_EQ(Tabs(dialog).GetCurSel(), 1);
        EXPECT_TRUE(second.IsWindowVisible());

        // Removing a page before the active one moves the active index from 1 to 0. B stays active
        // and gets no new SetActive.
        sheet.RemovePage(0);
        EXPECT_EQ(sheet.GetActiveIndex(), 0);
        EXPECT_EQ(Tabs(dialog).Captions(), (std::vector<std::string>{"Tall"}));
        Click(dialog, win::IDOK);
    });
    EXPECT_EQ(sheet.DoModal(), win::IDOK);
    // C has no KillActive because removal skips validation, and A has no OK because it left the
    // sheet before the click.
    EXPECT_EQ(log, (std::vector<std::string>{"A:SetActive", "A:KillActive", "C:SetActive",
                                             "B:SetActive", "B:KillActive", "B:OK"}));
}

TEST_F(PropertySheetTest, RefusesToRunWithoutAShowablePage) {
    afx::CPropertySheet empty("Empty");
    EXPECT_EQ(empty.DoModal(), -1);

    // This template name is not registered, so the page cannot get a window and the sheet has
    // nothing to show.
    RecordingPage unknown("X", log, "NO_SUCH_TEMPLATE", "Unknown");
    afx::CPropertySheet sheet("Sheet");
    sheet.AddPage(&unknown);
    EXPECT_EQ(sheet.DoModal(), -1);
    EXPECT_EQ(user.Failures(), std::vector<std::string>{}); // no sheet ran
    EXPECT_FALSE(sheet.HasWindow());
    EXPECT_TRUE(win::TopLevelWindows().empty());
}

TEST_F(PropertySheetTest, EnterInAPageOutsideASheetEndsNothing) {
    // Without a sheet there is nobody to end, so Enter and Escape must leave the page visible and
    // call neither OnOK nor OnCancel.
    RecordingPage page("A", log, "TEST_PAGE_WIDE");
    afx::CWnd host;
    ASSERT_TRUE(host.CreateEx("Host", "", win::WS_VISIBLE, {0, 0, 300, 200}, nullptr, 0));
    ASSERT_TRUE(page.Create(&host));
    EXPECT_EQ(page.GetSheet(), nullptr);
    win::SendMessage(page.m_hWnd, win::WM_KEYDOWN, win::VK_RETURN);
    win::SendMessage(page.m_hWnd, win::WM_KEYDOWN, win::VK_ESCAPE);
    EXPECT_TRUE(page.IsWindowVisible());
    EXPECT_TRUE(log.empty());
}

} // namespace
