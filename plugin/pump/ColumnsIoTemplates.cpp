// Templates of the column set-up, rapid equilibration, I/O and note pages
// of the pump view, registered when the library loads.
#include "plugin/pump/ColumnsIoResource.h"

#include "platform/afx/DialogTemplate.h"
#include "platform/win/Styles.h"

#include <string>

namespace {

using namespace afx::tpl;

// One labelled field of a group: the label on the left, the field on the
// right, on the row starting at `top`.
constexpr int kLabelLeft = 15;
// Labels run from 15 to 145, which leaves a gap of 5 units before the fields.
constexpr int kFieldLeft = 150;
constexpr int kRowHeight = 10;

// The caller gives only the top: 20 yields a label from 20 to 30.
win::Rect LabelRect(int top) {
    return {kLabelLeft, top, kFieldLeft - 5, top + kRowHeight};
}

// The second argument is a width, not a right edge: 110 ends the field at 260. A width above 145
// would cross the right border of the groups, at 295.
win::Rect FieldRect(int top, int width) {
    return {kFieldLeft, top, kFieldLeft + width, top + kRowHeight};
}

// Rows start 18 units apart, which leaves 8 between them. The temperature edits take digits only,
// so no sign or decimal point can be typed there; the time edit lacks that style because it may
// need a fraction.
afx::DialogTemplate ColumnSetup() {
    return {IDD_PUMPVIEW_COLUMNS,
            "Column",
            {0, 0, 300, 140},
            0,
            {
                Group("Column", {5, 5, 295, 60}),
                Label("&Position", LabelRect(20)),
                Combo(IDC_COLSETUP_POSITION, FieldRect(20, 110)),
                Label("&Equilibration Time (mins)", LabelRect(38)),
                Edit(IDC_COLSETUP_EQUIL_TIME, FieldRect(38, 50)),
                Group("Temperature", {5, 70, 295, 125}),
                Label("&Set (°C)", LabelRect(85)),
                Edit(IDC_COLSETUP_SET_TEMP, FieldRect(85, 30), win::ES_NUMBER),
                Label("L&imit (+/- °C)", LabelRect(103)),
                Edit(IDC_COLSETUP_TEMP_LIMIT, FieldRect(103, 30), win::ES_NUMBER),
            }};
}

// The access keys P, F, T, R and V are all different, and a new label needs a letter of its own. A
// fourth row in the System group would start at 74 and run past its bottom edge at 78.
afx::DialogTemplate RapidEquil() {
    return {IDD_PUMPVIEW_RAPID_EQUIL,
            "Rapid Equil",
            {0, 0, 300, 150},
            0,
            {
                Group("System", {5, 5, 295, 78}),
                Label("&Path", LabelRect(20)),
                Combo(IDC_RAPIDEQUIL_PATH, FieldRect(20, 110)),
                Label("&Flow (mL/min)", LabelRect(38)),
                Edit(IDC_RAPIDEQUIL_FLOW, FieldRect(38, 50)),
                Label("&Time (mins)", LabelRect(56)),
                Edit(IDC_RAPIDEQUIL_TIME, FieldRect(56, 50)),
                Group("Column", {5, 86, 295, 140}),
                Label("&Re-equilibration  Time (mins)", LabelRect(100)),
                Edit(IDC_RAPIDEQUIL_REEQUIL_TIME, FieldRect(100, 50)),
                Label("Pre-column &Volume (µL)", LabelRect(118)),
                Edit(IDC_RAPIDEQUIL_PRECOLUMN_VOLUME, FieldRect(118, 50)),
            }};
}

afx::DialogTemplate SwitchInit() {
    afx::DialogTemplate page{IDD_PUMPVIEW_SWITCHES, "I/O", {0, 0, 300, 200}, 0, {}};
    page.controls.push_back(Group("Switch Initial Conditions", {5, 5, 295, 88}));
    for (int n = 1; n <= 4; ++n) {
        // The tops are 20, 38, 56 and 74, so the last row ends at 84, inside the group's edge at
        // 88.
        const int top = 2 + 18 * n;
        // The label must come directly before its combo box: an access key on a label moves the
        // focus to the next control in the template that can take it.
        page.controls.push_back(Label("Switch &" + std::to_string(n), LabelRect(top)));
        // Switch 4 gets id 1644.
        page.controls.push_back(Combo(IDC_SWITCHINIT_SWITCH_1 + n - 1, FieldRect(top, 90)));
    }
    page.controls.push_back(Group("Chart Output", {5, 94, 295, 122}));
    page.controls.push_back(Label("&Setting", LabelRect(106)));
    page.controls.push_back(Combo(IDC_SWITCHINIT_ANALOG_OUTPUT, FieldRect(106, 110)));
    page.controls.push_back(Group("Auxiliary Valve Initial Conditions", {5, 128, 295, 194}));
    for (int n = 1; n <= 3; ++n) {
        // The offset puts the valves at 142, 160 and 178, below the chart group that ends at 122.
        const int top = 124 + 18 * n;
        page.controls.push_back(Label("Valve &" + std::to_string(n), LabelRect(top)));
        page.controls.push_back(Combo(IDC_SWITCHINIT_VALVE_1 + n - 1, FieldRect(top, 90)));
    }
    return page;
}

// The note's edit is 280 units wide: 70 characters a line.
afx::DialogTemplate Note() {
    // Enter starts a new line in the edit instead of pressing the sheet's default button.
    return {IDD_PUMPVIEW_NOTE,
            "Note",
            {0, 0, 300, 180},
            0,
            {
                Edit(IDC_NOTE_TEXT, {10, 10, 290, 170},
                     win::ES_MULTILINE | win::ES_WANTRETURN | win::WS_VSCROLL),
            }};
}

// Constructing this object builds and registers the four templates, so it must stay even though
// nothing else here uses its name.
const afx::TemplateRegistration s_templates({ColumnSetup(), RapidEquil(), SwitchInit(), Note()});

} // namespace
