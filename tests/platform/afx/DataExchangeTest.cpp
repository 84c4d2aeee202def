// Field exchange of a dialog built from a template, driven by the simulated
// user: what a person types, what the members receive and what a failed
// check shows.
#include "platform/afx/DataExchange.h"
#include "platform/afx/Dialog.h"
#include "platform/afx/DialogTemplate.h"
#include "platform/simuser/SimulatedUser.h"
#include "platform/win/Styles.h"
#include "platform/win/controls/ComboBox.h"

#include <gtest/gtest.h>

#include <locale>

namespace {

using namespace afx;

enum : int {
    IDC_NAME = 100,
    IDC_VOLUME = 101,
    IDC_COUNT = 102,
    IDC_FLOW = 103,
    IDC_MODE_A = 104,
    IDC_MODE_B = 105,
    IDC_CHECK = 106,
    IDC_LIST = 107,
};

// Registers the template before any test runs, so dialogs can be created by its name. The order of
// the controls matters: each label stands right before the field that the simulated user finds by
// it. WS_GROUP on the first radio button opens the group, and on the check box it closes it, so
// the group has exactly two buttons.
const TemplateRegistration s_templates({DialogTemplate{
    "EXCHANGETEST",
    "Exchange",
    {0, 0, 200, 160},
    0,
    {
        tpl::Label("&Name", {5, 5, 60, 15}),
        tpl::Edit(IDC_NAME, {65, 5, 190, 15}),
        tpl::Label("Injection &Volume (µL)", {5, 20, 60, 30}),
        tpl::Edit(IDC_VOLUME, {65, 20, 120, 30}),
        tpl::Label("&Count", {5, 35, 60, 45}),
        tpl::Edit(IDC_COUNT, {65, 35, 120, 45}, win::ES_NUMBER),
        tpl::Label("&Flow (mL/min)", {5, 50, 60, 60}),
        tpl::Edit(IDC_FLOW, {65, 50, 120, 60}),
        tpl::Radio(IDC_MODE_A, "&Standard", {5, 65, 60, 75}, win::WS_GROUP),
        tpl::Radio(IDC_MODE_B, "Solvent &Change", {65, 65, 120, 75}),
        tpl::Check(IDC_CHECK, "&Seek", {5, 80, 60, 90}, win::WS_GROUP),
        tpl::Label("&Stroke", {5, 95, 60, 105}),
        tpl::Combo(IDC_LIST, {65, 95, 120, 150}),
        tpl::DefPush(win::IDOK, "OK", {5, 140, 50, 155}),
        tpl::Push(win::IDCANCEL, "Cancel", {60, 140, 110, 155}),
    },
}});

// Each member is the value behind one control, and its initial value is what the first test
// expects to see on the screen.
class ExchangeDialog : public CDialog {
public:
    ExchangeDialog() : CDialog("EXCHANGETEST") {}

    std::string m_name = "Pump A";
    float m_volume = 10.0f;
    int m_count = 6;
    float m_flow = 1.0f;
    int m_mode = 0;
    int m_check = 1;
    int m_stroke = 1;
    // Has no control of its own: it is the upper bound of the volume, which a test can move before
    // the dialog opens.
    float m_loopSize = 50.0f;

protected:
    // The list must be filled before the base class runs, because that loads the members into the
    // controls and index 1 can only select "50µl" once the item exists.
    bool OnInitDialog() override {
        auto* combo = win::GetControlAs<win::ComboBox>(GetDlgItemHandle(IDC_LIST));
        for (const char* item : {"25µl", "50µl", "100µl"}) {
            combo->AddString(item);
        }
        return CDialog::OnInitDialog();
    }

    // Runs in both directions, from members to controls and back. Each check directly follows the
    // exchange of its own field, so it sees the value just read and a failure puts the focus on
    // that field.
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Text(pDX, IDC_NAME, m_name);
        // Besides checking the text, this limits what can be typed to 8 characters.
        DDV_MaxChars(pDX, m_name, 8);
        DDX_TextFixed(pDX, IDC_VOLUME, m_volume, 2);
        DDV_MinMaxFloat(pDX, m_volume, 0.1f, m_loopSize);
        DDX_Text(pDX, IDC_COUNT, m_count);
        DDV_MinMaxInt(pDX, m_count, 1, 99);
        // No range check follows, so the flow only has to be a number.
        DDX_TextFixed(pDX, IDC_FLOW, m_flow, 3);
        // The member is the position within the group: 0 for Standard, 1 for Solvent Change.
        DDX_Radio(pDX, IDC_MODE_A, m_mode);
        DDX_Check(pDX, IDC_CHECK, m_check);
        DDX_CBIndex(pDX, IDC_LIST, m_stroke);
    }
};

