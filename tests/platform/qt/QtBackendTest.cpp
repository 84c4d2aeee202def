// The Qt backend with a dialog of the framework: widgets follow the
// windows, a person's typing, clicks, choices, tab clicks and keys come
// back as the window system's own notifications and nothing the backend
// does to a widget comes back as a person's action.
#include "platform/afx/DataExchange.h"
#include "platform/afx/Dialog.h"
#include "platform/afx/DialogTemplate.h"
#include "platform/qt/HelpWindow.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/win/Help.h"
#include "platform/win/Messages.h"
#include "platform/win/Styles.h"
#include "platform/win/Timers.h"
#include "platform/win/Window.h"
#include "platform/win/controls/Button.h"
#include "platform/win/controls/ComboBox.h"
#include "platform/win/controls/Edit.h"
#include "platform/win/controls/ListView.h"
#include "platform/win/controls/TabControl.h"

#include "tests/platform/qt/support/ModalAnswers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTabBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using namespace afx;
using qttest::AnswerBox;
using qttest::SeenBox;
using qttest::WhenModal;

// Checks that a framework dialog and its Qt widgets stay in step. One test dialog is built from a
// registered template, fills its controls, exchanges them with its members and notes the
// notifications it receives. Tests that only look at state create it modeless and compare widgets
// with windows. Tests of a person's input run it modally through the fixture, where a timer
// callback works the real widgets inside the nested event loop and has to end the dialog itself.
// The front end belongs to the fixture, so each test gets a new one that outlives the windows it
// shows.
enum : int {
    IDC_NAME = 100,
    IDC_VOLUME = 101,
    IDC_COUNT = 102,
    IDC_MODE_A = 103,
    IDC_MODE_B = 104,
    IDC_SEEK = 105,
    IDC_STROKE = 106,
    IDC_PLATES = 107,
    IDC_TABLE = 108,
    IDC_TABS = 109,
};

// Registered during static initialisation under the name that InjectionDialog passes to its base,
// so both strings have to agree. Rectangles are left, top, right, bottom in dialog units. Order
// matters too: a label placed just before a field becomes its buddy, and WS_GROUP on the first
// radio button and again on the check box bounds the radio group to two buttons.
const TemplateRegistration s_templates({DialogTemplate{
    "QTBACKENDTEST",
    "Injection",
    {0, 0, 260, 200},
    0,
    {
        tpl::Label("&Name", {5, 5, 60, 15}),
        tpl::Edit(IDC_NAME, {65, 5, 190, 15}),
        tpl::Label("Injection &Volume (µL)", {5, 20, 60, 30}),
        tpl::Edit(IDC_VOLUME, {65, 20, 120, 30}),
        tpl::Label("&Count", {5, 35, 60, 45}),
        tpl::Edit(IDC_COUNT, {65, 35, 120, 45}, win::ES_NUMBER),
        tpl::Radio(IDC_MODE_A, "&Standard", {5, 50, 60, 60}, win::WS_GROUP),
        tpl::Radio(IDC_MODE_B, "Solvent C&hange", {65, 50, 140, 60}),
        tpl::Check(IDC_SEEK, "S&eek", {5, 65, 60, 75}, win::WS_GROUP),
        tpl::Label("S&troke", {5, 80, 60, 90}),
        tpl::Combo(IDC_STROKE, {65, 80, 120, 130}),
        tpl::List(IDC_PLATES, {130, 80, 250, 110}),
        tpl::Grid(IDC_TABLE, {5, 115, 250, 150}, win::LVS_SINGLESEL),
        tpl::Tabs(IDC_TABS, {5, 155, 250, 175}),
        tpl::DefPush(win::IDOK, "OK", {5, 180, 50, 195}),
        tpl::Push(win::IDCANCEL, "Cancel", {60, 180, 110, 195}),
    },
}});

class InjectionDialog : public CDialog {
public:
    InjectionDialog() : CDialog("QTBACKENDTEST") {}

