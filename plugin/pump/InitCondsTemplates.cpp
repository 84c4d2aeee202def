// The "Mobile Phase" page's template, registered when the library loads.
// The first-dimension fields lie above y 140, where the second-dimension
// pump's panel goes when it is shown.
#include "plugin/pump/InitCondsResource.h"

#include "platform/afx/DialogTemplate.h"
#include "platform/win/Styles.h"

#include <array>

namespace {

using namespace afx::tpl;

// The first group ends at y 135 of the page's 205, which leaves the strip below it free for the
// second-dimension panel. New first-dimension fields have to fit above that line.
afx::DialogTemplate InitConds() {
    afx::DialogTemplate page{IDD_PUMPVIEW_INITCONDS, "Mobile Phase", {0, 0, 300, 205}, 0, {}};
    auto& controls = page.controls;
    controls.push_back(Group("M48", {0, 0, 300, 135}));

    controls.push_back(Group("Solvent Names", {5, 10, 150, 90}));
    const std::array<const char*, 4> names{"&A", "&B", "&C", "&D"};
    // Index 3 gives id 3104 at y 70 to 80, still inside the group, which ends at y 90.
    for (int i = 0; i < 4; ++i) {
        const int top = 22 + 16 * i;
        controls.push_back(Label(names[i], {12, top, 25, top + 10}));
        controls.push_back(Edit(IDC_INITCONDS_SOLVENT_A + i, {28, top, 145, top + 10}));
    }

    controls.push_back(Group("Pressures", {155, 10, 295, 55}));
    controls.push_back(Label("&High Limit (psi)", {160, 22, 240, 32}));
    // Both pressure limits take digits only, so they are whole, unsigned psi values.
    controls.push_back(Edit(IDC_INITCONDS_HIGH_LIMIT, {245, 22, 290, 32}, win::ES_NUMBER));
    controls.push_back(Label("&Low Limit (psi)", {160, 38, 240, 48}));
    controls.push_back(Edit(IDC_INITCONDS_LOW_LIMIT, {245, 38, 290, 48}, win::ES_NUMBER));

    controls.push_back(Label("De&gasser", {160, 60, 215, 70}));
    controls.push_back(Combo(IDC_INITCONDS_DEGASSER, {220, 60, 290, 70}));
    controls.push_back(Label("Stro&ke Length", {160, 76, 215, 86}));
    controls.push_back(Combo(IDC_INITCONDS_STROKE, {220, 76, 290, 86}));

    // The caption is split over two labels, y 98 to 118, and its edit is centred beside them at y
    // 103 to 113.
    controls.push_back(Label("Time to reach", {12, 98, 95, 108}));
    controls.push_back(Label("10mL/min (min)", {12, 108, 95, 118}));
    controls.push_back(Edit(IDC_INITCONDS_FLOW_RAMP, {100, 103, 145, 113}));

    controls.push_back(Label("Run &Time (min)", {160, 92, 240, 102}));
    controls.push_back(Edit(IDC_INITCONDS_RUN_TIME, {245, 92, 290, 102}));
    // These labels have ids, unlike the other captions, so that they can be hidden together with
    // their values outside the comprehensive modes.
    controls.push_back(
        Label("Solvent Delay (min)", {160, 106, 240, 116}, IDC_INITCONDS_SOLVENT_DELAY_LABEL));
    // The value starts empty and is a label, so only code can fill it.
    controls.push_back(Label("", {245, 106, 290, 116}, IDC_INITCONDS_SOLVENT_DELAY));
    controls.push_back(
        Label("Sampling Steps:", {160, 120, 240, 130}, IDC_INITCONDS_SAMPLING_STEPS_LABEL));
    controls.push_back(Label("", {245, 120, 290, 130}, IDC_INITCONDS_SAMPLING_STEPS));
    return page;
}

// Registration happens in this object's constructor, so the object is needed although it is never
// named again.
const afx::TemplateRegistration s_templates({InitConds()});

} // namespace
