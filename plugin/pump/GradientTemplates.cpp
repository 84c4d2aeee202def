// The gradient timetable page's template, registered when the library loads.
#include "plugin/pump/GradientTemplates.h"

#include "plugin/pump/GradientResource.h"

#include "platform/win/Styles.h"

#include <array>

// Builds the list afresh for each caller. Only the list caption varies; ids and positions are
// fixed, so code written for these ids also works on a derived page's template.
std::vector<afx::ControlTemplate> GradientPageControls(const std::string& listCaption) {
    using namespace afx::tpl;
    std::vector<afx::ControlTemplate> controls;
    controls.push_back(Label("&Time (mins)", {10, 10, 70, 20}));
    controls.push_back(Edit(IDC_GRADIENT_TIME, {75, 10, 125, 20}));

    // One column per solvent line: its name, its caption, its field.
    struct Line {
        const char* solvent;
        const char* caption;
        int id;
    };
    // The order must stay A to D, because the ids of the name labels are computed from the index.
    const std::array<Line, 4> lines{{{"Pump A", "A%", IDC_GRADIENT_A},
                                     {"Pump B", "&B%", IDC_GRADIENT_B},
                                     {"Pump C", "&C%", IDC_GRADIENT_C},
                                     {"Pump D", "&D%", IDC_GRADIENT_D}}};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Columns are 55 wide with a gap of 5: index 3 starts at x 190 and ends at 245.
        const int left = 10 + 60 * static_cast<int>(i);
        const win::Rect name{left, 28, left + 55, 38};
        const win::Rect caption{left, 40, left + 55, 50};
        const win::Rect field{left, 52, left + 55, 62};
        // The solvent name gets an id, 2411 + i, so that it can be found and changed at run time;
        // the percent caption below it gets none.
        controls.push_back(
            Label(lines[i].solvent, name, IDC_GRADIENT_SOLVENT_A + static_cast<int>(i)));
        controls.push_back(Label(lines[i].caption, caption));
        // A is a label under the same kind of id as the edits, so it can be set by code but not
        // typed into. It reads 100.0 until then.
        if (lines[i].id == IDC_GRADIENT_A) {
            controls.push_back(Label("100.0", field, IDC_GRADIENT_A));
        } else {
            controls.push_back(Edit(lines[i].id, field));
        }
    }

    controls.push_back(Label("&Flow (mL/min)", {10, 70, 70, 80}));
    controls.push_back(Edit(IDC_GRADIENT_FLOW, {75, 70, 125, 80}));
    controls.push_back(Label("C&urve", {140, 70, 170, 80}));
    // The curve takes digits only, while time, flow and the percentages are plain edits that also
    // accept a decimal point.
    controls.push_back(Edit(IDC_GRADIENT_CURVE, {175, 70, 205, 80}, win::ES_NUMBER));

    controls.push_back(Label(listCaption, {10, 90, 120, 100}));
    // One row can be selected at a time, the headers do not sort, and the selection stays visible
    // when the focus moves to the entry fields.
    controls.push_back(
        Grid(IDC_GRADIENT_LIST, {10, 102, 340, 250},
             win::LVS_SINGLESEL | win::LVS_NOSORTHEADER | win::LVS_SHOWSELALWAYS | win::WS_BORDER));
    controls.push_back(Bitmap(IDC_GRADIENT_ADD, "ADD", {350, 102, 410, 122}));
    controls.push_back(Bitmap(IDC_GRADIENT_DELETE, "DELETE", {350, 128, 410, 148}));
    controls.push_back(Bitmap(IDC_GRADIENT_CLEAR, "CLEAR", {350, 154, 410, 174}));
    return controls;
}

namespace {

// The constructor does the registering during static initialisation, with the same control list
// that derived pages extend.
const afx::TemplateRegistration s_templates({afx::DialogTemplate{
    IDD_GRADIENT, "Gradient", {0, 0, 420, 260}, 0, GradientPageControls("&Gradient Table")}});

} // namespace
