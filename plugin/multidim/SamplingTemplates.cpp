// The sampling gradient page's template, registered when the library loads:
// the gradient timetable page's controls, then the two sampling times below
// them, each label right before its field.
#include "plugin/multidim/SamplingResource.h"

#include "plugin/pump/GradientTemplates.h"

#include "platform/afx/DialogTemplate.h"

namespace {

afx::DialogTemplate SamplingGradientTemplate() {
    using namespace afx::tpl;
    afx::DialogTemplate page{IDD_SAMPLING_GRADIENT,
                             SAMPLING_GRADIENT_CAPTION,
                             {0, 0, 420, 300},
                             0,
                             GradientPageControls("1DSampling &Gradient Table")};
    page.controls.push_back(Label("Salt Divert Time (min)", {10, 266, 120, 276}));
    page.controls.push_back(Edit(IDC_SAMPLING_SALT_DIVERT_TIME, {125, 266, 175, 276}));
    page.controls.push_back(Label("Sampling Delay Time (min)", {190, 266, 300, 276}));
    page.controls.push_back(Edit(IDC_SAMPLING_DELAY_TIME, {305, 266, 355, 276}));
    return page;
}

const afx::TemplateRegistration s_templates({SamplingGradientTemplate()});

} // namespace
