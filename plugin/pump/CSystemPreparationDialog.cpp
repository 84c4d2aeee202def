/*
 * Maps the stored preparation mode to a pair of radio buttons and back; the base class supplies
 * the section and the rest of the exchange.
 */
#include "plugin/pump/CSystemPreparationDialog.h"

#include "plugin/pump/MethodTypeResource.h"

#include "platform/afx/DataExchange.h"
#include "platform/methodlib/CPumpMethodType.h"

namespace {

constexpr int s_nStandard = 1;
constexpr int s_nSolventChange = 2;

} // namespace

CSystemPreparationDialog::CSystemPreparationDialog(afx::CWnd* parent, CPumpMethodType* methodType)
    : CMethodTypeDialog(IDD_RUNTYPE_SYSTEM_PREPARATION_PANEL, parent, methodType) {}

void CSystemPreparationDialog::ExchangeFields(afx::CDataExchange* pDX,
                                              CPumpMethodType& methodType) {
    // Radio 0 "Standard", 1 "Solvent Change".
    int selection = methodType.GetPreparationMode() == s_nSolventChange ? 1 : 0;
    // The index counts from this button, so it must stay the first of its group.
    afx::DDX_Radio(pDX, IDC_RUNTYPE_PREP_STANDARD, selection);
    if (pDX->m_bSaveAndValidate) {
        // A stored mode of 0 loads as Standard, and the next save then writes 1.
        methodType.SetPreparationMode(selection == 1 ? s_nSolventChange : s_nStandard);
    }
}
