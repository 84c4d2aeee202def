// The reason prompt: before a secure save that the configuration wants a
// reason for, the host asks for one. OK with an empty reason (or only
// spaces) is refused with a box; Cancel gives none, and the save does not
// happen.
#pragma once

#include "platform/afx/Dialog.h"

#include <string>

class CAuditReasonDialog : public afx::CDialog {
public:
    static constexpr const char* s_szTemplate = "LUMORAAUDITREASON";
    static constexpr int s_nReasonId = 4101;
    static constexpr const char* s_szEmptyReason = "Enter the reason for this change.";

    CAuditReasonDialog();

    // The reason typed, without spaces around it.
    std::string m_strReason;

protected:
    void DoDataExchange(afx::CDataExchange* pDX) override;
};
