// Templates of the status view's pages, registered when the library loads.
// Lamps and value labels are windows of the indicator control classes;
// each caption comes right before the value it names.
#include "plugin/status/StatusResource.h"

#include "platform/afx/DialogTemplate.h"
#include "platform/win/Styles.h"
#include "platform/win/Window.h"

#include <string>

namespace {

using namespace afx::tpl;

// Rows start 16 units apart (see LcRow), so this height leaves a gap of 6 between them.
constexpr int kRowHeight = 10;

// Each lamp is 85 units wide and 14 high. The pages step `top` by 20, which leaves 6 units between
// lamps; a group box must end below the last top plus 14, as with 98 + 14 = 112 in a box ending at
// 120.
afx::ControlTemplate Lamp(int id, const std::string& caption, int top) {
    return Custom(win::kLampClass, id, caption, {15, top, 100, top + 14});
}

// The caption is the text the label holds until a refresh replaces it. The rectangle comes from
// the caller because widths differ: 55 units in the "LC" group, 38 or 43 for the percentages, 95
// for the detector's texts.
afx::ControlTemplate Value(int id, const std::string& caption, win::Rect rect) {
    return Custom(win::kValueLabelClass, id, caption, rect);
}

// A row of the "LC" group: caption, then value, at `top`.
win::Rect CaptionRect(int top) {
    return {125, top, 215, top + kRowHeight};
}
// Starts 5 units to the right of the caption, whose right edge is 215.
win::Rect ValueRect(int top) {
    return {220, top, 275, top + kRowHeight};
}
// Starts 5 units after the value's right edge at 275 and ends at 292, inside the group's right
// edge of 325.
win::Rect PictureRect(int top) {
    return {280, top, 292, top + kRowHeight};
}

// The top of row n, counted from 0. Row 5, the last on the first page, starts at 20 + 16 * 5 = 100
// and ends at 110, within a group box that ends at 120; a sixth index would start at 116 and cross
// that edge.
int LcRow(int n) {
    return 20 + 16 * n;
}

// A temperature row: its caption, value, picture, and the disabled "0.0"
// that stands in for the value while it is out of view.
void AddTemperatureRow(afx::DialogTemplate& page, int captionId, const std::string& caption,
                       int valueId, int pictureId, int placeholderId, int top) {
    page.controls.push_back(Label(caption, CaptionRect(top), captionId));
    page.controls.push_back(Value(valueId, "      0.0", ValueRect(top)));
    page.controls.push_back(Label("", PictureRect(top), pictureId));
    // The placeholder has the same rectangle as the value, so the number stays in the same place
    // whichever of the two is seen. It begins hidden because the value begins in view.
    afx::ControlTemplate placeholder = Hidden(Label("0.0", ValueRect(top), placeholderId));
    // Added to the style with "or", so that the bits already set, among them those from Label and
    // Hidden, are kept. A disabled window takes no mouse or keyboard input.
    placeholder.style |= win::WS_DISABLED;
    page.controls.push_back(placeholder);
}

afx::DialogTemplate FirstDimension() {
    afx::DialogTemplate page{IDD_STATUS_FIRSTDIM, "M48", {0, 0, 330, 190}, 0, {}};
    // Refers to the page's vector itself, not to an element, so it stays valid while
    // AddTemperatureRow appends to the same vector between the calls below.
    auto& c = page.controls;
    c.push_back(Group("Indicators", {5, 5, 110, 120}));
    c.push_back(Lamp(IDC_LCSTATUS_RUNNING, "Running", 18));
    c.push_back(Lamp(IDC_LCSTATUS_PUMPON, "Pump On", 38));
    c.push_back(Lamp(IDC_LCSTATUS_INJECTOR, "Injector Cycle", 58));
    c.push_back(Lamp(IDC_LCSTATUS_READY, "Ready", 78));
    c.push_back(Lamp(IDC_LCSTATUS_OK, "OK", 98));

    c.push_back(Group("LC", {115, 5, 325, 120}));
    c.push_back(Label("Run Time (mins)", CaptionRect(LcRow(0)), IDC_LCSTATUS_RUNTIME_CAPTION));
    c.push_back(Value(IDC_LCSTATUS_RUNTIME, "      0.0", ValueRect(LcRow(0))));
    c.push_back(Label("Flow Rate (ml/min) :", CaptionRect(LcRow(1)), IDC_LCSTATUS_FLOW_CAPTION));
    c.push_back(Value(IDC_LCSTATUS_FLOW, "      0.0", ValueRect(LcRow(1))));
    // Lies exactly over the ml/min caption of the same row, so only one of the two may be visible
    // at a time. ShowMillilitreFlowCaption swaps such a pair by their ids, which is why both
    // captions have one.
    c.push_back(
        Hidden(Label("Flow Rate (µl/min):", CaptionRect(LcRow(1)), IDC_LCSTATUS_FLOW_UL_CAPTION)));
    c.push_back(Label("Pressure (psi) :", CaptionRect(LcRow(2))));
    c.push_back(Value(IDC_LCSTATUS_PRESSURE, "      0.0", ValueRect(LcRow(2))));
    AddTemperatureRow(page, IDC_LCSTATUS_COLUMN1_CAPTION,
                      "Column Left  (°C) :", IDC_LCSTATUS_COLUMN1, IDC_LCSTATUS_COLUMN1_PICTURE,
                      IDC_LCSTATUS_COLUMN1_PLACEHOLDER, LcRow(3));
    AddTemperatureRow(page, IDC_LCSTATUS_COLUMN2_CAPTION,
                      "Column Right  (°C) :", IDC_LCSTATUS_COLUMN2, IDC_LCSTATUS_COLUMN2_PICTURE,
                      IDC_LCSTATUS_COLUMN2_PLACEHOLDER, LcRow(4));
    AddTemperatureRow(page, IDC_LCSTATUS_SAMPLE_CAPTION, "Sample Temp (°C) :", IDC_LCSTATUS_SAMPLE,
                      IDC_LCSTATUS_SAMPLE_PICTURE, IDC_LCSTATUS_SAMPLE_PLACEHOLDER, LcRow(5));

    c.push_back(Group("Gradient", {5, 125, 165, 185}));
    c.push_back(Label("A% :", {15, 140, 40, 150}));
    // The four starting texts add up to 100 percent: A at 100.0, the others at 0.0.
    c.push_back(Value(IDC_LCSTATUS_PERCENT_A, "   100.0", {42, 140, 80, 150}));
    c.push_back(Label("B% :", {90, 140, 115, 150}));
    c.push_back(Value(IDC_LCSTATUS_PERCENT_B, "     0.0", {117, 140, 160, 150}));
    c.push_back(Label("C% :", {15, 160, 40, 170}));
    c.push_back(Value(IDC_LCSTATUS_PERCENT_C, "     0.0", {42, 160, 80, 170}));
    c.push_back(Label("D% :", {90, 160, 115, 170}));
    c.push_back(Value(IDC_LCSTATUS_PERCENT_D, "     0.0", {117, 160, 160, 170}));

    c.push_back(Group("PDA Detector", {170, 125, 325, 185}));
    c.push_back(Label("Mode :", {180, 140, 215, 150}));
    c.push_back(Value(IDC_LCSTATUS_MODE, "Not selected", {220, 140, 315, 150}));
    c.push_back(Label("Scan :", {180, 160, 215, 170}));
    c.push_back(Value(IDC_LCSTATUS_SCAN, "      0", {220, 160, 315, 170}));
    return page;
}

// The page for comprehensive runs. Its four lamps end at 78 + 14 = 92, inside a box ending at 100,
// and its five "LC" rows end at 94. The Gradient box takes the full width, since there is no
// detector group beside it.
afx::DialogTemplate SecondDimension() {
    afx::DialogTemplate page{IDD_STATUS_SECDIM, "Second Dimension", {0, 0, 330, 190}, 0, {}};
    auto& c = page.controls;
    c.push_back(Group("Indicators", {5, 5, 110, 100}));
    c.push_back(Lamp(IDC_SECDIM_RUNNING, "Running", 18));
    c.push_back(Lamp(IDC_SECDIM_PUMPON, "Pump On", 38));
    c.push_back(Lamp(IDC_SECDIM_READY, "Ready", 58));
    c.push_back(Lamp(IDC_SECDIM_OK, "OK", 78));

    c.push_back(Group("LC", {115, 5, 325, 120}));
    c.push_back(Label("First Dimension Step:", CaptionRect(LcRow(0)), IDC_SECDIM_STEP_CAPTION));
    c.push_back(Value(IDC_SECDIM_STEP, "      1", ValueRect(LcRow(0))));
    c.push_back(Label("Second Dimension ID:", CaptionRect(LcRow(1))));
    c.push_back(Value(IDC_SECDIM_GRADIENT_ID, "      1", ValueRect(LcRow(1))));
    c.push_back(Label("Run Time (min) :", CaptionRect(LcRow(2))));
    c.push_back(Value(IDC_SECDIM_RUNTIME, "    0.0", ValueRect(LcRow(2))));
    c.push_back(Label("Flow Rate (ml/min) :", CaptionRect(LcRow(3)), IDC_SECDIM_FLOW_CAPTION));
    c.push_back(Value(IDC_SECDIM_FLOW, "    0.0", ValueRect(LcRow(3))));
    // Shares its rectangle with the ml/min caption above, as on the first page, and starts hidden.
    c.push_back(
        Hidden(Label("Flow Rate (µl/min):", CaptionRect(LcRow(3)), IDC_SECDIM_FLOW_UL_CAPTION)));
    c.push_back(Label("Pressure (psi) :", CaptionRect(LcRow(4))));
    c.push_back(Value(IDC_SECDIM_PRESSURE, "    0.0", ValueRect(LcRow(4))));

    c.push_back(Group("Gradient", {5, 125, 325, 185}));
    c.push_back(Label("E% :", {15, 140, 40, 150}));
    c.push_back(Value(IDC_SECDIM_PERCENT_E, "   100.0", {42, 140, 80, 150}));
    c.push_back(Label("F% :", {90, 140, 115, 150}));
    c.push_back(Value(IDC_SECDIM_PERCENT_F, "     0.0", {117, 140, 160, 150}));
    return page;
}

// Uses the same control ids as SecondDimension for the values both pages show; ids need to be
// unique only within one page. With two "LC" rows instead of five, that group ends at 80 rather
// than 120, so everything in the Gradient group sits 40 units higher: its top is 85 instead of
// 125, its row 100 instead of 140.
afx::DialogTemplate SecondDimensionPump() {
    afx::DialogTemplate page{IDD_STATUS_SECDIM_SD, "P84", {0, 0, 330, 190}, 0, {}};
    auto& c = page.controls;
    c.push_back(Group("Indicators", {5, 5, 110, 80}));
    c.push_back(Lamp(IDC_SECDIM_PUMPON, "Pump On", 18));
    c.push_back(Lamp(IDC_SECDIM_READY, "Ready", 38));
    c.push_back(Lamp(IDC_SECDIM_OK, "OK", 58));

    c.push_back(Group("LC", {115, 5, 325, 80}));
    c.push_back(Label("Flow Rate (ml/min) :", CaptionRect(LcRow(0)), IDC_SECDIM_FLOW_CAPTION));
    c.push_back(Value(IDC_SECDIM_FLOW, "    0.0", ValueRect(LcRow(0))));
    c.push_back(
        Hidden(Label("Flow Rate (µl/min):", CaptionRect(LcRow(0)), IDC_SECDIM_FLOW_UL_CAPTION)));
    c.push_back(Label("Pressure (psi) :", CaptionRect(LcRow(1))));
    c.push_back(Value(IDC_SECDIM_PRESSURE, "    0.0", ValueRect(LcRow(1))));

    c.push_back(Group("Gradient", {5, 85, 325, 145}));
    c.push_back(Label("E% :", {15, 100, 40, 110}));
    c.push_back(Value(IDC_SECDIM_PERCENT_E, "   100.0", {42, 100, 80, 110}));
    c.push_back(Label("F% :", {90, 100, 115, 110}));
    c.push_back(Value(IDC_SECDIM_PERCENT_F, "     0.0", {117, 100, 160, 110}));
    return page;
}

// The constructor does the registering while the library's static objects are built, so this
// object is needed although no other code names it. A new page has to be added to this list as
// well as given a function above.
const afx::TemplateRegistration s_templates({FirstDimension(), SecondDimension(),
                                             SecondDimensionPump()});

} // namespace