class DataExchangeTest : public ::testing::Test {
protected:
    // A test also fails when something it announced to the simulated user never happened. The
    // windows are destroyed here so that none is left for the next test.
    void TearDown() override {
        EXPECT_TRUE(user.VerifyAllDone());
        win::DestroyAllWindows();
    }
    simuser::SimulatedUser user;
};

TEST_F(DataExchangeTest, LoadsTheMembersIntoTheControlsWithTheirDecimals) {
    ExchangeDialog dialog;
    // DoModal does not return until the dialog closes, so the user's actions are handed over
    // beforehand, and the last one must close it. Captions are found with or without their
    // ampersand.
    user.OnModal([](simuser::SimulatedUser& u, win::HWND) {
        EXPECT_EQ(u.Text("&Name"), "Pump A");
        EXPECT_EQ(u.Text("Injection &Volume (µL)"), "10.00");
        EXPECT_EQ(u.Text("Count"), "6");
        EXPECT_EQ(u.Text("Flow (mL/min)"), "1.000");
        EXPECT_TRUE(u.IsChecked("Standard"));
        EXPECT_FALSE(u.IsChecked("Solvent Change"));
        EXPECT_TRUE(u.IsChecked("Seek"));
        EXPECT_EQ(u.Text("Stroke"), "50µl");
        u.Click("Cancel");
    });
    EXPECT_EQ(dialog.DoModal(), win::IDCANCEL);
}

TEST_F(DataExchangeTest, AcceptedInputReachesTheMembersOnOk) {
    ExchangeDialog dialog;
    user.OnModal([](simuser::SimulatedUser& u, win::HWND) {
        u.Type("Name", "Acetonitrile"); // the maximum length limits typing
        EXPECT_EQ(u.Text("Name"), "Acetonit");
        u.Type("Name", "Water");
        u.Type("Injection Volume (µL)", "50.004"); // read with two decimals: 50.00
        u.Type("Count", "1x2");                    // digits only: 12
        u.Type("Flow (mL/min)", "  0.25 ");
        u.Click("Solvent &Change");
        u.Click("Seek");
        u.Choose("Stroke", "100µl");
        u.Click("OK");
    });
    EXPECT_EQ(dialog.DoModal(), win::IDOK);
    EXPECT_EQ(dialog.m_name, "Water");
    // 50.004 is above the maximum of 50, but it becomes 50.00 before the range check sees it.
    EXPECT_EQ(dialog.m_volume, 50.0f);
    EXPECT_EQ(dialog.m_count, 12);
    EXPECT_EQ(dialog.m_flow, 0.25f);
    EXPECT_EQ(dialog.m_mode, 1);
    EXPECT_EQ(dialog.m_check, 0);
    EXPECT_EQ(dialog.m_stroke, 2);
}

struct RefusedCase {
    const char* field;
    const char* typed;
    const char* message;
};

class RefusedInputTest : public DataExchangeTest,
                         public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedInputTest, ShowsTheMessageKeepsTheDialogAndFocusesTheField) {
    const RefusedCase c = GetParam();
    ExchangeDialog dialog;
    user.OnModal([&](simuser::SimulatedUser& u, win::HWND) {
        u.Type(c.field, c.typed);
        // The box appears while the click on OK is still running, so it has to be announced before
        // the click.
        u.ExpectBox(c.message);
        u.Click("OK");
        EXPECT_EQ(win::GetFocus(), u.Find(c.field));
        // The refused OK left the dialog open, and Cancel is what ends DoModal.
        u.Click("Cancel");
    });
    EXPECT_EQ(dialog.DoModal(), win::IDCANCEL);
    // ASSERT stops the test when there is no box, before the first one is read below.
    ASSERT_EQ(user.Boxes().size(), 1u);
    EXPECT_EQ(user.Boxes()[0].icon, win::MessageBoxIcon::Warning);
}

