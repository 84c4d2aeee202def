// Dialog templates of the document core, registered when the library loads.
#include "plugin/core/Resource.h"

#include "platform/afx/DialogTemplate.h"
#include "platform/win/Messages.h"
#include "platform/win/Styles.h"

namespace {

using namespace afx::tpl;

// Builds the method type choice and the injection prompt as one static object, so both templates
// exist once the library has loaded. Rectangles give left, top, right and bottom, not width and
// height: {105, 10, 190, 20} is 85 wide and 10 high. The first radio button alone carries WS_GROUP
// and WS_TABSTOP, which makes the four one group with a single tab stop. A label stands directly
// before its edit because its & shortcut moves the focus to the control that follows it.
const afx::TemplateRegistration s_templates({
    afx::DialogTemplate{
        IDD_METHODTYPE,
        "Method Type ",
        {0, 0, 190, 100},
        0,
        {
            Radio(IDC_MD_SINGLE, "Single Dimension", {10, 10, 180, 20},
                  win::WS_GROUP | win::WS_TABSTOP),
            Radio(IDC_MD_CUSTOM, "Custom Two Dimension", {10, 24, 180, 34}),
            Radio(IDC_MD_STEP, "Comprehensive Two Dimension Step", {10, 38, 180, 48}),
            Radio(IDC_MD_SAMPLING, "Comprehensive Two Dimension Sampling", {10, 52, 180, 62}),
            DefPush(win::IDOK, "OK", {70, 76, 120, 90}),
        }},
    afx::DialogTemplate{IDD_RUNMETHOD,
                        "Inject",
                        {0, 0, 200, 80},
                        0,
                        {
                            Label("&Vial Reference", {10, 10, 100, 20}),
                            Edit(IDC_VIAL_REFERENCE, {105, 10, 190, 20}),
                            Label("Injection &Volume (µL)", {10, 26, 100, 36}),
                            Edit(IDC_INJECTION_VOLUME, {105, 26, 190, 36}),
                            DefPush(win::IDOK, "&Inject", {40, 56, 95, 70}),
                            Push(win::IDCANCEL, "&Cancel", {105, 56, 160, 70}),
                        }},
});

} // namespace
