/*
 * Moves a page's data between its controls and members as the page is entered and left, and passes
 * the closing keys and buttons up to the sheet. The sheet is looked up through the window parent
 * on each call, so without a window the page has no sheet and its requests go nowhere.
 */
#include "platform/afx/PropertyPage.h"

#include "platform/afx/PropertySheet.h"
#include "platform/win/MessageQueue.h"
#include "platform/win/Messages.h"

namespace afx {

LUMORA_IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)

CPropertyPage::CPropertyPage(TemplateId templateId, std::string caption)
    : CDialog(std::move(templateId)), m_caption(std::move(caption)) {}

std::string CPropertyPage::GetCaption() const {
    if (!m_caption.empty()) {
        return m_caption;
    }
    const DialogTemplate* dialogTemplate = GetTemplate();
    return dialogTemplate != nullptr ? dialogTemplate->title : std::string();
}

bool CPropertyPage::Create(const TemplateId& templateId, CWnd* parent) {
    // Set before the base call so that a page whose window is created again also skips the reload
    // on its first activation.
    m_firstSetActive = true;
    return CDialog::Create(templateId, parent);
}

bool CPropertyPage::OnSetActive() {
    if (!HasWindow()) {
        return true;
    }
    if (m_firstSetActive) {
        m_firstSetActive = false; // OnInitDialog has just loaded the controls
        return true;
    }
    UpdateData(false);
    return true;
}

bool CPropertyPage::OnKillActive() {
    // A page without a window has no controls to read and agrees to be left; otherwise a failed
    // read keeps it active.
    return !HasWindow() || UpdateData(true);
}

void CPropertyPage::OnOK() {}

void CPropertyPage::OnCancel() {}

bool CPropertyPage::OnApply() {
    OnOK();
    return true;
}

void CPropertyPage::SetModified(bool changed) {
    m_modified = changed;
    if (CPropertySheet* sheet = GetSheet()) {
        sheet->UpdateApplyButton();
    }
}

CPropertySheet* CPropertyPage::GetSheet() const {
    if (!HasWindow()) {
        return nullptr;
    }
    return DynamicDowncast<CPropertySheet>(GetParent());
}

std::optional<LRESULT> CPropertyPage::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (auto answer = CDialog::WindowProc(msg, wParam, lParam)) {
        return answer;
    }
    if (msg == win::WM_KEYDOWN && (wParam == win::VK_RETURN || wParam == win::VK_ESCAPE)) {
        if (CPropertySheet* sheet = GetSheet()) {
            // Reached only for keys the dialog left unanswered.
            return win::SendMessage(sheet->m_hWnd, msg, wParam, lParam);
        }
    }
    return std::nullopt;
}

bool CPropertyPage::OnCommand(WPARAM wParam, LPARAM lParam) {
    // Calls CWnd rather than CDialog, so that CDialog's own command handling does not run for OK
    // and Cancel.
    if (CWnd::OnCommand(wParam, lParam)) {
        return true;
    }
    const int id = win::LoWord(wParam);
    if (win::HiWord(wParam) != win::BN_CLICKED || (id != win::IDOK && id != win::IDCANCEL)) {
        return false;
    }
    // OK and Cancel belong to the sheet; outside a sheet they do nothing,
    // so that Enter in a page never ends the page on its own.
    if (CPropertySheet* sheet = GetSheet()) {
        win::SendMessage(sheet->m_hWnd, win::WM_COMMAND, wParam, lParam);
    }
    return true;
}

} // namespace afx