// The volumes lie one hundredth outside their range, the smallest step that two decimals can show.
// A comma is no decimal point, and an empty field is refused as no number instead of being read as
// 0.
INSTANTIATE_TEST_SUITE_P(
    StandardChecks, RefusedInputTest,
    ::testing::Values(
        RefusedCase{"Injection Volume (µL)", "50.01", "Enter a number from 0.1 to 50."},
        RefusedCase{"Injection Volume (µL)", "0.09", "Enter a number from 0.1 to 50."},
        RefusedCase{"Injection Volume (µL)", "1,5", "Enter a number."},
        RefusedCase{"Injection Volume (µL)", "", "Enter a number."},
        RefusedCase{"Count", "100", "Enter a whole number from 1 to 99."},
        RefusedCase{"Count", "", "Enter a whole number."}));

// The float 0.1 is slightly larger than the double 0.1, so a check done in double would refuse
// 0.10 as too small.
TEST_F(DataExchangeTest, FloatBoundsOfTheFieldsOwnTypeAdmitTheBoundItself) {
    // 0.1 and 50.00 typed are the float bounds exactly; the check compares
    // floats with floats, so both pass.
    for (const char* typed : {"0.10", "50.00"}) {
        ExchangeDialog dialog;
        user.OnModal([&](simuser::SimulatedUser& u, win::HWND) {
            u.Type("Injection Volume (µL)", typed);
            u.Click("OK");
        });
        EXPECT_EQ(dialog.DoModal(), win::IDOK) << typed;
    }
    ExchangeDialog dialog;
    // 99.9 has no exact float either, so the typed text must give the very same float as this
    // bound.
    dialog.m_loopSize = 99.9f;
    user.OnModal([](simuser::SimulatedUser& u, win::HWND) {
        u.Type("Injection Volume (µL)", "99.9");
        u.Click("OK");
    });
    EXPECT_EQ(dialog.DoModal(), win::IDOK);
}

TEST_F(DataExchangeTest, NumbersIgnoreTheProcessLocale) {
    struct Comma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    // The global locale now writes a comma, so a stream that followed it would show 12,50 and read
    // 0.5 only up to the point. The new locale object owns the facet and deletes it.
    const std::locale previous =
        std::locale::global(std::locale(std::locale::classic(), new Comma));
    ExchangeDialog dialog;
    dialog.m_volume = 12.5f;
    user.OnModal([](simuser::SimulatedUser& u, win::HWND) {
        EXPECT_EQ(u.Text("Injection Volume (µL)"), "12.50");
        u.Type("Flow (mL/min)", "0.5");
        u.Click("OK");
    });
    EXPECT_EQ(dialog.DoModal(), win::IDOK);
    // The locale belongs to the whole process and is put back, or later tests would run with the
    // comma.
    std::locale::global(previous);
    EXPECT_EQ(dialog.m_flow, 0.5f);
}

TEST_F(DataExchangeTest, EnterPressesTheDefaultButtonAndEscapeCancels) {
    ExchangeDialog accepted;
    user.OnModal([](simuser::SimulatedUser& u, win::HWND) {
        u.Type("Count", "7");
        u.PressEnter();
    });
    EXPECT_EQ(accepted.DoModal(), win::IDOK);
    EXPECT_EQ(accepted.m_count, 7);

    ExchangeDialog cancelled;
    user.OnModal([](simuser::SimulatedUser& u, win::HWND) {
        u.Type("Count", "8");
        u.PressEscape();
    });
    EXPECT_EQ(cancelled.DoModal(), win::IDCANCEL);
    // The 8 was typed but never exchanged, so the member keeps its initial 6.
    EXPECT_EQ(cancelled.m_count, 6);
}

TEST_F(DataExchangeTest, UpdateDataReportsFailureToItsCaller) {
    ExchangeDialog dialog;
    // This dialog is not modal: Create returns at once, and the simulated user has to be told
    // which window to work in.
    ASSERT_TRUE(dialog.Create("EXCHANGETEST"));
    user.SetRoot(dialog.m_hWnd);
    user.Type("Count", "0");
    user.ExpectBox("Enter a whole number from 1 to 99.");
    // true reads the controls into the members. With a count of 0, below the minimum of 1, the
    // caller gets false besides the message and the focus.
    EXPECT_FALSE(dialog.UpdateData(true));
    EXPECT_EQ(win::GetFocus(), user.Find("Count"));
    user.Type("Count", "5");
    EXPECT_TRUE(dialog.UpdateData(true));
    EXPECT_EQ(dialog.m_count, 5);
}

} // namespace