    std::string m_name = "Pump A";
    float m_volume = 10.0f;
    int m_count = 6;
    // Zero-based position within the radio group, not a control id: 0 is IDC_MODE_A and 1 is
    // IDC_MODE_B.
    int m_mode = 0;
    int m_seek = 0;
    int m_stroke = 1;
    // Every notification the controls sent: (id, code).
    std::vector<std::pair<int, int>> m_notes;
    // While set, the TCN_SELCHANGING handler refuses to leave the current tab and puts up a box.
    // Tests switch it while the dialog is running.
    bool m_tabsLocked = false;

protected:
    // The lists are filled before the base call because, as in MFC, the base moves the members
    // into the controls. Stroke index 1 can only be selected once the combo box has its strings.
    bool OnInitDialog() override {
        auto* combo = win::GetControlAs<win::ComboBox>(GetDlgItemHandle(IDC_STROKE));
        for (const char* item : {"25µl", "50µl", "100µl"}) {
            combo->AddString(item);
        }
        auto* plates = win::GetControlAs<win::ListBox>(GetDlgItemHandle(IDC_PLATES));
        for (const char* item : {"Plate 1", "Plate 2"}) {
            plates->AddString(item);
        }
        auto* grid = win::GetControlAs<win::ListView>(GetDlgItemHandle(IDC_TABLE));
        grid->InsertColumn(0, "No.", 30);
        grid->InsertColumn(1, "Time", 60);
        // Gives the rows ("1", "0.00"), ("2", "5.00") and ("3", "10.00"). The tests rely on these
        // texts and on there being three rows.
        for (int row = 0; row < 3; ++row) {
            grid->InsertItem(row, std::to_string(row + 1));
            grid->SetItemText(row, 1, std::to_string(row * 5) + ".00");
        }
        auto* tabs = win::GetControlAs<win::TabControl>(GetDlgItemHandle(IDC_TABS));
        tabs->InsertItem(0, "&First");
        tabs->InsertItem(1, "Second");
        tabs->SetCurSel(0);
        return CDialog::OnInitDialog();
    }

    // Runs in both directions: members to controls when the dialog is set up, controls to members
    // when OK is accepted.
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Text(pDX, IDC_NAME, m_name);
        DDX_TextFixed(pDX, IDC_VOLUME, m_volume, 2);
        // Follows the exchange of the same field, since it checks the value just read and a
        // refusal returns the focus to that field. The bounds are inclusive: 50.01 is refused and
        // 50 is accepted.
        DDV_MinMaxFloat(pDX, m_volume, 0.1f, 50.0f);
        DDX_Text(pDX, IDC_COUNT, m_count);
        DDX_Radio(pDX, IDC_MODE_A, m_mode);
        DDX_Check(pDX, IDC_SEEK, m_seek);
        DDX_CBIndex(pDX, IDC_STROKE, m_stroke);
    }

    void DeclareMessageMap(MessageMap& map) override {
        CDialog::DeclareMessageMap(map);
        // Covers ids 100 to 107, whose controls report through command codes. The table and the
        // tabs lie beyond the range and report through OnNotify below. Each id is mapped for all
        // three codes, so an unexpected kind of notification from a control is noted as well.
        for (int id = IDC_NAME; id <= IDC_PLATES; ++id) {
            for (const std::uint16_t code : {win::EN_CHANGE, win::BN_CLICKED, win::CBN_SELCHANGE}) {
                // The id and the code are captured by value because the handlers run long after
                // the loop has ended.
                map.OnControl(id, code, [this, id, code] { m_notes.emplace_back(id, code); });
            }
        }
        // Leaving the name empty is refused at once, and the focus goes back.
        map.OnControl(IDC_NAME, win::EN_KILLFOCUS, [this] {
            if (win::GetWindowText(GetDlgItemHandle(IDC_NAME)).empty()) {
                // The box runs its own event loop inside the focus change. The focus is set only
                // after it returns, so that closing the box cannot take it away again.
                win::MessageBox(m_hWnd, "Enter a name.", "Injection", win::MB_OK);
                win::SetFocus(GetDlgItemHandle(IDC_NAME));
            }
        });
        map.OnNotify(IDC_TABLE, win::LVN_ITEMCHANGED, [this](win::NotifyHeader*, win::LRESULT*) {
            // The 1 is just this test's mark for a selection change in the table, not the
            // notification's own code. The expectations look for the pair (IDC_TABLE, 1).
            m_notes.emplace_back(IDC_TABLE, 1);
        });
        // A nonzero result refuses the change. The control asks before it switches, so a refusal
        // leaves the old tab current and nothing has to be undone.
        map.OnNotify(IDC_TABS, win::TCN_SELCHANGING,
                     [this](win::NotifyHeader*, win::LRESULT* result) {
                         *result = m_tabsLocked ? 1 : 0;
                         if (m_tabsLocked) {
                             win::MessageBox(m_hWnd, "Finish this tab first.", "Injection",
                                             win::MB_OK | win::MB_ICONWARNING);
                         }
                     });
    }
};

