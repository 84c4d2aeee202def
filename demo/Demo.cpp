// The platform layer's demo: one dialog built from a template, filled in by
// a scripted simulated user, with every step printed. It shows the seams the
// editor stands on: templates, field exchange, message boxes and modal runs.
#include "platform/afx/DataExchange.h"
#include "platform/afx/Dialog.h"
#include "platform/afx/DialogTemplate.h"
#include "platform/simuser/SimulatedUser.h"
#include "platform/text/NumberText.h"
#include "platform/win/Messages.h"
#include "platform/win/Styles.h"
#include "platform/win/UserInterface.h"

#include <iostream>
#include <string>

namespace {

enum : int { IDC_VIAL = 100, IDC_VOLUME = 101, IDC_FULL_LOOP = 102 };

// The registration is a static object, so the template is known before main creates the dialog.
// The dialog finds it by the name "DEMOINJECT", which must be the same in both places.
const afx::TemplateRegistration s_templates({afx::DialogTemplate{
    "DEMOINJECT",
    "Inject",
    {0, 0, 180, 90},
    0,
    {
        afx::tpl::Label("&Vial Reference", {5, 5, 80, 15}),
        afx::tpl::Edit(IDC_VIAL, {85, 5, 170, 15}),
        afx::tpl::Label("Injection &Volume (µL)", {5, 20, 80, 30}),
        afx::tpl::Edit(IDC_VOLUME, {85, 20, 170, 30}),
        afx::tpl::Check(IDC_FULL_LOOP, "&Full Loop", {5, 35, 80, 45}, win::WS_GROUP),
        afx::tpl::DefPush(win::IDOK, "&Inject", {5, 70, 60, 85}),
        afx::tpl::Push(win::IDCANCEL, "&Cancel", {70, 70, 125, 85}),
    },
}});

class DemoDialog : public afx::CDialog {
public:
    DemoDialog() : CDialog("DEMOINJECT") {}

    // These values fill the fields when the dialog opens, and they hold the user's input after it
    // has ended with OK.
    std::string m_vial = "1:A,1";
    float m_volume = 10.0f;
    int m_fullLoop = 0;

protected:
    // The range check directly follows the exchange of the volume, so it judges the value just
    // read from that field. An input of 75 is above 50 and brings up the message box, and the
    // dialog stays open.
    void DoDataExchange(afx::CDataExchange* pDX) override {
        afx::DDX_Text(pDX, IDC_VIAL, m_vial);
        afx::DDX_TextFixed(pDX, IDC_VOLUME, m_volume, 2);
        afx::DDV_MinMaxFloat(pDX, m_volume, 0.1f, 50.0f);
        afx::DDX_Check(pDX, IDC_FULL_LOOP, m_fullLoop);
    }
};

void Step(const std::string& what) {
    std::cout << "  user: " << what << '\n';
}

} // namespace

int main() {
    simuser::SimulatedUser user;
    user.SetFailureHandler(
        [](const std::string& failure) { std::cout << "  FAILED: " << failure << '\n'; });

    DemoDialog dialog;
    // The script must be in place before DoModal, which does not return until the dialog ends. It
    // runs while the dialog is open.
    user.OnModal([](simuser::SimulatedUser& u, win::HWND) {
        std::cout << "The dialog as it opens:\n" << u.Dump();
        Step("types 75 into \"Injection Volume (µL)\"");
        u.Type("Injection Volume (µL)", "75");
        Step("clicks \"Inject\"; the volume check answers with a message box:");
        // The expectation is set before the click, because the box appears and is answered during
        // the click.
        u.ExpectBox("Enter a number from 0.1 to 50.");
        u.Click("&Inject");
        const auto& box = u.Boxes().back();
        std::cout << "    [" << win::IconName(box.icon) << "] " << box.text << '\n';
        Step("types 25.5, ticks \"Full Loop\" and clicks \"Inject\"");
        u.Type("Injection Volume (µL)", "25.5");
        u.Click("Full Loop");
        u.Click("Inject");
    });

    std::cout << "Running the \"Inject\" dialog modally.\n";
    const int result = dialog.DoModal();
    std::cout << "The dialog ended with " << (result == win::IDOK ? "Inject (OK)" : "Cancel")
              << ".\n";
    std::cout << "Vial reference: " << dialog.m_vial << '\n'
              << "Volume: " << text::FormatFixed(dialog.m_volume, 2) << " µL\n"
              << "Full loop: " << (dialog.m_fullLoop ? "yes" : "no") << '\n';
    // Three things must hold: no scripted step is left over, no step failed, and the dialog ended
    // with OK. The exit code follows from them, so a calling script can tell success from failure.
    const bool ok = user.VerifyAllDone() && user.FailureCount() == 0 && result == win::IDOK;
    std::cout << (ok ? "Demo finished as expected." : "Demo did not go as expected.") << '\n';
    return ok ? 0 : 1;
}
