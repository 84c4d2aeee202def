/*
 * Runs the injection prompt on members that the caller fills before DoModal and reads back after
 * OK. The fill mode decides once, at start-up, whether the volume can be edited, and the exchange
 * checks the vial before the volume.
 */
#include "plugin/core/CRunMethod.h"

#include "plugin/core/ConfigurationStore.h"
#include "plugin/core/Resource.h"

#include "platform/afx/MessageBox.h"
#include "platform/hostlibs/inletutil/FloatExchange.h"
#include "platform/hostlibs/inletutil/VialReference.h"

CRunMethod::CRunMethod() : CDialog(IDD_RUNMETHOD) {}

bool CRunMethod::OnInitDialog() {
    // The base call comes first because it runs the initial exchange, which puts the volume into
    // the edit before that is disabled.
    const bool result = CDialog::OnInitDialog();
    if (m_nFillMode == 0) {
        if (afx::CWnd* volume = GetDlgItem(IDC_INJECTION_VOLUME)) {
            volume->EnableWindow(false);
            volume->Invalidate();
        }
    }
    return result;
}

void CRunMethod::DoDataExchange(afx::CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);

    pDX->PrepareEditCtrl(IDC_VIAL_REFERENCE);
    afx::DDX_Text(pDX, IDC_VIAL_REFERENCE, m_strVialReference);
    int reason = 0;
    std::string message;
    const bool valid = IsValidVialReference(m_strVialReference, reason, message) != 0;
    // The check runs in both directions, but only a save reports it, so a bad vial already in the
    // method does not stop the dialog from opening. The vial edit was prepared last, so Fail
    // returns the focus to it.
    if (pDX->m_bSaveAndValidate && !valid) {
        afx::AfxMessageBox(message, win::MB_ICONWARNING);
        pDX->Fail();
    }

    // With a loop size of 50 the accepted volume runs from 0.1 to 50.
    DDX_EditFloat(pDX, IDC_INJECTION_VOLUME, m_fInjectionVolume, 2);
    // The loop size is read afresh at every exchange; the check runs even
    // while the edit is disabled.
    DDV_MinMaxFloat(pDX, m_fInjectionVolume, s_fVolumeMin, static_cast<float>(GetLoopSize()));
}
