// A page of a tabbed view in a main window with a menu bar, used from the
// keyboard and at a small size: bitmap buttons keep their captions, Tab
// goes in reading order with one stop per radio group, the arrows pick a
// radio button, Alt+letter reaches the page before the menus, Ctrl+Tab and
// Ctrl+PgDn turn pages, tabbing into a list selects no row, and a page
// larger than its room scrolls to the control in focus.
#include "platform/afx/Dialog.h"
#include "platform/afx/DialogTemplate.h"
#include "platform/qt/LayoutCheck.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/win/Messages.h"
#include "platform/win/Styles.h"
#include "platform/win/Window.h"
#include "platform/win/controls/Button.h"
#include "platform/win/controls/ListView.h"
#include "platform/win/controls/TabControl.h"

#include "tests/platform/qt/support/ModalAnswers.h"

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace afx;

// The ids are consecutive on purpose: FlowPage maps clicks with a loop from IDC_FLOW to IDC_NOTE,
// so a new clickable control must fall inside 201 to 209. The list, 210, stays outside because it
// reports through WM_NOTIFY instead.
enum : int {
    IDC_FLOW = 201,
    IDC_CURVE = 202,
    IDC_LINEAR = 203,
    IDC_STEP = 204,
    IDC_CURVED = 205,
    IDC_HIGH = 206,
    IDC_ADD = 207,
    IDC_SEEK = 208,
    IDC_NOTE = 209,
    IDC_TABLE = 210,
};

// Two columns whose controls the template lists zig-zag: "Note" (left)
// comes after "Seek" (right).
const TemplateRegistration s_templates({DialogTemplate{
    "QTKEYSPAGE",
    "Flow",
    {0, 0, 300, 180},
    0,
    {
        tpl::Group("Flow", {5, 5, 140, 80}),
        tpl::Label("&Flow", {10, 15, 50, 25}),
        tpl::Edit(IDC_FLOW, {55, 15, 135, 25}),
        tpl::Label("Cur&ve", {10, 30, 50, 40}),
        tpl::Edit(IDC_CURVE, {55, 30, 135, 40}),
        tpl::Radio(IDC_LINEAR, "&Linear", {10, 45, 70, 55}, win::WS_GROUP | win::WS_TABSTOP),
        tpl::Radio(IDC_STEP, "Ste&p", {75, 45, 135, 55}),
        tpl::Radio(IDC_CURVED, "Curve&d", {10, 60, 70, 70}),
        tpl::Label("&High Limit", {150, 10, 220, 20}),
        tpl::Edit(IDC_HIGH, {225, 10, 290, 20}),
        tpl::Bitmap(IDC_ADD, "ADD", {225, 30, 290, 44}),
        tpl::Check(IDC_SEEK, "&Seek", {150, 50, 220, 60}, win::WS_GROUP),
        tpl::Label("&Note", {5, 90, 50, 100}),
        tpl::Edit(IDC_NOTE, {55, 90, 140, 100}),
        tpl::Grid(IDC_TABLE, {5, 110, 290, 170}, win::LVS_SINGLESEL),
    },
}});

// Records what its controls report in m_notes, so a test can clear the record, press keys and
// compare exactly which notifications came, and in which order.
class FlowPage : public CDialog {
public:
    FlowPage() : CDialog("QTKEYSPAGE") {}
    // A click is stored as (control id, 0) and an item change of the list as (IDC_TABLE, 1).
    std::vector<std::pair<int, int>> m_notes; // (id, code)

protected:
    bool OnInitDialog() override {
        // Fills the list with the rows "0.00", "5.00" and "10.00" and selects none of them, which
        // the list test depends on.
        auto* grid = win::GetControlAs<win::ListView>(GetDlgItemHandle(IDC_TABLE));
        grid->InsertColumn(0, "Time", 60);
        for (int row = 0; row < 3; ++row) {
            grid->InsertItem(row, std::to_string(row * 5) + ".00");
        }
        // The group starts with its first button checked, so Tab has a definite button to stop at.
        win::GetControlAs<win::Button>(GetDlgItemHandle(IDC_LINEAR))->SetCheck(win::BST_CHECKED);
        return CDialog::OnInitDialog();
    }
    void DeclareMessageMap(MessageMap& map) override {
        CDialog::DeclareMessageMap(map);
        // The id is captured by value; a reference to the loop variable would dangle once the map
        // is built.
        for (int id = IDC_FLOW; id <= IDC_NOTE; ++id) {
            map.OnControl(id, win::BN_CLICKED, [this, id] { m_notes.emplace_back(id, 0); });
        }
        // Every item change is recorded, whatever changed, so a list that merely gains focus must
        // not change an item if m_notes is to stay empty.
        map.OnNotify(IDC_TABLE, win::LVN_ITEMCHANGED, [this](win::NotifyHeader*, win::LRESULT*) {
            m_notes.emplace_back(IDC_TABLE, 1);
        });
    }
};

