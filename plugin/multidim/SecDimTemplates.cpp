// Templates of the second-dimension pages, registered when the library
// loads: the pump's initial-conditions panel (shown inside the "Mobile
// Phase" page, below its own fields).
#include "plugin/multidim/SecDimResource.h"

#include "platform/afx/DialogTemplate.h"
#include "platform/win/Styles.h"

namespace {

using namespace afx::tpl;

afx::DialogTemplate InitConds() {
    return {IDD_SECDIM_INITCONDS,
            SECDIM_INITCONDS_CAPTION,
            {0, 0, 300, 60},
            0,
            {
                Group("P84", {0, 0, 300, 60}),
                Group("Solvent Names", {5, 10, 150, 55}),
                Label("&E", {12, 22, 25, 32}),
                Edit(IDC_SECDIM_SOLVENT_E, {28, 22, 145, 32}),
                Label(" &F", {12, 38, 25, 48}),
                Edit(IDC_SECDIM_SOLVENT_F, {28, 38, 145, 48}),
                Group("Pressures", {155, 10, 295, 55}),
                Label("&High Limit (psi)", {160, 22, 240, 32}),
                Edit(IDC_SECDIM_HIGH_LIMIT, {245, 22, 290, 32}, win::ES_NUMBER),
                Label("&Low Limit (psi)", {160, 38, 240, 48}),
                Edit(IDC_SECDIM_LOW_LIMIT, {245, 38, 290, 48}, win::ES_NUMBER),
            }};
}

const afx::TemplateRegistration s_templates({InitConds()});

} // namespace
