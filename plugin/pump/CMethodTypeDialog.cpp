/*
 * Runs the data exchange shared by the parameter panels. DoDataExchange picks the section to work
 * on, and the virtual ExchangeFields moves the derived panel's fields.
 */
#include "plugin/pump/CMethodTypeDialog.h"

#include "plugin/core/ScopedFlag.h"

#include "platform/afx/DataExchange.h"
#include "platform/methodlib/CPumpMethodType.h"

CMethodTypeDialog::CMethodTypeDialog(afx::TemplateId templateId, afx::CWnd* parent,
                                     CPumpMethodType* methodType)
    : CDialog(std::move(templateId), parent), m_pMethodType(methodType) {}

bool CMethodTypeDialog::Create() {
    if (m_pParentWnd == nullptr || !m_pParentWnd->HasWindow()) {
        return false;
    }
    return CDialog::Create(GetTemplateId(), m_pParentWnd);
}

void CMethodTypeDialog::SetDefaults() {}

bool CMethodTypeDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    // False tells the dialog manager that it must not put the focus on the first control.
    return false;
}

void CMethodTypeDialog::OnOK() {}

void CMethodTypeDialog::OnCancel() {}

void CMethodTypeDialog::ExchangeFields(afx::CDataExchange*, CPumpMethodType&) {}

void CMethodTypeDialog::DoDataExchange(afx::CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    if (m_pMethodType == nullptr) {
        return;
    }
    const ScopedFlag scope(m_bExchanging);
    if (!pDX->m_bSaveAndValidate) {
        ExchangeFields(pDX, *m_pMethodType);
        return;
    }
    // Nothing tests the outcome before the write-back below: it is skipped only because a refused
    // field leaves ExchangeFields by an exception, so an override must not swallow one.
    CPumpMethodType read = *m_pMethodType;
    ExchangeFields(pDX, read);
    *m_pMethodType = read;
}
