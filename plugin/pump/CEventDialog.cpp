/*
 * Carries what the event panels share: a child window is made for a parent that has one, its
 * set-up adjusts the event and loads the controls, and later exchanges go to the derived panel's
 * fields.
 */
#include "plugin/pump/CEventDialog.h"

#include "platform/afx/DataExchange.h"
#include "platform/methodlib/CExternalEvent.h"

CEventDialog::CEventDialog(afx::TemplateId templateId, afx::CWnd* parent, CExternalEvent& event)
    : CDialog(std::move(templateId), parent), m_Event(event) {}

bool CEventDialog::Create() {
    if (m_pParentWnd == nullptr || !m_pParentWnd->HasWindow()) {
        return false;
    }
    return CDialog::Create(GetTemplateId(), m_pParentWnd);
}

bool CEventDialog::OnInitDialog() {
    // Must come before the base set-up, whose first load would otherwise show the value not yet
    // adjusted.
    OnCreateEvent(m_Event);
    CDialog::OnInitDialog();
    return false;
}

void CEventDialog::OnOK() {}

void CEventDialog::OnCancel() {}

void CEventDialog::OnCreateEvent(CExternalEvent&) {}

void CEventDialog::ExchangeFields(afx::CDataExchange*, CExternalEvent&) {}

void CEventDialog::DoDataExchange(afx::CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    if (!pDX->m_bSaveAndValidate) {
        ExchangeFields(pDX, m_Event);
        return;
    }
    CExternalEvent read = m_Event;
    ExchangeFields(pDX, read);
    m_Event = read;
}