// The view: refuses to turn its page while locked.
class ViewHandler : public win::MessageHandler {
public:
    bool locked = false;
    int turns = 0;
    std::optional<win::LRESULT> HandleMessage(win::HWND, win::UINT msg, win::WPARAM,
                                              win::LPARAM lParam) override {
        // Only WM_NOTIFY carries a NotifyHeader in lParam, so this test has to come before the
        // cast.
        if (msg != win::WM_NOTIFY) {
            return std::nullopt;
        }
        const auto* header = reinterpret_cast<const win::NotifyHeader*>(lParam);
        if (header->code == win::TCN_SELCHANGING) {
            // As in Win32, a nonzero answer to TCN_SELCHANGING keeps the current tab, and zero
            // lets the change go on.
            return locked ? 1 : 0;
        }
        if (header->code == win::TCN_SELCHANGE) {
            // TCN_SELCHANGE follows a change that was let through, so turns counts completed page
            // turns and not refused attempts.
            ++turns;
        }
        return 0;
    }
};

// Builds the windows frame, view, then tab strip and page side by side in the view, and shows the
// frame's widget inside a real QMainWindow. The front end is a member, so it exists before SetUp
// creates the first window. The windows hold the address of handler, so TearDown destroys them
// while the members are still alive.
class QtBackendKeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        frame =
            win::CreateWindow({"KeysFrame", {}, win::WS_VISIBLE, {0, 0, 300, 220}, {}, 0, nullptr});
        view = win::CreateWindow({"KeysView",
                                  {},
                                  win::WS_CHILD | win::WS_VISIBLE,
                                  {0, 0, 300, 220},
                                  frame,
                                  1,
                                  &handler});
        tabs = win::CreateWindow({win::kTabControlClass,
                                  {},
                                  win::WS_CHILD | win::WS_VISIBLE | win::WS_TABSTOP,
                                  {2, 2, 298, 218},
                                  view,
                                  2,
                                  nullptr});
        auto* strip = win::GetControlAs<win::TabControl>(tabs);
        strip->InsertItem(0, "Flow");
        strip->InsertItem(1, "Other");
        strip->SetCurSel(0);
        ASSERT_TRUE(page.Create(CWnd::FromHandle(view)));
        // The rectangle is left, top, right, bottom: 306 - 6 by 200 - 20 gives 300 by 180, the
        // size in the template, placed below the tabs.
        win::MoveWindow(page.m_hWnd, {6, 20, 306, 200});
        win::ShowWindow(page.m_hWnd, true);
        main.setCentralWidget(front.Backend().WidgetFor(frame));
        // File and Help share their letters F and H with "&Flow" and "&High Limit" on the page,
        // while X of Extra belongs to no control there. The Alt+letter test needs both kinds.
        QMenu* file = main.menuBar()->addMenu("&File");
        file->addAction("&New");
        main.menuBar()->addMenu("&Help")->addAction("&About");
        main.menuBar()->addMenu("E&xtra")->addAction("&Nothing");
        main.show();
        // Without an active window Qt has no focus widget, and Press would have nowhere to send
        // its keys.
        ASSERT_TRUE(qttest::Activate(&main));
    }
    void TearDown() override {
        // setCentralWidget made the main window the owner of the frame's widget. Taking it back
        // first keeps the main window from deleting a widget that belongs to the back end.
        main.takeCentralWidget();
        win::DestroyAllWindows();
        // Widgets released with deleteLater are deleted here, so none of them lives on into the
        // next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QWidget* W(int id) { return front.Backend().WidgetFor(page.GetDlgItemHandle(id)); }
    win::HWND H(int id) { return page.GetDlgItemHandle(id); }
    // The key goes where Qt has the focus, as a person's would.
    static void Press(int key, Qt::KeyboardModifiers mods = {}) {
        // The target is looked up anew for each key, so a run of presses follows the focus. A
        // failed ASSERT_NE leaves only this function; the calling test goes on.
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, static_cast<Qt::Key>(key), mods);
        QCoreApplication::processEvents();
    }
    // Reads the state of the win control, not of the Qt widget; a test that cares about both has
    // to check the widget as well.
    bool Checked(int id) {
        return win::GetControlAs<win::Button>(H(id))->GetCheck() == win::BST_CHECKED;
    }

    qtui::QtFrontEnd front;
    ViewHandler handler;
    win::HWND frame, view, tabs;
    FlowPage page;
    QMainWindow main;
};

