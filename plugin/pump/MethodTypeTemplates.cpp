// Templates of the method type page and of its parameter panels. A panel
// sits in the page's "Parameters" group at x 235, y 30.
#include "plugin/pump/MethodTypeResource.h"

#include "platform/afx/DialogTemplate.h"
#include "platform/win/Styles.h"

namespace {

using namespace afx::tpl;

// Placed at x 235, y 30, a panel ends at x 485, y 180, which leaves a margin of 10 to the right
// and bottom edges of the "Parameters" group.
constexpr win::Rect s_panelRect{0, 0, 250, 150};

// A label with its edit on one row of a panel.
void AddField(afx::DialogTemplate& panel, const char* label, int id, int row,
              std::uint32_t style = 0) {
    // Row 5 lies at y 95 to 107. Row 7, at y 131 to 143, is the last that fits the panel's height
    // of 150.
    const int top = 5 + 18 * row;
    panel.controls.push_back(Label(label, {5, top, 180, top + 12}));
    panel.controls.push_back(Edit(id, {185, top, 245, top + 12}, style));
}

afx::DialogTemplate Page() {
    afx::DialogTemplate page{IDD_PUMPVIEW_RUNTYPE, "Method Type", {0, 0, 500, 200}, 0, {}};
    const char* const captions[] = {"Normal", "Wet Prime", "Wash Needle", "Refresh Syringe",
                                    "System Preparation"};
    // The index yields both id and row: i = 4 is System Preparation, id 1405, at y 102. Reordering
    // the captions alone would pair them with the wrong MethodType values.
    for (int i = 0; i < 5; ++i) {
        const int top = 30 + 18 * i;
        page.controls.push_back(Radio(IDC_RUNTYPE_NORMAL + i, captions[i], {15, top, 200, top + 12},
                                      i == 0 ? win::WS_GROUP | win::WS_TABSTOP : 0));
    }
    page.controls.push_back(Group("Parameters", {225, 15, 495, 190}, IDC_RUNTYPE_PARAMETERS));
    // The group box is created without this style, so it is added to the control just pushed. It
    // ends the radio group that the first type button opened; nothing may be pushed between the
    // two lines.
    page.controls.back().style |= win::WS_GROUP;
    return page;
}

// The panels are identified by number, the page by name. All have the same size and start without
// controls.
afx::DialogTemplate Panel(int id) {
    return afx::DialogTemplate{id, {}, s_panelRect, 0, {}};
}

// This panel has no fields, only a text whose id allows it to be replaced at run time.
afx::DialogTemplate NormalPanel() {
    afx::DialogTemplate panel = Panel(IDD_RUNTYPE_NORMAL_PANEL);
    panel.controls.push_back(Label("Method Parameters", {5, 5, 245, 17}, IDC_RUNTYPE_TEXT));
    return panel;
}

afx::DialogTemplate WetPrimePanel() {
    afx::DialogTemplate panel = Panel(IDD_RUNTYPE_WET_PRIME_PANEL);
    AddField(panel, "&Time (mins)", IDC_RUNTYPE_TIME, 0);
    AddField(panel, "&Flow (mL/min)", IDC_RUNTYPE_FLOW, 1);
    // A is shown but cannot be typed into; it still takes its own row between flow and B.
    AddField(panel, "Solvent A %", IDC_RUNTYPE_SOLVENT_A, 2, win::ES_READONLY);
    AddField(panel, "Solvent &B %", IDC_RUNTYPE_SOLVENT_B, 3);
    AddField(panel, "Solvent &C %", IDC_RUNTYPE_SOLVENT_C, 4);
    AddField(panel, "Solvent &D %", IDC_RUNTYPE_SOLVENT_D, 5);
    return panel;
}

// The time field has the same id as in the wet prime panel, so a lookup by id must be made within
// the panel concerned.
afx::DialogTemplate TimePanel() {
    afx::DialogTemplate panel = Panel(IDD_RUNTYPE_TIME_PANEL);
    AddField(panel, "&Time (mins)", IDC_RUNTYPE_TIME, 0);
    return panel;
}

afx::DialogTemplate RefreshSyringePanel() {
    afx::DialogTemplate panel = Panel(IDD_RUNTYPE_REFRESH_SYRINGE_PANEL);
    AddField(panel, "&Replacement volume of degassed solvent (µL)", IDC_RUNTYPE_REPLACEMENT_VOLUME,
             0);
    // The shared count id holds strokes here and wash cycles in the wash needle panel.
    AddField(panel, "&Strokes", IDC_RUNTYPE_COUNT, 1);
    return panel;
}

afx::DialogTemplate WashNeedlePanel() {
    afx::DialogTemplate panel = Panel(IDD_RUNTYPE_WASH_NEEDLE_PANEL);
    AddField(panel, "&Replacement volume of degassed solvent (µL)", IDC_RUNTYPE_REPLACEMENT_VOLUME,
             0);
    AddField(panel, "&Wash Cycles", IDC_RUNTYPE_COUNT, 1);
    AddField(panel, "&Inject Port (sec)", IDC_RUNTYPE_INJECT_PORT, 2);
    AddField(panel, "&Needle Exterior (sec)", IDC_RUNTYPE_NEEDLE_EXTERIOR, 3);
    return panel;
}

afx::DialogTemplate SystemPreparationPanel() {
    afx::DialogTemplate panel = Panel(IDD_RUNTYPE_SYSTEM_PREPARATION_PANEL);
    // Only the first button opens a group, so the two choices exclude each other.
    panel.controls.push_back(Radio(IDC_RUNTYPE_PREP_STANDARD, "&Standard", {5, 5, 200, 17},
                                   win::WS_GROUP | win::WS_TABSTOP));
    panel.controls.push_back(
        Radio(IDC_RUNTYPE_PREP_SOLVENT_CHANGE, "Solvent &Change", {5, 23, 200, 35}));
    return panel;
}

// The constructor registers the page and its panels as the library loads; a new panel has to be
// added to this list to be found.
const afx::TemplateRegistration s_templates({
    Page(),
    NormalPanel(),
    WetPrimePanel(),
    TimePanel(),
    RefreshSyringePanel(),
    WashNeedlePanel(),
    SystemPreparationPanel(),
});

} // namespace