// Counts exact pairs only: a note with the same id but another code does not add to the result.
std::size_t Count(const std::vector<std::pair<int, int>>& notes, int id, int code) {
    std::size_t n = 0;
    for (const auto& note : notes) {
        n += note == std::make_pair(id, code) ? 1 : 0;
    }
    return n;
}

class QtBackendTest : public ::testing::Test {
protected:
    // Runs before the fixture's members are destroyed, so the windows go while the front end still
    // exists. Widgets handed to deleteLater need the explicit flush, as no event loop is running
    // here to delete them.
    void TearDown() override {
        win::DestroyAllWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Gives null when the control has no widget or when the widget is not a W, so the type named
    // by a test is itself part of what it checks.
    template <class W> W* Widget(const InjectionDialog& dialog, int id) {
        return qobject_cast<W*>(front.Backend().WidgetFor(dialog.GetDlgItemHandle(id)));
    }
    // Runs the dialog modally; `act` works in it as a person.
    int Run(InjectionDialog& dialog, std::function<void(QDialog*)> act) {
        // Has to be scheduled before DoModal, which does not return until the dialog ends. The
        // timer then fires in the dialog's own event loop. If `act` left the dialog open, DoModal
        // would go on waiting.
        WhenModal([act = std::move(act)](QWidget* modal) {
            // Focus changes reach only the active window.
            EXPECT_TRUE(QTest::qWaitForWindowActive(modal));
            act(qobject_cast<QDialog*>(modal));
        });
        return dialog.DoModal();
    }
    // The first key typed replaces the whole selection, so the field is never empty in between and
    // the name field's check for an empty text stays quiet.
    static void Retype(QLineEdit* edit, const QString& text) {
        edit->setFocus(Qt::MouseFocusReason);
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    qtui::QtFrontEnd front;
};

TEST_F(QtBackendTest, EveryControlHasItsWidgetShowingTheWindowsState) {
    InjectionDialog dialog;
    ASSERT_TRUE(dialog.Create(nullptr));
    auto* qdialog = qobject_cast<QDialog*>(front.Backend().WidgetFor(dialog.m_hWnd));
    ASSERT_NE(qdialog, nullptr);
    EXPECT_EQ(qdialog->windowTitle(), "Injection");
    EXPECT_EQ(Widget<QLineEdit>(dialog, IDC_VOLUME)->text(), "10.00");
    EXPECT_TRUE(Widget<QRadioButton>(dialog, IDC_MODE_A)->isChecked());
    EXPECT_FALSE(Widget<QCheckBox>(dialog, IDC_SEEK)->isChecked());
    auto* combo = Widget<QComboBox>(dialog, IDC_STROKE);
    ASSERT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->currentText(), "50µl");
    EXPECT_EQ(Widget<QListWidget>(dialog, IDC_PLATES)->count(), 2);
    auto* tree = Widget<QTreeWidget>(dialog, IDC_TABLE);
    ASSERT_EQ(tree->topLevelItemCount(), 3);
    EXPECT_EQ(tree->headerItem()->text(1), "Time");
    EXPECT_EQ(tree->topLevelItem(2)->text(1), "10.00");
    // Rows taken out and put in between keep the widget's cells the list's.
    auto* grid = win::GetControlAs<win::ListView>(dialog.GetDlgItemHandle(IDC_TABLE));
    // The first column goes from 1, 2, 3 to 2, 3 and then to 2, 9, 3, with the times 5.00, 99.00
    // and 10.00. An insertion in the middle shows up a widget that merely appends rows or keeps
    // stale cells.
    grid->DeleteItem(0);
    grid->InsertItem(1, "9");
    grid->SetItemText(1, 1, "99.00");
    ASSERT_EQ(tree->topLevelItemCount(), 3);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 2; ++c) {
            EXPECT_EQ(qttest::Utf8(tree->topLevelItem(r)->text(c)), grid->GetItemText(r, c))
                << r << "," << c;
        }
    }
    grid->DeleteAllItems();
    EXPECT_EQ(tree->topLevelItemCount(), 0);
    // The tab control's widget contains the tab bar as a child, so the bar has to be searched for
    // and cannot be had by casting the widget.
    auto* tabs =
        front.Backend().WidgetFor(dialog.GetDlgItemHandle(IDC_TABS))->findChild<QTabBar*>();
    ASSERT_NE(tabs, nullptr);
    // The tab was inserted as "&First"; the bar shows it without the mnemonic mark.
    EXPECT_EQ(tabs->tabText(0), "First");
    // A label before a field is its buddy: its mnemonic leads there.
    const auto labels = qdialog->findChildren<QLabel*>();
    const auto name = std::find_if(labels.begin(), labels.end(),
                                   [](QLabel* l) { return l->text().contains("Name"); });
    ASSERT_NE(name, labels.end());
    EXPECT_EQ((*name)->buddy(), Widget<QLineEdit>(dialog, IDC_NAME));
    // Placed by the template in dialog units scaled by the font.
    const QRect edit = Widget<QLineEdit>(dialog, IDC_NAME)->geometry();
    // Repeats the rectangle of IDC_NAME in the template, so the two have to be changed together.
    EXPECT_EQ(edit, front.Backend().Scale().ToPixels({65, 5, 190, 15}));
    // Disabled and hidden as the windows are.
    win::EnableWindow(dialog.GetDlgItemHandle(IDC_COUNT), false);
    win::ShowWindow(dialog.GetDlgItemHandle(IDC_SEEK), false);
    EXPECT_FALSE(Widget<QLineEdit>(dialog, IDC_COUNT)->isEnabled());
    // isHidden asks whether the widget itself was hidden. A test for not being visible would also
    // pass if merely the dialog around it were not showing.
    EXPECT_TRUE(Widget<QCheckBox>(dialog, IDC_SEEK)->isHidden());
    dialog.DestroyWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(front.Backend().WidgetFor(dialog.GetDlgItemHandle(IDC_NAME)), nullptr);
}

