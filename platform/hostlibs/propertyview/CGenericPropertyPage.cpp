/*
 * Moves a section between a data object, the page's working copy and its controls. Loading runs
 * from data to controls and storing runs the other way, each as two steps whose order matters.
 * Showing the page loads it and leaving it stores it. The data and the document are looked up at
 * each use, through the data object set on the page or else through the view.
 */
#include "platform/hostlibs/propertyview/CGenericPropertyPage.h"

#include "platform/hostlibs/document/CGenericData.h"
#include "platform/hostlibs/document/CGenericDoc.h"
#include "platform/hostlibs/propertyview/CGenericPropertyView.h"
#include "platform/win/Window.h"

LUMORA_IMPLEMENT_DYNAMIC(CGenericPropertyPage, afx::CPropertyPage)

CGenericPropertyPage::CGenericPropertyPage(afx::TemplateId templateId, std::string caption)
    : CPropertyPage(std::move(templateId), std::move(caption)) {}

CGenericData* CGenericPropertyPage::GetData() const {
    if (m_pData != nullptr) {
        return m_pData;
    }
    return m_pView != nullptr ? m_pView->GetData() : nullptr;
}

// The document of the data object comes first; the view's document is the fallback when there is
// no data object or it belongs to no document.
CGenericDoc* CGenericPropertyPage::GetDocument() const {
    if (CGenericData* data = GetData(); data != nullptr && data->GetDocument() != nullptr) {
        return data->GetDocument();
    }
    if (m_pView != nullptr) {
        return afx::DynamicDowncast<CGenericDoc>(m_pView->GetDocument());
    }
    return nullptr;
}

bool CGenericPropertyPage::DoDocDataExchange(bool) {
    return true;
}

void CGenericPropertyPage::ConfigureDialogPage() {}

std::string CGenericPropertyPage::GetToolTipText(int) const {
    return {};
}

void CGenericPropertyPage::LoadPage() {
    // The working copy is refreshed first, since the field exchange then shows that copy. Without
    // a window this step still runs, so the copy is current even before the controls exist.
    DoDocDataExchange(false);
    if (HasWindow()) {
        UpdateData(false);
    }
}

bool CGenericPropertyPage::StorePage() {
    if (!HasWindow()) {
        return true;
    }
    // The order is the reverse of loading: the controls are read and checked first, and if that
    // fails the second step is skipped, leaving the data object untouched.
    return UpdateData(true) && DoDocDataExchange(true);
}

void CGenericPropertyPage::SetModifiedFlag(bool modified) {
    SetModified(modified);
    // Clearing the flag concerns this page alone; the document stays modified, as it may hold
    // other changes that are not saved yet.
    if (!modified) {
        return;
    }
    if (CGenericDoc* document = GetDocument()) {
        document->SetModifiedFlag(true);
    }
}

// The control is also invalidated, so that it is redrawn in its new state.
bool CGenericPropertyPage::EnableControl(bool enable, int controlId) {
    const win::HWND control = HasWindow() ? GetDlgItemHandle(controlId) : win::kNoWindow;
    if (!control) {
        return false;
    }
    win::EnableWindow(control, enable);
    win::InvalidateWindow(control);
    return true;
}

bool CGenericPropertyPage::OnSetActive() {
    // Every showing loads, the first one too: the controls were filled from
    // the constructed working copy when the window was made.
    LoadPage();
    return true;
}

bool CGenericPropertyPage::OnKillActive() {
    return StorePage();
}

void CGenericPropertyPage::InstallToolTips() {
    if (!HasWindow()) {
        return;
    }
    for (const win::HWND child : win::GetChildren(m_hWnd)) {
        // The tooltip control is created with this page as its parent, so it can turn up among the
        // children on a later call; it must not become a tool of itself.
        if (m_ToolTips.HasWindow() && child == m_ToolTips.m_hWnd) {
            continue;
        }
        const std::string text = GetToolTipText(win::GetDlgCtrlID(child));
        if (text.empty()) {
            continue;
        }
        // Created at the first control that has a text, so a page without help texts gets no
        // tooltip window. If creation fails, the remaining controls are given up too.
        if (!m_ToolTips.HasWindow() && !m_ToolTips.Create(this)) {
            return;
        }
        m_ToolTips.AddTool(afx::CWnd::FromHandle(child), text);
    }
}
