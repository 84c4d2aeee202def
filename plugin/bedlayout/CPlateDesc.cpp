/*
 * Lets the user choose the plate of one bed position from a list and keeps the choice in a copy of
 * that position. Initialise has to run before the dialog opens, because OnInitDialog fills the
 * list from the names stored there. DoDataExchange then moves the login flag and the chosen name
 * between the controls and m_Position.
 */
#include "plugin/bedlayout/CPlateDesc.h"

#include "plugin/bedlayout/BedLayoutResource.h"
#include "plugin/bedlayout/ListEntrySelection.h"

#include "platform/afx/DataExchange.h"

LUMORA_IMPLEMENT_DYNAMIC(CPlateDesc, afx::CDialog)

CPlateDesc::CPlateDesc(afx::CWnd* parent) : afx::CDialog(IDD_PLATEDESC_M48, parent) {}

void CPlateDesc::Initialise(const BedPosDesc& position,
                            const std::vector<std::string>& plateNames) {
    m_PlateNames = plateNames;
    m_Position = position;
}

bool CPlateDesc::OnInitDialog() {
    // The base call runs the data exchange that binds m_Plates, so it comes before any use of the
    // list.
    afx::CDialog::OnInitDialog();
    m_Plates.ResetContent();
    for (const std::string& name : m_PlateNames) {
        m_Plates.AddString(name);
    }
    m_Plates.AddString(s_pszNoPlate);
    // A position without a plate name selects nothing, so that "OK" alone
    // does not put a plate there.
    const std::string& plate = m_Position.GetPlateName();
    SelectListEntry(m_Plates, plate == kNoPlatePresent ? std::string(s_pszNoPlate) : plate, true);
    return true;
}

void CPlateDesc::DoDataExchange(afx::CDataExchange* pDX) {
    afx::CDialog::DoDataExchange(pDX);
    afx::DDX_Control(pDX, IDC_PLATEDESC_PLATES, m_Plates);
    int login = m_Position.GetPlateLogin();
    afx::DDX_Check(pDX, IDC_PLATEDESC_LOGIN, login);
    if (!pDX->m_bSaveAndValidate) {
        return;
    }
    m_Position.SetPlateLogin(login);
    const int selected = m_Plates.GetCurSel();
    if (selected >= 0) {
        std::string name = m_Plates.GetText(selected);
        // The list shows "No Plate" but the position stores "No Plate Present", so the rest is
        // added here.
        if (name == s_pszNoPlate) {
            name += " Present";
        }
        m_Position.SetPlateName(name);
    }
}
