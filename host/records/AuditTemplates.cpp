// The reason prompt's template, registered when the library loads.
#include "host/records/CAuditReasonDialog.h"

#include "platform/afx/DialogTemplate.h"

namespace {

// Builds the reason prompt: a labelled edit field above OK and Cancel, with OK as the default
// button. The template's name and the edit's id come from CAuditReasonDialog, so the dialog and
// its template agree on them.
afx::DialogTemplate ReasonPrompt() {
    using namespace afx::tpl;
    return {CAuditReasonDialog::s_szTemplate,
            "Reason for Change",
            {0, 0, 260, 80},
            0,
            {
                Label("&Reason", {10, 10, 60, 20}),
                Edit(CAuditReasonDialog::s_nReasonId, {65, 10, 250, 20}),
                DefPush(win::IDOK, "OK", {120, 56, 180, 70}),
                Push(win::IDCANCEL, "Cancel", {190, 56, 250, 70}),
            }};
}

const afx::TemplateRegistration s_templates({ReasonPrompt()});

} // namespace