TEST_F(QtBackendTest, ChangesMadeByTheProgramSendNoSecondNotification) {
    InjectionDialog dialog;
    ASSERT_TRUE(dialog.Create(nullptr));
    // Filling the controls while the dialog was created may already have left notes, and the
    // comparison below is for the complete list.
    dialog.m_notes.clear();
    win::SetWindowText(dialog.GetDlgItemHandle(IDC_NAME), "Water");
    win::GetControlAs<win::Button>(dialog.GetDlgItemHandle(IDC_SEEK))->SetCheck(win::BST_CHECKED);
    win::GetControlAs<win::ComboBox>(dialog.GetDlgItemHandle(IDC_STROKE))->SetCurSel(2);
    win::GetControlAs<win::ListBox>(dialog.GetDlgItemHandle(IDC_PLATES))->SetCurSel(1);
    win::GetControlAs<win::TabControl>(dialog.GetDlgItemHandle(IDC_TABS))->SetCurSel(1);
    win::GetControlAs<win::ListView>(dialog.GetDlgItemHandle(IDC_TABLE))
        ->SetItemState(1, win::LVIS_SELECTED, win::LVIS_SELECTED);
    // Only what the window system itself sends: the edit's change and the
    // list control's selection.
    const std::vector<std::pair<int, int>> expected{{IDC_NAME, win::EN_CHANGE}, {IDC_TABLE, 1}};
    // Compares contents and order, so a stray note from the check box, combo box or list box fails
    // the test just as a doubled edit change would.
    EXPECT_EQ(dialog.m_notes, expected);
    EXPECT_EQ(Widget<QLineEdit>(dialog, IDC_NAME)->text(), "Water");
    EXPECT_TRUE(Widget<QCheckBox>(dialog, IDC_SEEK)->isChecked());
    EXPECT_EQ(Widget<QComboBox>(dialog, IDC_STROKE)->currentIndex(), 2);
    EXPECT_EQ(Widget<QListWidget>(dialog, IDC_PLATES)->currentRow(), 1);
    EXPECT_TRUE(Widget<QTreeWidget>(dialog, IDC_TABLE)->topLevelItem(1)->isSelected());
}

