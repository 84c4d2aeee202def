/*
 * Turns the prompt's selected radio button into a multi-dimensional method type. The mapping is
 * static, so it also serves callers that have an index but no dialog.
 */
#include "plugin/core/CMethodTypeDlg.h"

#include "plugin/core/Resource.h"

#include "platform/afx/DataExchange.h"

using namespace LumoraM41MDMethodTypes;

CMethodTypeDlg::CMethodTypeDlg() : CDialog(IDD_METHODTYPE) {}

MD_METHOD_TYPE CMethodTypeDlg::TypeForSelection(int index) {
    switch (index) {
    case 2:
        return MD_COMPREHENSIVE_STEP;
    case 3:
        return MD_COMPREHENSIVE_SAMPLING;
    default:
        return MD_SINGLE_OR_CUSTOM;
    }
}

MD_METHOD_TYPE CMethodTypeDlg::GetMDMethodType() const {
    return TypeForSelection(m_nSelection);
}

void CMethodTypeDlg::DoDataExchange(afx::CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    // The whole radio group is exchanged as one zero-based index counted from this first button,
    // so the button order in the template must agree with the cases in TypeForSelection.
    afx::DDX_Radio(pDX, IDC_MD_SINGLE, m_nSelection);
}
