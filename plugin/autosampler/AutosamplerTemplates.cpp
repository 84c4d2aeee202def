// Templates of the autosampler view's pages, registered when the library
// loads. Each label comes right before its field.
#include "plugin/autosampler/AutosamplerResource.h"

#include "platform/afx/DialogTemplate.h"
#include "platform/win/Styles.h"

namespace {

using namespace afx::tpl;

// Labels run from 15 to 145 and fields start at 150, which leaves a gap of 5 between the two
// columns.
constexpr int kLabelLeft = 15;
constexpr int kFieldLeft = 150;
// Neighbouring rows in a group are 18 apart, so a height of 10 leaves 8 free between them.
constexpr int kRowHeight = 10;

win::Rect LabelRect(int top) {
    return {kLabelLeft, top, kFieldLeft - 5, top + kRowHeight};
}

// The width is added to the left edge: FieldRect(20, 100) spans 150 to 250 across and 20 to 30
// down. The group frames end at 295, so a width above 145 would cross them.
win::Rect FieldRect(int top, int width) {
    return {kFieldLeft, top, kFieldLeft + width, top + kRowHeight};
}

// A value the page shows but the person does not edit: read-only and left
// out of the tab order.
afx::ControlTemplate Display(int id, win::Rect rect) {
    // Read-only stops typing, not the program, which can still set the text shown.
    afx::ControlTemplate control = Edit(id, rect, win::ES_READONLY | win::ES_NUMBER);
    control.style &= ~win::WS_TABSTOP;
    return control;
}

// The order of the entries matters: in a Windows dialog a label's & letter moves the focus to the
// next control that can take it. Each letter is used once on the page (I, F, R, O, L, V), and a
// new label needs a free one. The edits here lack ES_NUMBER, so a decimal point can be typed.
afx::DialogTemplate InjectParams() {
    return {IDD_AUTOSAMPLER_INJPARAMS,
            IDS_AUTOSAMPLER_INJPARAMS_CAPTION,
            {0, 0, 300, 170},
            0,
            {
                Group("Injection Parameters", {5, 5, 295, 60}),
                Label("&Inject Type", LabelRect(20)),
                Combo(IDC_INJPARAMS_INJECT_TYPE, FieldRect(20, 100)),
                Label("&Fill Mode", LabelRect(38)),
                Combo(IDC_INJPARAMS_FILL_MODE, FieldRect(38, 100)),
                Group("Aspirate Air", {5, 66, 295, 120}),
                Label("P&re-sample (µL)", LabelRect(80)),
                Edit(IDC_INJPARAMS_PRE_SAMPLE_AIR, FieldRect(80, 50)),
                Label("P&ost-sample (µL)", LabelRect(98)),
                Edit(IDC_INJPARAMS_POST_SAMPLE_AIR, FieldRect(98, 50)),
                Label("&Loop Off-line Time (mins)", LabelRect(130)),
                Edit(IDC_INJPARAMS_LOOP_OFFLINE_TIME, FieldRect(130, 50)),
                Label("O&verfill Factor", LabelRect(148)),
                Edit(IDC_INJPARAMS_OVERFILL_FACTOR, FieldRect(148, 50)),
            }};
}

// Fields with ES_NUMBER take digits only, so neither a sign nor a decimal point can be typed for
// the temperatures or the draw depth; the custom speed has no such style. The two check boxes
// carry their own text and therefore span from the label column to 200 instead of using a label
// and field pair.
afx::DialogTemplate AutosamplerParams() {
    return {IDD_AUTOSAMPLER_PARAMS,
            IDS_AUTOSAMPLER_PARAMS_CAPTION,
            {0, 0, 300, 250},
            0,
            {
                Group("Sample Temperature", {5, 5, 295, 60}),
                Label("&Set (°C)", LabelRect(20)),
                Edit(IDC_ASPARAMS_SET_TEMP, FieldRect(20, 30), win::ES_NUMBER),
                Label("&Limit (+/- °C)", LabelRect(38)),
                Edit(IDC_ASPARAMS_TEMP_LIMIT, FieldRect(38, 30), win::ES_NUMBER),
                Group("Sampler Configuration", {5, 66, 295, 120}),
                Label("Loop Size (µL)", LabelRect(80)),
                Display(IDC_ASPARAMS_LOOP_SIZE, FieldRect(80, 40)),
                Label("Syringe Size (µL)", LabelRect(98)),
                Display(IDC_ASPARAMS_SYRINGE_SIZE, FieldRect(98, 40)),
                Group("Sample Parameters", {5, 126, 295, 240}),
                Label("&Draw Depth (mm)", LabelRect(140)),
                Edit(IDC_ASPARAMS_DRAW_DEPTH, FieldRect(140, 30), win::ES_NUMBER),
                Label("D&raw Speed", LabelRect(158)),
                Combo(IDC_ASPARAMS_DRAW_SPEED, FieldRect(158, 80)),
                Label("Custom Speed (uL/sec)", LabelRect(176)),
                Edit(IDC_ASPARAMS_CUSTOM_SPEED, FieldRect(176, 40)),
                Check(IDC_ASPARAMS_SEEK_WELL_BOTTOM, "Seek Well &Bottom",
                      {kLabelLeft, 198, 200, 198 + kRowHeight}),
                Check(IDC_ASPARAMS_CHECK_PLATE_HEIGHT, "&Check Plate Height",
                      {kLabelLeft, 216, 200, 216 + kRowHeight}),
            }};
}

// The frames are sized by hand. A fifth row in the first group would start at 74 + 18 = 92 and end
// at 102, past the frame's bottom at 96, so the frame, the second group and its rows would have to
// move down too.
afx::DialogTemplate Wash() {
    return {IDD_AUTOSAMPLER_WASH,
            IDS_AUTOSAMPLER_WASH_CAPTION,
            {0, 0, 300, 180},
            0,
            {
                Group("Wash Solvent", {5, 5, 295, 96}),
                Label("Wash &Frequency", LabelRect(20)),
                Combo(IDC_WASH_FREQUENCY, FieldRect(20, 80)),
                Label("&Inject Port (s)", LabelRect(38)),
                Edit(IDC_WASH_INJECT_PORT_TIME, FieldRect(38, 30), win::ES_NUMBER),
                Label("&Needle Exterior (s)", LabelRect(56)),
                Edit(IDC_WASH_NEEDLE_EXTERIOR_TIME, FieldRect(56, 30), win::ES_NUMBER),
                Label("Wash &Cycles", LabelRect(74)),
                Edit(IDC_WASH_CYCLES, FieldRect(74, 30), win::ES_NUMBER),
                Group("Purge Solvent", {5, 106, 295, 165}),
                Label("&Replacement Volume (µL)", LabelRect(120)),
                Edit(IDC_WASH_REPLACEMENT_VOLUME, FieldRect(120, 50)),
                Label("Wash &Sequence", LabelRect(138)),
                Combo(IDC_WASH_SEQUENCE, FieldRect(138, 110)),
            }};
}

// The constructor call is the whole purpose of this object. It runs during static initialisation,
// so the three functions above must not depend on objects of other source files that are set up at
// run time; the constexpr layout values are ready by then.
const afx::TemplateRegistration s_templates({InjectParams(), AutosamplerParams(), Wash()});

} // namespace