TEST_F(QtBackendTest, APersonsInputReachesTheMembersOnEnter) {
    InjectionDialog dialog;
    const int result = Run(dialog, [&](QDialog*) {
        Retype(Widget<QLineEdit>(dialog, IDC_NAME), "Water");
        // The field has ES_NUMBER, so the "x" is dropped and the digits around it remain as "12".
        Retype(Widget<QLineEdit>(dialog, IDC_COUNT), "1x2"); // digits only
        EXPECT_EQ(Widget<QLineEdit>(dialog, IDC_COUNT)->text(), "12");
        QTest::mouseClick(Widget<QRadioButton>(dialog, IDC_MODE_B), Qt::LeftButton);
        // The second click changes no state but is still a click: two BN_CLICKED notes are
        // expected below.
        QTest::mouseClick(Widget<QRadioButton>(dialog, IDC_MODE_B), Qt::LeftButton);
        EXPECT_TRUE(Widget<QRadioButton>(dialog, IDC_MODE_B)->isChecked()); // stays checked
        EXPECT_FALSE(Widget<QRadioButton>(dialog, IDC_MODE_A)->isChecked());
        QTest::mouseClick(Widget<QCheckBox>(dialog, IDC_SEEK), Qt::LeftButton);
        auto* combo = Widget<QComboBox>(dialog, IDC_STROKE);
        combo->setFocus(Qt::TabFocusReason);
        // Moves the selection one entry on from the initial index 1, giving index 2, "100µl", and
        // one CBN_SELCHANGE.
        QTest::keyClick(combo, Qt::Key_Down);
        // Return in an edit field works the default button, OK, which carries the controls'
        // contents into the members and ends the dialog.
        QTest::keyClick(Widget<QLineEdit>(dialog, IDC_NAME), Qt::Key_Return);
    });
    EXPECT_EQ(result, win::IDOK);
    EXPECT_EQ(dialog.m_name, "Water");
    EXPECT_EQ(dialog.m_count, 12);
    EXPECT_EQ(dialog.m_mode, 1);
    EXPECT_EQ(dialog.m_seek, 1);
    EXPECT_EQ(dialog.m_stroke, 2);
    EXPECT_EQ(Count(dialog.m_notes, IDC_MODE_B, win::BN_CLICKED), 2u);
    EXPECT_EQ(Count(dialog.m_notes, IDC_SEEK, win::BN_CLICKED), 1u);
    EXPECT_EQ(Count(dialog.m_notes, IDC_STROKE, win::CBN_SELCHANGE), 1u);
}

TEST_F(QtBackendTest, ARefusedValueShowsItsWarningAndKeepsTheDialogOpen) {
    InjectionDialog dialog;
    auto seen = std::make_shared<SeenBox>();
    bool focusStayed = false;
    const int result = Run(dialog, [&](QDialog* modal) {
        auto* volume = Widget<QLineEdit>(dialog, IDC_VOLUME);
        Retype(volume, "50.01");
        // Has to come right before the key. The key click does not return until the box is closed,
        // and the answering timer takes whichever modal widget is up when it fires. If events were
        // processed in between, it would find the dialog itself and report a failure.
        AnswerBox("OK", seen);
        QTest::keyClick(volume, Qt::Key_Return);
        // The dialog is still running, the focus back on the field.
        focusStayed = win::GetFocus() == dialog.GetDlgItemHandle(IDC_VOLUME);
        EXPECT_TRUE(modal->isVisible());
        // Exactly the upper bound, so this both checks that the limit is inclusive and lets OK end
        // the dialog.
        Retype(volume, "50");
        QTest::mouseClick(Widget<QPushButton>(dialog, win::IDOK), Qt::LeftButton);
    });
    EXPECT_EQ(result, win::IDOK);
    EXPECT_TRUE(focusStayed);
    EXPECT_EQ(seen->text, "Enter a number from 0.1 to 50.");
    EXPECT_EQ(seen->icon, QMessageBox::Warning);
    EXPECT_EQ(seen->buttons, std::vector<std::string>{"OK"});
    EXPECT_EQ(dialog.m_volume, 50.0f);
}

