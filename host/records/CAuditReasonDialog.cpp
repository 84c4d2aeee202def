/*
 * Carries the typed reason between the edit control and m_strReason, refusing one that is blank
 * once trimmed.
 */
#include "host/records/CAuditReasonDialog.h"

#include "platform/afx/DataExchange.h"
#include "platform/afx/MessageBox.h"

namespace {

std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    // Text of blanks alone has no first character to keep; returning here keeps npos out of the
    // substr call below, which would throw.
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

} // namespace

CAuditReasonDialog::CAuditReasonDialog() : CDialog(s_szTemplate) {}

void CAuditReasonDialog::DoDataExchange(afx::CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    pDX->PrepareEditCtrl(s_nReasonId);
    std::string reason = m_strReason;
    afx::DDX_Text(pDX, s_nReasonId, reason);
    if (pDX->m_bSaveAndValidate) {
        reason = Trimmed(reason);
        if (reason.empty()) {
            afx::AfxMessageBox(s_szEmptyReason, win::MB_ICONWARNING);
            pDX->Fail();
        }
        m_strReason = reason;
    }
}
