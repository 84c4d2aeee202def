// The lamp and value-label wrappers, bound to the controls of a dialog.
#include "plugin/status/CIndicator.h"

#include "platform/afx/DataExchange.h"
#include "platform/afx/Dialog.h"
#include "platform/afx/DialogTemplate.h"
#include "platform/simuser/SimulatedUser.h"

#include <gtest/gtest.h>

namespace {

enum : int { IDC_READY = 100, IDC_FLOW = 101 };

// The "Flow" label stands directly before the value control, which is how the test can ask for the
// value by that name. Its initial text is padded with blanks.
const afx::TemplateRegistration s_templates({afx::DialogTemplate{
    "INDICATORTEST",
    "LC Status",
    {0, 0, 200, 60},
    0,
    {afx::tpl::Custom(win::kLampClass, IDC_READY, "Ready", {5, 5, 60, 20}),
     afx::tpl::Label("Flow", {5, 25, 40, 35}),
     afx::tpl::Custom(win::kValueLabelClass, IDC_FLOW, "      0.0", {45, 25, 100, 35})}}});

class StatusDialog : public afx::CDialog {
public:
    StatusDialog() : CDialog("INDICATORTEST") {}
    CIndicator m_ready;
    CStaticTextEx m_flow;

protected:
    // Binds the two wrappers to their windows while the dialog is created. Before that they have
    // no window handle, so the test creates the dialog before it looks up the lamp.
    void DoDataExchange(afx::CDataExchange* pDX) override {
        afx::DDX_Control(pDX, IDC_READY, m_ready);
        afx::DDX_Control(pDX, IDC_FLOW, m_flow);
    }
};

// Colour and state are separate: setting the colour leaves the lamp dark, state 2 lights it in
// that colour, and state 0 puts it out again.
TEST(Indicator, ALampLightsInItsColourOnlyWhileItsStateIsNonzero) {
    simuser::SimulatedUser user;
    StatusDialog dialog;
    ASSERT_TRUE(dialog.Create("INDICATORTEST"));
    user.SetRoot(dialog.m_hWnd);
    auto* lamp = win::GetControlAs<win::Lamp>(dialog.m_ready.m_hWnd);
    ASSERT_NE(lamp, nullptr);

    dialog.m_ready.SetLitColour({255, 0, 0});
    EXPECT_FALSE(lamp->IsLit());
    dialog.m_ready.SetState(2);
    EXPECT_TRUE(lamp->IsLit());
    EXPECT_EQ(lamp->GetLitColour(), (win::Colour{255, 0, 0}));
    // The user's dump writes the colour in hexadecimal, so {255, 0, 0} appears as #FF0000.
    EXPECT_NE(user.Dump().find("\"Ready\" [lit #FF0000]"), std::string::npos);
    dialog.m_ready.SetState(0);
    EXPECT_FALSE(lamp->IsLit());

    // The leading blanks are part of the value's layout and must not be trimmed.
    dialog.m_flow.SetCaption("     1.250");
    EXPECT_EQ(user.Text("Flow"), "     1.250");

    // A wrapper without its control changes nothing and fails nothing.
    CIndicator loose;
    loose.SetState(1);
    EXPECT_TRUE(user.Failures().empty());
    EXPECT_STREQ(RUNTIME_CLASS(CIndicator)->m_lpszClassName, "CIndicator");
    EXPECT_NE(afx::CRuntimeClass::FromName("CStaticTextEx"), nullptr);
    win::DestroyAllWindows();
}

} // namespace