TEST_F(QtBackendTest, ABoxThatComesUpWhenTheFocusMovesStopsTheClick) {
    InjectionDialog dialog;
    auto seen = std::make_shared<SeenBox>();
    bool stillRunning = false;
    const int result = Run(dialog, [&](QDialog* modal) {
        auto* name = Widget<QLineEdit>(dialog, IDC_NAME);
        name->setFocus(Qt::MouseFocusReason);
        name->selectAll();
        // Empties the field without moving the focus, so the check for an empty name waits until
        // the focus leaves.
        QTest::keyClick(name, Qt::Key_Delete);
        AnswerBox("OK", seen);
        // Pressing the mouse on OK first takes the focus from the name field, which brings up the
        // box. The rest of the click must then not count as OK, although the name is empty only
        // for the focus check and the exchange would accept it.
        QTest::mouseClick(Widget<QPushButton>(dialog, win::IDOK), Qt::LeftButton);
        // Looks at both the widget and the window system's modal state, as a dialog could already
        // be marked as ended while still on screen.
        stillRunning = modal->isVisible() && !win::IsModalEnded(dialog.m_hWnd);
        // Closing the box leaves the dialog to become active again. Only then can the widget's own
        // focus be compared with the window system's.
        EXPECT_TRUE(QTest::qWaitForWindowActive(modal));
        QCoreApplication::processEvents();
        EXPECT_EQ(win::GetFocus(), dialog.GetDlgItemHandle(IDC_NAME));
        EXPECT_TRUE(name->hasFocus());
        // Typed without setting the focus or selecting, since the field is empty and should
        // already have the focus. The next click on OK then finds a name and brings up no box.
        QTest::keyClicks(name, "Water");
        QTest::mouseClick(Widget<QPushButton>(dialog, win::IDOK), Qt::LeftButton);
    });
    EXPECT_TRUE(stillRunning);
    EXPECT_EQ(seen->text, "Enter a name.");
    EXPECT_EQ(result, win::IDOK);
    EXPECT_EQ(dialog.m_name, "Water");
}

TEST_F(QtBackendTest, EscapeAndTheCloseButtonCancel) {
    InjectionDialog first;
    EXPECT_EQ(Run(first,
                  [&](QDialog*) {
                      Retype(Widget<QLineEdit>(first, IDC_NAME), "Water");
                      // Cancelling skips the exchange into the members, so the typed "Water" is
                      // lost and the name stays "Pump A".
                      QTest::keyClick(Widget<QLineEdit>(first, IDC_NAME), Qt::Key_Escape);
                  }),
              win::IDCANCEL);
    EXPECT_EQ(first.m_name, "Pump A");
    InjectionDialog second;
    EXPECT_EQ(Run(second, [](QDialog* modal) { modal->close(); }), win::IDCANCEL);
}

TEST_F(QtBackendTest, ATabClickIsAskedFirstAndARefusalKeepsTheTab) {
    InjectionDialog dialog;
    auto seen = std::make_shared<SeenBox>();
    Run(dialog, [&](QDialog*) {
        auto* bar =
            front.Backend().WidgetFor(dialog.GetDlgItemHandle(IDC_TABS))->findChild<QTabBar*>();
        auto* tabs = win::GetControlAs<win::TabControl>(dialog.GetDlgItemHandle(IDC_TABS));
        dialog.m_tabsLocked = true;
        AnswerBox("OK", seen);
        // The click returns only after the refusal's box has been answered. Window and widget are
        // then both checked, because Qt's bar could have switched by itself while the control
        // stayed on the first tab.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
        EXPECT_EQ(tabs->GetCurSel(), 0);
        EXPECT_EQ(bar->currentIndex(), 0);
        dialog.m_tabsLocked = false;
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
        EXPECT_EQ(tabs->GetCurSel(), 1);
        EXPECT_EQ(bar->currentIndex(), 1);
        // The arrows click the next tab, asked first as well.
        QTest::keyClick(bar, Qt::Key_Left);
        EXPECT_EQ(tabs->GetCurSel(), 0);
        dialog.m_tabsLocked = true;
        // Passes no record, so `seen` keeps what the first refusal's box showed for the check
        // after the dialog has ended.
        AnswerBox("OK");
        QTest::keyClick(bar, Qt::Key_Right);
        EXPECT_EQ(tabs->GetCurSel(), 0);
        EXPECT_EQ(bar->currentIndex(), 0);
        // Ends the dialog; without it Run would not return.
        QTest::keyClick(bar, Qt::Key_Escape);
    });
    EXPECT_EQ(seen->text, "Finish this tab first.");
}

