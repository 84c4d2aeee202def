// Templates of the external events page and of its event panels. A panel
// sits below the page's entry form, at x 2, y 50.
#include "plugin/pump/EventsResource.h"

#include "platform/afx/DialogTemplate.h"
#include "platform/win/Styles.h"

namespace {

using namespace afx::tpl;

// A panel placed at x 2, y 50 reaches x 202, y 160, so this size keeps it left of the event table,
// which starts at x 215.
constexpr win::Rect s_panelRect{0, 0, 200, 110};

// The controls are pushed with each label right before the field it names. The area below the
// entry fields stays empty here because the panels go there.
afx::DialogTemplate Page() {
    afx::DialogTemplate page{IDD_PUMPVIEW_EVENTS, "Events", {0, 0, 420, 260}, 0, {}};
    page.controls.push_back(Label("&Time:", {10, 10, 50, 20}));
    page.controls.push_back(Edit(IDC_EVENTS_TIME, {55, 10, 105, 20}, win::WS_TABSTOP));
    page.controls.push_back(Label("&Event:", {10, 28, 50, 38}));
    page.controls.push_back(Combo(IDC_EVENTS_TYPES, {55, 28, 180, 38}, win::WS_TABSTOP));
    page.controls.push_back(Label("Event &Table", {215, 10, 320, 20}));
    page.controls.push_back(
        Grid(IDC_EVENTS_LIST, {215, 22, 410, 200},
             win::LVS_SINGLESEL | win::LVS_NOSORTHEADER | win::LVS_SHOWSELALWAYS | win::WS_BORDER));
    page.controls.push_back(Bitmap(IDC_EVENTS_ADD, "ADD", {215, 210, 275, 230}));
    page.controls.push_back(Bitmap(IDC_EVENTS_DELETE, "DELETE", {280, 210, 340, 230}));
    page.controls.push_back(Bitmap(IDC_EVENTS_CLEAR, "CLEAR", {345, 210, 405, 230}));
    return page;
}

// Gives the event panels the same size with no caption and no controls, so that one can take
// another's place; the callers append the controls.
afx::DialogTemplate Panel(const char* id) {
    return afx::DialogTemplate{id, {}, s_panelRect, 0, {}};
}

afx::DialogTemplate SwitchPanel() {
    afx::DialogTemplate panel = Panel(IDD_EVENTS_SWITCH_PANEL);
    const char* const captions[] = {"&On", "&Off", "T&oggle", "&Pulse", "&No Change"};
    // Ids and rows both follow from i: i = 3 gives id 2624, Pulse, at y 53. The captions must
    // therefore stay in the order of the ids.
    for (int i = 0; i < 5; ++i) {
        const int top = 5 + 16 * i;
        // Only the first button carries WS_GROUP, so the other four join its group and exclude one
        // another.
        panel.controls.push_back(Radio(IDC_EVENTS_SWITCH_ON + i, captions[i],
                                       {5, top, 90, top + 12},
                                       i == 0 ? win::WS_GROUP | win::WS_TABSTOP : 0));
    }
    // The width shares the row of the Pulse button, 5 + 16 * 3 = 53, so it must move if the row
    // spacing changes.
    panel.controls.push_back(Label("&Width (min)", {100, 53, 150, 65}));
    // WS_GROUP on the edit ends the group of radio buttons before it.
    panel.controls.push_back(
        Edit(IDC_EVENTS_SWITCH_WIDTH, {150, 53, 195, 65}, win::WS_GROUP | win::WS_TABSTOP));
    return panel;
}

afx::DialogTemplate TempPanel() {
    afx::DialogTemplate panel = Panel(IDD_EVENTS_TEMP_PANEL);
    panel.controls.push_back(
        Radio(IDC_EVENTS_TEMP_COLUMN, "&Column", {5, 5, 90, 17}, win::WS_GROUP | win::WS_TABSTOP));
    panel.controls.push_back(Radio(IDC_EVENTS_TEMP_SAMPLE, "&Sample", {5, 21, 90, 33}));
    // The label names the edit, so it comes right before it.
    panel.controls.push_back(Label("Temperature", {100, 5, 160, 17}));
    // ES_NUMBER lets only digits be typed, so neither a sign nor a decimal point; WS_GROUP closes
    // the Column and Sample pair.
    panel.controls.push_back(Edit(IDC_EVENTS_TEMP_VALUE, {100, 21, 150, 33},
                                  win::ES_NUMBER | win::WS_GROUP | win::WS_TABSTOP));
    return panel;
}

afx::DialogTemplate ColumnPanel() {
    afx::DialogTemplate panel = Panel(IDD_EVENTS_COLUMN_PANEL);
    panel.controls.push_back(Label("&Position", {5, 5, 60, 17}));
    panel.controls.push_back(Combo(IDC_EVENTS_COLUMN_POSITION, {65, 5, 180, 17}, win::WS_TABSTOP));
    return panel;
}

afx::DialogTemplate ValvePanel() {
    afx::DialogTemplate panel = Panel(IDD_EVENTS_VALVE_PANEL);
    panel.controls.push_back(Label("&Valve Position", {5, 5, 75, 17}));
    panel.controls.push_back(Combo(IDC_EVENTS_VALVE_POSITION, {80, 5, 180, 17}, win::WS_TABSTOP));
    return panel;
}

// Constructing this object registers the templates, so it must stay although nothing refers to it
// by name. s_panelRect is constexpr and thus ready before the builders run.
const afx::TemplateRegistration s_templates({
    Page(),
    SwitchPanel(),
    TempPanel(),
    ColumnPanel(),
    ValvePanel(),
});

} // namespace
