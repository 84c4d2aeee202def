// Dialog templates of the command dialogs, registered when the library loads.
#include "plugin/commands/CommandsResource.h"

#include "platform/afx/DialogTemplate.h"
#include "platform/win/Messages.h"
#include "platform/win/Styles.h"

namespace {

using namespace afx::tpl;

const afx::TemplateRegistration s_templates({
    afx::DialogTemplate{IDD_PERIPHERAL_CONFIGURATION,
                        "Peripheral Configuration",
                        {0, 0, 240, 170},
                        0,
                        {
                            Label("", {10, 8, 230, 18}, IDC_PERIPHERAL_TYPE_LINE),
                            Group("P84 HPLC Pump", {10, 24, 230, 64}),
                            Check(IDC_P84_PRESENT, "Present", {20, 36, 220, 46}, win::WS_GROUP),
                            Check(IDC_P84_PRIMARY_FLOW, "Use As Primary Flow", {20, 50, 220, 60}),
                            Check(IDC_AUX_VALVE_1, "Auxiliary Valve 1", {10, 72, 230, 82}),
                            Check(IDC_AUX_VALVE_2, "Auxiliary Valve 2", {10, 86, 230, 96}),
                            Check(IDC_AUX_VALVE_3, "Auxiliary Valve 3", {10, 100, 230, 110}),
                            Label("", {10, 118, 230, 128}, IDC_PERIPHERAL_FOOTNOTE),
                            DefPush(win::IDOK, "OK", {60, 145, 115, 160}),
                            Push(win::IDCANCEL, "Cancel", {125, 145, 180, 160}),
                        }},
});

} // namespace