TEST_F(QtBackendTest, ClickingARowSelectsItAndNotifiesOnce) {
    InjectionDialog dialog;
    Run(dialog, [&](QDialog*) {
        auto* tree = Widget<QTreeWidget>(dialog, IDC_TABLE);
        dialog.m_notes.clear();
        const QRect row = tree->visualItemRect(tree->topLevelItem(2));
        // Item views receive the mouse on their viewport, and visualItemRect gives its rectangle
        // in viewport coordinates.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, row.center());
        auto* grid = win::GetControlAs<win::ListView>(dialog.GetDlgItemHandle(IDC_TABLE));
        EXPECT_EQ(grid->SelectedRows(), std::vector<int>{2});
        // No row was selected before, so row 2 is the only one whose state changes and a single
        // note is due.
        EXPECT_EQ(Count(dialog.m_notes, IDC_TABLE, 1), 1u);
        auto* plates = Widget<QListWidget>(dialog, IDC_PLATES);
        QTest::mouseClick(plates->viewport(), Qt::LeftButton, {},
                          plates->visualItemRect(plates->item(1)).center());
        EXPECT_EQ(win::GetControlAs<win::ListBox>(dialog.GetDlgItemHandle(IDC_PLATES))->GetCurSel(),
                  1);
        QTest::keyClick(tree, Qt::Key_Escape);
    });
}

TEST_F(QtBackendTest, MessageBoxesHaveTheirCaptionIconButtonsAndDefault) {
    auto seen = std::make_shared<SeenBox>();
    // Scheduled first because MessageBox blocks until it is answered. No dialog is needed, as the
    // box brings its own event loop.
    AnswerBox("No", seen);
    const int answer =
        win::MessageBox({}, "Save the bed layout?", "Bed Layout",
                        win::MB_YESNOCANCEL | win::MB_ICONQUESTION | win::MB_DEFBUTTON2);
    EXPECT_EQ(answer, win::IDNO);
    EXPECT_EQ(seen->caption, "Bed Layout");
    EXPECT_EQ(seen->text, "Save the bed layout?");
    EXPECT_EQ(seen->icon, QMessageBox::Question);
    std::vector<std::string> buttons = seen->buttons;
    // Sorted so that the check depends on which buttons there are and not on the order in which
    // the box lists them.
    std::sort(buttons.begin(), buttons.end());
    EXPECT_EQ(buttons, (std::vector<std::string>{"Cancel", "No", "Yes"}));
    // MB_DEFBUTTON2 counts through Yes, No, Cancel, which makes No the default.
    EXPECT_EQ(seen->defaultButton, "No");
}

TEST_F(QtBackendTest, TheClockMovesWithRealTimeAndHelpShowsItsTopic) {
    InjectionDialog dialog;
    ASSERT_TRUE(dialog.Create(nullptr));
    const std::uint64_t before = win::ClockNow();
    win::SetTimer(dialog.m_hWnd, 7, 20, win::TimerKind::OneShot);
    front.Clock().Start();
    // Waits in steps of 10 ms for at most 5 seconds and stops as soon as the one-shot timer has
    // fired and is gone. A slow machine therefore only takes longer, while a clock that stands
    // still fails below.
    for (int i = 0; i < 500 && win::HasTimer(dialog.m_hWnd, 7); ++i) {
        QTest::qWait(10);
    }
    front.Clock().Stop();
    EXPECT_FALSE(win::HasTimer(dialog.m_hWnd, 7));
    // Only a lower bound, since real time may run well past the 20 that the timer asked for.
    EXPECT_GE(win::ClockNow(), before + 20);

    win::WinHelp(dialog.m_hWnd, "LumoraM48.hlp", win::HELP_CONTEXT, 317);
    front.Backend().Settle();
    EXPECT_TRUE(front.Backend().Help().isVisible());
    EXPECT_TRUE(front.Backend().Help().Text().contains("LumoraM48.hlp"));
    EXPECT_TRUE(front.Backend().Help().Text().contains("Topic 317"));
    // HELP_QUIT closes the help again and needs no topic, hence the 0.
    win::WinHelp(dialog.m_hWnd, "LumoraM48.hlp", win::HELP_QUIT, 0);
    front.Backend().Settle();
    EXPECT_FALSE(front.Backend().Help().isVisible());
}

} // namespace