TEST_F(QtBackendKeysTest, BitmapButtonsKeepTheirCaptions) {
    auto* add = qobject_cast<QPushButton*>(W(IDC_ADD));
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->text(), "Add");
    // A click, the loss of focus and a disable and enable each change the button's state, and the
    // caption has to survive all of them.
    QTest::mouseClick(add, Qt::LeftButton);
    EXPECT_EQ(add->text(), "Add");
    QTest::mouseClick(W(IDC_FLOW), Qt::LeftButton);
    EXPECT_EQ(add->text(), "Add");
    win::EnableWindow(H(IDC_ADD), false);
    win::EnableWindow(H(IDC_ADD), true);
    EXPECT_EQ(add->text(), "Add");
    EXPECT_EQ(add->accessibleName(), "Add");
    // The edit has no caption of its own, so its name comes from the label "&Flow" beside it,
    // without the ampersand.
    EXPECT_EQ(W(IDC_FLOW)->accessibleName(), "Flow");
    EXPECT_EQ(W(IDC_SEEK)->accessibleName(), "Seek");
}

TEST_F(QtBackendKeysTest, TabFollowsReadingOrderWithOneStopPerRadioGroup) {
    QTest::mouseClick(W(IDC_FLOW), Qt::LeftButton);
    ASSERT_EQ(win::GetFocus(), H(IDC_FLOW));
    // The left column is read to its end before the right one, so Note comes before High although
    // the template lists it after Seek. Step and Curved are missing because Linear is the group's
    // single stop. After the list come the tab strip and then the first edit again.
    const std::vector<win::HWND> forward{H(IDC_CURVE), H(IDC_LINEAR), H(IDC_NOTE),
                                         H(IDC_HIGH),  H(IDC_ADD),    H(IDC_SEEK),
                                         H(IDC_TABLE), tabs,          H(IDC_FLOW)};
    for (const win::HWND expected : forward) {
        Press(Qt::Key_Tab);
        EXPECT_EQ(win::GetFocus(), expected)
            << win::GetDlgCtrlID(expected) << " got " << win::GetDlgCtrlID(win::GetFocus());
        // The win focus and the Qt focus are kept separately, so both must name the same control.
        EXPECT_EQ(front.Backend().WindowFor(QApplication::focusWidget()), expected);
    }
    // Focus already rests on the last entry, IDC_FLOW, so the way back starts one before it, at
    // the tab strip, and ends at IDC_CURVE.
    for (auto it = forward.rbegin() + 1; it != forward.rend(); ++it) {
        // Qt reports Shift+Tab as the key Backtab, not as Tab with a modifier.
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(win::GetFocus(), *it) << win::GetDlgCtrlID(*it);
    }
}

