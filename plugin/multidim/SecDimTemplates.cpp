// Templates of the second-dimension pages, registered when the library
// loads: the pump's initial-conditions panel (shown inside the "Mobile
// Phase" page, below its own fields) and the page of one gradient table.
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

// The entry form above the list, each label right before its field; the
// buttons beside the list. "New" and "Delete" start hidden: the page shows
// them in comprehensive step methods.
afx::DialogTemplate GradientTable() {
    return {IDD_SECDIM_GRADIENT,
            "2D-1",
            {0, 0, 420, 260},
            0,
            {
                Label("&Time( mins )", {10, 10, 70, 20}),
                Edit(IDC_SECDIM_GRADIENT_TIME, {75, 10, 125, 20}),
                Label("&PumpE", {10, 28, 65, 38}, IDC_SECDIM_GRADIENT_SOLVENT_E),
                Label("%E", {10, 40, 65, 50}),
                Label("100.00", {10, 52, 65, 62}, IDC_SECDIM_GRADIENT_E),
                Label("PumpF", {70, 28, 125, 38}, IDC_SECDIM_GRADIENT_SOLVENT_F),
                Label("%F", {70, 40, 125, 50}),
                Edit(IDC_SECDIM_GRADIENT_F, {70, 52, 125, 62}),
                Label("Flo&w (ml/min)", {10, 70, 70, 80}),
                Edit(IDC_SECDIM_GRADIENT_FLOW, {75, 70, 125, 80}),
                Label("Cur&ve", {140, 70, 170, 80}),
                Edit(IDC_SECDIM_GRADIENT_CURVE, {175, 70, 205, 80}, win::ES_NUMBER),
                Grid(IDC_SECDIM_GRADIENT_LIST, {10, 90, 340, 250},
                     win::LVS_SINGLESEL | win::LVS_NOSORTHEADER | win::LVS_SHOWSELALWAYS |
                         win::WS_BORDER),
                Bitmap(IDC_SECDIM_GRADIENT_ADD, "ADD", {350, 90, 410, 110}),
                Bitmap(IDC_SECDIM_GRADIENT_DELETE, "DELETE", {350, 116, 410, 136}),
                Bitmap(IDC_SECDIM_GRADIENT_CLEAR, "CLEAR", {350, 142, 410, 162}),
                Hidden(Push(IDC_SECDIM_GRADIENT_NEW_TABLE, "New", {350, 200, 410, 214})),
                Hidden(Push(IDC_SECDIM_GRADIENT_DELETE_TABLE, "Delete", {350, 220, 410, 234})),
            }};
}

const afx::TemplateRegistration s_templates({InitConds(), GradientTable()});

} // namespace
