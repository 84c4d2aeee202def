// The first-dimension step gradient page's template, registered when the
// library loads; each label right before its field.
#include "plugin/multidim/StepGradientResource.h"

#include "platform/afx/DialogTemplate.h"
#include "platform/win/Styles.h"

#include <array>
#include <utility>
#include <vector>

namespace {

// Collects the controls in a vector because the solvent columns come from a loop, then moves it
// into the template. The order of the calls matters: Windows takes the tab order from it, and the
// mnemonic of a label moves the focus to the next control that accepts it.
afx::DialogTemplate StepGradientTemplate() {
    using namespace afx::tpl;
    std::vector<afx::ControlTemplate> controls;
    controls.push_back(Label("Step ", {10, 10, 40, 20}));
    controls.push_back(Edit(IDC_STEP_NUMBER, {45, 10, 75, 20}));

    // One column per solvent line: its name, its caption, its field.
    struct Line {
        const char* solvent;
        const char* caption;
        int id;
    };
    // The order A to D sets both the column's place and the id of its name label, so it must
    // follow the order of the IDC_STEP_SOLVENT_ ids.
    const std::array<Line, 4> lines{{{"Pump A", "A%", IDC_STEP_A},
                                     {"Pump B", "&B%", IDC_STEP_B},
                                     {"Pump C", "&C%", IDC_STEP_C},
                                     {"Pump D", "&D%", IDC_STEP_D}}};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Columns start 60 units apart and are 55 wide. For i = 2, Pump C, left is 130, the right
        // edge is 185 and the label id is 3311 + 2 = 3313, IDC_STEP_SOLVENT_C.
        const int left = 10 + 60 * static_cast<int>(i);
        controls.push_back(Label(lines[i].solvent, {left, 28, left + 55, 38},
                                 IDC_STEP_SOLVENT_A + static_cast<int>(i)));
        controls.push_back(Label(lines[i].caption, {left, 40, left + 55, 50}));
        const win::Rect field{left, 52, left + 55, 62};
        // A is a text label that starts at "100.0" and cannot be typed into, so its caption has no
        // mnemonic, unlike those of B to D.
        if (lines[i].id == IDC_STEP_A) {
            controls.push_back(Label("100.0", field, IDC_STEP_A));
        } else {
            controls.push_back(Edit(lines[i].id, field));
        }
    }

    controls.push_back(Label("&Flow (mL/min)", {10, 70, 70, 80}));
    controls.push_back(Edit(IDC_STEP_FLOW, {75, 70, 125, 80}));
    controls.push_back(Label("Salt Divert (min)", {140, 70, 210, 80}));
    controls.push_back(Edit(IDC_STEP_SALT_DIVERT, {215, 70, 265, 80}));
    controls.push_back(Label("2D Table:", {280, 10, 340, 20}));
    controls.push_back(List(IDC_STEP_SECDIM_TABLE, {280, 22, 340, 80}, win::WS_BORDER));
    controls.push_back(Label("Info:", {10, 86, 40, 96}));
    controls.push_back(Edit(IDC_STEP_INFO, {45, 86, 340, 96}));

    controls.push_back(Label("1D Gradient Table", {10, 104, 120, 114}));
    // LVS_SHOWSELALWAYS keeps the selected step marked while the focus is in the entry form.
    controls.push_back(
        Grid(IDC_STEP_LIST, {10, 116, 340, 250},
             win::LVS_SINGLESEL | win::LVS_NOSORTHEADER | win::LVS_SHOWSELALWAYS | win::WS_BORDER));
    controls.push_back(Bitmap(IDC_STEP_ADD, "ADD", {350, 116, 410, 136}));
    controls.push_back(Bitmap(IDC_STEP_DELETE, "DELETE", {350, 142, 410, 162}));
    controls.push_back(Bitmap(IDC_STEP_CLEAR, "CLEAR", {350, 168, 410, 188}));

    controls.push_back(Group("Flow Curve", {10, 256, 150, 290}));
    // WS_GROUP opens the radio group. "Linear" comes right after without it and so belongs to the
    // same group, where choosing one button clears the other.
    controls.push_back(
        Radio(IDC_STEP_CURVE_STEP, "Step", {18, 270, 70, 280}, win::WS_GROUP | win::WS_TABSTOP));
    controls.push_back(Radio(IDC_STEP_CURVE_LINEAR, "Linear", {80, 270, 140, 280}));
    controls.push_back(Label("Transfer Time (min)", {170, 270, 260, 280}));
    controls.push_back(Edit(IDC_STEP_TRANSFER_TIME, {265, 270, 315, 280}));
    return {IDD_MULDIM_GRADIENT, "1D Gradient", {0, 0, 420, 300}, 0, std::move(controls)};
}

// Constructing this object is what registers the template; it must stay although nothing refers to
// it by name.
const afx::TemplateRegistration s_templates({StepGradientTemplate()});

} // namespace