TEST_F(QtBackendKeysTest, ArrowsPickTheRadioButtonThroughItsClick) {
    QTest::mouseClick(W(IDC_CURVE), Qt::LeftButton);
    Press(Qt::Key_Tab);
    ASSERT_EQ(win::GetFocus(), H(IDC_LINEAR));
    // Drops whatever was recorded on the way here, so that the comparison below sees only the
    // arrow keys.
    page.m_notes.clear();
    Press(Qt::Key_Down);
    EXPECT_EQ(win::GetFocus(), H(IDC_STEP));
    EXPECT_TRUE(Checked(IDC_STEP));
    EXPECT_FALSE(Checked(IDC_LINEAR));
    Press(Qt::Key_Right);
    EXPECT_TRUE(Checked(IDC_CURVED));
    Press(Qt::Key_Down); // round to the first
    EXPECT_TRUE(Checked(IDC_LINEAR));
    Press(Qt::Key_Up);
    EXPECT_TRUE(Checked(IDC_CURVED));
    // The last pick is checked on the Qt side too, since Checked looks only at the win control.
    EXPECT_TRUE(qobject_cast<QRadioButton*>(W(IDC_CURVED))->isChecked());
    // Four key presses give exactly four clicks, each from the newly picked button; the button
    // that loses its check reports nothing.
    const std::vector<std::pair<int, int>> clicks{
        {IDC_STEP, 0}, {IDC_CURVED, 0}, {IDC_LINEAR, 0}, {IDC_CURVED, 0}};
    EXPECT_EQ(page.m_notes, clicks);
    // The group's stop is now its checked button, both ways.
    Press(Qt::Key_Tab);
    EXPECT_EQ(win::GetFocus(), H(IDC_NOTE));
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(win::GetFocus(), H(IDC_CURVED));
}

