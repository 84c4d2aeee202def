#include "plugin/pump/CMethodTypeDialog.h"

#include "platform/afx/DataExchange.h"
#include "platform/methodlib/CPumpMethodType.h"

namespace {

// Marks an exchange as running until it ends, also when a check ends it.
class ExchangeScope {
public:
    explicit ExchangeScope(bool& flag) : m_flag(flag), m_previous(flag) { m_flag = true; }
    ~ExchangeScope() { m_flag = m_previous; }
    ExchangeScope(const ExchangeScope&) = delete;
    ExchangeScope& operator=(const ExchangeScope&) = delete;

private:
    bool& m_flag;
    bool m_previous;
};

} // namespace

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
    const ExchangeScope scope(m_bExchanging);
    if (!pDX->m_bSaveAndValidate) {
        ExchangeFields(pDX, *m_pMethodType);
        return;
    }
    CPumpMethodType read = *m_pMethodType;
    ExchangeFields(pDX, read);
    *m_pMethodType = read;
}
