/*
 * Moves the parameters of the maintenance commands between edit fields and public members,
 * checking ranges on the way. Each dialog does this in DoDataExchange, which runs in both
 * directions: members to controls on opening, controls to members on a check. The wet prime dialog
 * also derives the share of solvent A, and repeats the exchange when the focus leaves a
 * composition field. The accessors at the end hand out one lasting object per command, so members
 * keep their values from one opening to the next.
 */
#include "plugin/commands/DirectCommandDialogs.h"

#include "plugin/commands/CommandsResource.h"
#include "plugin/pump/SharedValidators.h"

#include "platform/afx/DataExchange.h"
#include "platform/hostlibs/inletutil/FloatExchange.h"
#include "platform/text/NumberText.h"
#include "platform/win/UserInterface.h"

// Wet prime

CLumoraM41WetPrime::CLumoraM41WetPrime() : CDialog(IDD_WET_PRIME) {}

// Each range check directly follows the exchange of its own field, so that a failure puts the
// focus back on that field.
void CLumoraM41WetPrime::DoDataExchange(afx::CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_EditFloat(pDX, IDC_SOLVENT_B, m_fSolventB, 1);
    DDV_MinMaxFloat(pDX, m_fSolventB, 0.0f, 100.0f);
    DDX_EditFloat(pDX, IDC_SOLVENT_C, m_fSolventC, 1);
    DDV_MinMaxFloat(pDX, m_fSolventC, 0.0f, 100.0f);
    DDX_EditFloat(pDX, IDC_SOLVENT_D, m_fSolventD, 1);
    DDV_MinMaxFloat(pDX, m_fSolventD, 0.0f, 100.0f);
    DDX_EditFloat(pDX, IDC_TIME, m_fTime, 2);
    DDV_MinMaxFloat(pDX, m_fTime, 0.0f, 999.99f);
    DDX_EditFloat(pDX, IDC_FLOW, m_fFlow, 3);
    DDV_MinMaxFloat(pDX, m_fFlow, 0.0f, 10.0f);
    // The single checks are not enough: B 60, C 30 and D 20 each pass, yet together they make 110,
    // over the limit of 100.
    const float composition[] = {m_fSolventB, m_fSolventC, m_fSolventD};
    DDV_CompositionSum(pDX, composition, 3, 100.0f);
    // Only when reading from the controls; on opening, the A already held is shown.
    if (pDX->m_bSaveAndValidate) {
        ComputeSolventA();
    }
    SetDlgItemText(IDC_SOLVENT_A, text::FormatFixed(m_fSolventA, 1));
}

// A is what remains of 100 percent: B 50, C 20 and D 10 leave 20. The floor at zero also catches a
// tiny negative remainder from float rounding.
void CLumoraM41WetPrime::ComputeSolventA() {
    const float a = 100.0f - m_fSolventB - m_fSolventC - m_fSolventD;
    m_fSolventA = a < 0.0f ? 0.0f : a;
}

void CLumoraM41WetPrime::DeclareMessageMap(afx::MessageMap& map) {
    CDialog::DeclareMessageMap(map);
    // Time and flow are left out because A does not depend on them.
    for (int id : {IDC_SOLVENT_B, IDC_SOLVENT_C, IDC_SOLVENT_D}) {
        map.OnControl(id, win::EN_KILLFOCUS, [this] { OnKillfocusComposition(); });
    }
}

void CLumoraM41WetPrime::OnKillfocusComposition() {
    // Without these tests, the message box of a failed check could take the focus and start a
    // second check, and closing the dialog could validate values the person is abandoning.
    if (m_bChecking || !IsModal() || win::IsModalEnded(m_hWnd)) {
        return; // a check is running, or the dialog is closing
    }
    m_bChecking = true;
    // Runs the whole exchange, so a bad time or flow fails here too and the shown A stays as it
    // was.
    const bool checked = UpdateData(true);
    m_bChecking = false;
    if (!checked) {
        return;
    }
    ComputeSolventA();
    SetDlgItemText(IDC_SOLVENT_A, text::FormatFixed(m_fSolventA, 1));
}

// Equilibrate and condition column

CMethodTypeA::CMethodTypeA() : CDialog(IDD_METHOD_TYPE_A) {}

void CMethodTypeA::DoDataExchange(afx::CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    // Replaces the template's title with the one from SetTitle, which therefore has to be called
    // before the dialog opens.
    SetWindowText(m_strTitle);
    DDX_EditFloat(pDX, IDC_TIME, m_fTime, 1);
    DDV_MinMaxFloat(pDX, m_fTime, 0.1f, 60.0f);
}

// Refresh syringe

CMethodTypeB::CMethodTypeB() : CDialog(IDD_METHOD_TYPE_B) {}

void CMethodTypeB::DoDataExchange(afx::CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    SetWindowText(m_strTitle);
    afx::DDX_Text(pDX, IDC_STROKES, m_nStrokes);
    afx::DDV_MinMaxInt(pDX, m_nStrokes, 1, 99);
    DDX_EditFloat(pDX, IDC_REPLACEMENT_VOLUME, m_fReplacementVolume, 0);
    DDV_MinMaxFloat(pDX, m_fReplacementVolume, 0.0f, 9999.0f);
}

// Wash needle

CWashNeedleDlg::CWashNeedleDlg() : CDialog(IDD_WASH_NEEDLE) {}

void CWashNeedleDlg::DoDataExchange(afx::CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    afx::DDX_Text(pDX, IDC_WASH_CYCLES, m_nWashCycles);
    afx::DDV_MinMaxInt(pDX, m_nWashCycles, 1, 99);
    DDX_EditFloat(pDX, IDC_REPLACEMENT_VOLUME, m_fReplacementVolume, 0);
    DDV_MinMaxFloat(pDX, m_fReplacementVolume, 0.0f, 9999.0f);
    DDX_EditFloat(pDX, IDC_INJECT_PORT, m_fInjectPort, 0);
    DDV_MinMaxFloat(pDX, m_fInjectPort, 0.0f, 9999.0f);
    DDX_EditFloat(pDX, IDC_NEEDLE_EXTERIOR, m_fNeedleExterior, 0);
    DDV_MinMaxFloat(pDX, m_fNeedleExterior, 0.0f, 9999.0f);
}

// System preparation

CSystemPreparationDlg::CSystemPreparationDlg() : CDialog(IDD_SYSTEM_PREPARATION) {}

void CSystemPreparationDlg::DoDataExchange(afx::CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    // Names the first button of the group; the member receives the position, 0 or 1, which GetMode
    // turns into 1 or 2.
    afx::DDX_Radio(pDX, IDC_PREP_STANDARD, m_nSelection);
}

// The objects

CLumoraM41WetPrime& GetWetPrimeDialog() {
    static CLumoraM41WetPrime dialog;
    return dialog;
}

CMethodTypeA& GetEquilibrateDialog() {
    static CMethodTypeA dialog;
    return dialog;
}

CMethodTypeA& GetConditionColumnDialog() {
    // A separate object from the equilibrate one, though of the same class, so each command
    // remembers its own time and title.
    static CMethodTypeA dialog;
    return dialog;
}

CMethodTypeB& GetRefreshSyringeDialog() {
    static CMethodTypeB dialog;
    return dialog;
}

CWashNeedleDlg& GetWashNeedleDialog() {
    static CWashNeedleDlg dialog;
    return dialog;
}

CSystemPreparationDlg& GetSystemPreparationDialog() {
    static CSystemPreparationDlg dialog;
    return dialog;
}