TEST_F(QtBackendKeysTest, AltLetterReachesThePageBeforeTheMenus) {
    QTest::mouseClick(W(IDC_NOTE), Qt::LeftButton);
    Press(Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    // A label takes no focus, so its letter goes to the edit that follows it.
    EXPECT_EQ(win::GetFocus(), H(IDC_FLOW));
    Press(Qt::Key_V, Qt::AltModifier);
    EXPECT_EQ(win::GetFocus(), H(IDC_CURVE));
    Press(Qt::Key_H, Qt::AltModifier);
    EXPECT_EQ(win::GetFocus(), H(IDC_HIGH));
    Press(Qt::Key_P, Qt::AltModifier); // a radio button: focused and picked
    EXPECT_EQ(win::GetFocus(), H(IDC_STEP));
    EXPECT_TRUE(Checked(IDC_STEP));
    Press(Qt::Key_S, Qt::AltModifier); // a check box: focused and clicked
    // The box starts unchecked, so a letter handled twice would clear it again and fail here.
    EXPECT_TRUE(Checked(IDC_SEEK));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    // No control of the page has X: the menu opens.
    Press(Qt::Key_X, Qt::AltModifier);
    // The menu may open with a delay, so this waits in steps of 5 ms, for about half a second at
    // most.
    for (int i = 0; i < 100 && QApplication::activePopupWidget() == nullptr; ++i) {
        QTest::qWait(5);
    }
    EXPECT_NE(QApplication::activePopupWidget(), nullptr);
    if (QWidget* popup = QApplication::activePopupWidget()) {
        // An open popup grabs keyboard and mouse input, so it must be gone before the fixture is
        // torn down.
        popup->close();
    }
}

TEST_F(QtBackendKeysTest, CtrlTabAndCtrlPageDownTurnPagesUnlessThePageRefuses) {
    QTest::mouseClick(W(IDC_FLOW), Qt::LeftButton);
    auto* strip = win::GetControlAs<win::TabControl>(tabs);
    Press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(strip->GetCurSel(), 1);
    Press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(strip->GetCurSel(), 0);
    Press(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(strip->GetCurSel(), 1);
    Press(Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(strip->GetCurSel(), 0);
    // Each of the four keys turned one page, 0 to 1 to 0 to 1 to 0, and each turn was announced
    // once.
    EXPECT_EQ(handler.turns, 4);
    // Puts the focus back into the page, so that the checks after the refused turn have a known
    // control to compare with.
    QTest::mouseClick(W(IDC_FLOW), Qt::LeftButton);
    handler.locked = true;
    Press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(strip->GetCurSel(), 0);
    // Lets any queued focus change run first; otherwise the checks could pass before the focus
    // moved away.
    QCoreApplication::processEvents();
    EXPECT_EQ(win::GetFocus(), H(IDC_FLOW));
    EXPECT_EQ(QApplication::focusWidget(), W(IDC_FLOW));
}

TEST_F(QtBackendKeysTest, TabbingIntoAListSelectsNoRow) {
    auto* note = qobject_cast<QLineEdit*>(W(IDC_NOTE));
    QTest::mouseClick(W(IDC_SEEK), Qt::LeftButton);
    QTest::mouseClick(note, Qt::LeftButton);
    QTest::keyClicks(note, "typed");
    page.m_notes.clear();
    QTest::mouseClick(W(IDC_SEEK), Qt::LeftButton);
    // The click on Seek was itself recorded, so the record is cleared again just before the Tab
    // under test. Seek is the stop right before the list.
    page.m_notes.clear();
    Press(Qt::Key_Tab);
    ASSERT_EQ(win::GetFocus(), H(IDC_TABLE));
    auto* grid = win::GetControlAs<win::ListView>(H(IDC_TABLE));
    EXPECT_TRUE(grid->SelectedRows().empty());
    EXPECT_TRUE(page.m_notes.empty());
    EXPECT_TRUE(qobject_cast<QTreeWidget*>(W(IDC_TABLE))->selectedItems().isEmpty());
    EXPECT_EQ(win::GetWindowText(H(IDC_NOTE)), "typed");
    // The arrows still choose rows.
    Press(Qt::Key_Down);
    EXPECT_EQ(grid->SelectedRows().size(), 1u);
    // One key press must give one item change, not one for the focus and another for the
    // selection.
    EXPECT_EQ(page.m_notes.size(), 1u);
}

TEST_F(QtBackendKeysTest, APageLargerThanItsRoomScrollsToTheFocus) {
    main.resize(260, 200);
    // The window system may apply the new size later, so the scroll ranges are read only after it
    // has arrived or the wait has run out.
    for (int i = 0; i < 100 && main.size() != QSize(260, 200); ++i) {
        QTest::qWait(5);
    }
    QCoreApplication::processEvents();
    QScrollArea* room = front.Backend().PageViewport(page.m_hWnd);
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(front.Backend().PageRoom(page.m_hWnd), room->widget());
    EXPECT_GT(room->verticalScrollBar()->maximum(), 0);
    EXPECT_GT(room->horizontalScrollBar()->maximum(), 0);
    // The scroll area itself must lie wholly inside the window; if it were cut off, its scroll
    // bars could not be reached.
    EXPECT_TRUE(main.rect().contains(QRect(room->mapTo(&main, QPoint()), room->size())));
    QTest::mouseClick(W(IDC_FLOW), Qt::LeftButton);
    Press(Qt::Key_Backtab, Qt::ShiftModifier); // round to the strip
    Press(Qt::Key_Backtab, Qt::ShiftModifier); // to the list at the bottom
    ASSERT_EQ(win::GetFocus(), H(IDC_TABLE));
    // Only the top left corner of the list is tested, because the whole list may be larger than
    // the room. Mapping to the viewport takes the scroll position into account.
    const QRect seen(W(IDC_TABLE)->mapTo(room->viewport(), QPoint()), QSize(1, 1));
    EXPECT_TRUE(room->viewport()->rect().contains(seen))
        << seen.x() << "," << seen.y() << " in " << room->viewport()->width() << "x"
        << room->viewport()->height() << " v=" << room->verticalScrollBar()->value();
    QTabBar* bar = front.Backend().WidgetFor(tabs)->findChild<QTabBar*>();
    EXPECT_GT(bar->width(), 0);
    EXPECT_LE(bar->width(), main.width());
    std::string problems;
    // The problems are joined into one string so that a failure prints all of them.
    for (const auto& problem : qtui::CheckControlsReachable(front.Backend(), page.m_hWnd)) {
        problems += problem + "\n";
    }
    EXPECT_EQ(problems, "");
    // A control past the page's edge cannot be scrolled to: the check
    // names it.
    win::MoveWindow(H(IDC_TABLE), {5, 110, 400, 170});
    const auto found = qtui::CheckControlsReachable(front.Backend(), page.m_hWnd);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NE(found[0].find("#210"), std::string::npos) << found[0];
    EXPECT_NE(found[0].find("cannot be reached"), std::string::npos) << found[0];
}

} // namespace
