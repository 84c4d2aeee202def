// Dialog templates of the command dialogs, registered when the library loads.
#include "plugin/commands/CommandsResource.h"

#include "platform/afx/DialogTemplate.h"
#include "platform/win/Messages.h"
#include "platform/win/Styles.h"

namespace {

using namespace afx::tpl;

// Registers the layouts of the six command dialogs as the library loads: nothing names this
// object, its construction does the work. Rectangles run left, top, right, bottom, so OK at 60 to
// 115 leaves a gap of 10 before Cancel at 125. The ids must agree with those the dialog classes
// exchange. Each label stands directly before its edit, because a label's mnemonic moves the focus
// to the next control that can take it. "Ca&ncel" in "Wet Prime" keeps C for Solvent C. Solvent A
// is a label with an id, as its value is computed. ES_NUMBER admits digits only, hence whole
// strokes and cycles.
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
    afx::DialogTemplate{IDD_WET_PRIME,
                        "Wet Prime",
                        {0, 0, 200, 130},
                        0,
                        {
                            Label("Solvent &B %", {10, 10, 100, 20}),
                            Edit(IDC_SOLVENT_B, {105, 10, 190, 20}),
                            Label("Solvent &C %", {10, 24, 100, 34}),
                            Edit(IDC_SOLVENT_C, {105, 24, 190, 34}),
                            Label("Solvent &D %", {10, 38, 100, 48}),
                            Edit(IDC_SOLVENT_D, {105, 38, 190, 48}),
                            Label("&Time (mins)", {10, 52, 100, 62}),
                            Edit(IDC_TIME, {105, 52, 190, 62}),
                            Label("&Flow (mL/min)", {10, 66, 100, 76}),
                            Edit(IDC_FLOW, {105, 66, 190, 76}),
                            Label("Solvent A %", {10, 80, 100, 90}),
                            Label("100.0", {105, 80, 190, 90}, IDC_SOLVENT_A),
                            DefPush(win::IDOK, "&Prime", {40, 105, 95, 120}),
                            Push(win::IDCANCEL, "Ca&ncel", {105, 105, 160, 120}),
                        }},
    afx::DialogTemplate{IDD_METHOD_TYPE_A,
                        "Equilibrate",
                        {0, 0, 170, 60},
                        0,
                        {
                            Label("Time (mins)", {10, 10, 80, 20}),
                            Edit(IDC_TIME, {85, 10, 160, 20}),
                            DefPush(win::IDOK, "OK", {25, 38, 80, 52}),
                            Push(win::IDCANCEL, "Cancel", {90, 38, 145, 52}),
                        }},
    afx::DialogTemplate{
        IDD_METHOD_TYPE_B,
        "Refresh Syringe",
        {0, 0, 255, 75},
        0,
        {
            Label("&Strokes", {10, 10, 185, 20}),
            Edit(IDC_STROKES, {190, 10, 245, 20}, win::ES_NUMBER),
            Label("&Replacement volume of degassed solvent (µL)", {10, 24, 185, 34}),
            Edit(IDC_REPLACEMENT_VOLUME, {190, 24, 245, 34}),
            DefPush(win::IDOK, "OK", {67, 52, 122, 66}),
            Push(win::IDCANCEL, "Cancel", {132, 52, 187, 66}),
        }},
    afx::DialogTemplate{
        IDD_WASH_NEEDLE,
        "Wash Needle",
        {0, 0, 255, 100},
        0,
        {
            Label("&Wash Cycles", {10, 10, 185, 20}),
            Edit(IDC_WASH_CYCLES, {190, 10, 245, 20}, win::ES_NUMBER),
            Label("&Replacement volume of degassed solvent (µL)", {10, 24, 185, 34}),
            Edit(IDC_REPLACEMENT_VOLUME, {190, 24, 245, 34}),
            Label("&Inject Port (sec)", {10, 38, 185, 48}),
            Edit(IDC_INJECT_PORT, {190, 38, 245, 48}),
            Label("&Needle Exterior (sec)", {10, 52, 185, 62}),
            Edit(IDC_NEEDLE_EXTERIOR, {190, 52, 245, 62}),
            DefPush(win::IDOK, "OK", {67, 78, 122, 92}),
            Push(win::IDCANCEL, "Cancel", {132, 78, 187, 92}),
        }},
    afx::DialogTemplate{IDD_SYSTEM_PREPARATION,
                        "System Preparation",
                        {0, 0, 170, 70},
                        0,
                        {
                            Radio(IDC_PREP_STANDARD, "&Standard", {10, 10, 160, 20},
                                  win::WS_GROUP | win::WS_TABSTOP),
                            Radio(IDC_PREP_SOLVENT_CHANGE, "Solvent &Change", {10, 24, 160, 34}),
                            DefPush(win::IDOK, "OK", {25, 48, 80, 62}),
                            Push(win::IDCANCEL, "Cancel", {90, 48, 145, 62}),
                        }},
});

} // namespace
