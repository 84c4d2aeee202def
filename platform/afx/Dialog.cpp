/*
 * Turns a dialog template into a window with its controls and runs it modally or leaves it
 * modeless. Create and DoModal both look the template up and build through CreateFromTemplate,
 * which calls OnInitDialog once the controls exist; DoModal then waits in the modal loop. Button
 * clicks come back through OnCommand to OnOK or OnCancel, which end in EndDialog. m_modal is set
 * before the window is built, because EndDialog uses it to choose between finishing a run and
 * hiding the window.
 */
#include "platform/afx/Dialog.h"

#include "platform/win/Messages.h"
#include "platform/win/Styles.h"
#include "platform/win/UserInterface.h"
#include "platform/win/controls/Button.h"

namespace afx {
namespace {

struct ClassAndStyle {
    const char* className;
    std::uint32_t style;
};

// Gives only what the kind itself implies; CreateFromTemplate adds the template's own style bits.
// Custom yields a null class name, which tells the caller to use the name stored in the control.
ClassAndStyle ForKind(const ControlTemplate& control) {
    switch (control.kind) {
    case ControlKind::Static:
        return {win::kStaticClass, 0};
    case ControlKind::Edit:
        return {win::kEditClass, 0};
    case ControlKind::PushButton:
        return {win::kButtonClass, win::BS_PUSHBUTTON};
    case ControlKind::DefPushButton:
        return {win::kButtonClass, win::BS_DEFPUSHBUTTON};
    case ControlKind::BitmapButton:
        return {win::kButtonClass, win::BS_PUSHBUTTON | win::BS_BITMAP};
    case ControlKind::RadioButton:
        return {win::kButtonClass, win::BS_AUTORADIOBUTTON};
    case ControlKind::CheckBox:
        return {win::kButtonClass, win::BS_AUTOCHECKBOX};
    case ControlKind::GroupBox:
        return {win::kButtonClass, win::BS_GROUPBOX};
    case ControlKind::ComboBox:
        return {win::kComboBoxClass, win::CBS_DROPDOWNLIST};
    case ControlKind::ListBox:
        return {win::kListBoxClass, 0};
    case ControlKind::ListView:
        return {win::kListViewClass, win::LVS_REPORT};
    case ControlKind::TabControl:
        return {win::kTabControlClass, 0};
    case ControlKind::Custom:
        break;
    }
    return {nullptr, 0};
}

} // namespace

LUMORA_IMPLEMENT_DYNAMIC(CDialog, CWnd)

CDialog::CDialog(TemplateId templateId, CWnd* parent)
    : m_pParentWnd(parent), m_templateId(std::move(templateId)) {}

const DialogTemplate* CDialog::GetTemplate() const {
    return TemplateRegistry::Find(m_templateId);
}

// False also when the window was built but no longer exists at the end, for instance because
// OnInitDialog destroyed it.
bool CDialog::CreateFromTemplate(const DialogTemplate& dialogTemplate, CWnd* parent, bool child) {
    std::uint32_t style = dialogTemplate.style | win::WS_VISIBLE;
    if (child) {
        style |= win::WS_CHILD | win::DS_CHILD_PANEL;
    }
    if (!CreateEx(win::kDialogClass, dialogTemplate.title, style, dialogTemplate.rect,
                  child ? parent : nullptr, 0)) {
        return false;
    }
    for (const ControlTemplate& control : dialogTemplate.controls) {
        const ClassAndStyle cs = ForKind(control);
        win::CreateParams params;
        params.className = cs.className != nullptr ? cs.className : control.className;
        params.text = control.caption;
        // A hidden control is still created, just without WS_VISIBLE, so code can find it by id
        // and show it later.
        params.style =
            cs.style | control.style | win::WS_CHILD | (control.visible ? win::WS_VISIBLE : 0);
        params.rect = control.rect;
        params.parent = m_hWnd;
        params.id = control.id;
        const HWND hwnd = win::CreateWindow(params);
        if (control.kind == ControlKind::BitmapButton) {
            if (auto* button = win::GetControlAs<win::Button>(hwnd)) {
                const std::string& name = control.caption;
                // The caption serves as a base name: "OK" gives "OKU", "OKD", "OKF" and "OKX".
                button->SetBitmapNames({name + "U", name + "D", name + "F", name + "X"});
            }
        }
    }
    // OnInitDialog must run first: its result decides about the focus, and it may destroy the
    // window.
    if (OnInitDialog() && win::IsWindow(m_hWnd)) {
        FocusFirstTabStop(m_hWnd);
    }
    return win::IsWindow(m_hWnd);
}

// The id is stored even if creation then fails. A null parent keeps the one given earlier, so the
// dialog can still become a child panel.
bool CDialog::Create(const TemplateId& templateId, CWnd* parent) {
    m_templateId = templateId;
    if (parent != nullptr) {
        m_pParentWnd = parent;
    }
    const DialogTemplate* dialogTemplate = GetTemplate();
    if (dialogTemplate == nullptr || HasWindow()) {
        return false;
    }
    m_modal = false;
    return CreateFromTemplate(*dialogTemplate, m_pParentWnd, m_pParentWnd != nullptr);
}

// Also returns -1 when the dialog already has a window or its window can't be built.
int CDialog::DoModal() {
    const DialogTemplate* dialogTemplate = GetTemplate();
    if (dialogTemplate == nullptr || HasWindow()) {
        return -1;
    }
    m_modal = true;
    // A result left from an earlier run would end this one at once.
    m_earlyResult.reset();
    // Taken before creation, which may move the focus into the new dialog.
    const HWND previousFocus = win::GetFocus();
    if (!CreateFromTemplate(*dialogTemplate, nullptr, false)) {
        m_modal = false;
        return -1;
    }
    const HWND hwnd = m_hWnd;
    // If OnInitDialog called EndDialog(5), the loop is skipped and 5 is returned.
    const int result = m_earlyResult ? *m_earlyResult : win::RunModalLoop(hwnd);
    win::DestroyWindow(hwnd);
    m_modal = false;
    // The window that had the focus may have been destroyed during the run.
    if (win::IsWindow(previousFocus)) {
        win::SetFocus(previousFocus);
    }
    return result;
}

void CDialog::EndDialog(int result) {
    if (m_modal) {
        if (win::IsInModalLoop(m_hWnd)) {
            // The loop only gets the result here; DoModal destroys the window after the loop
            // returns.
            win::EndModalLoop(m_hWnd, result);
        } else if (!m_earlyResult) {
            // The first call wins: IDOK followed by IDCANCEL during setup still returns IDOK.
            m_earlyResult = result; // ended while it was being set up
        }
    } else {
        // A modeless dialog is hidden, not destroyed, and the result is dropped.
        ShowWindow(SW_HIDE);
    }
}

// An override that fills members should do so before calling this, or the controls show the old
// values.
bool CDialog::OnInitDialog() {
    UpdateData(false);
    return true;
}

// When a field fails its check the dialog stays open for correction.
void CDialog::OnOK() {
    if (!UpdateData(true)) {
        return;
    }
    EndDialog(win::IDOK);
}

void CDialog::OnCancel() {
    EndDialog(win::IDCANCEL);
}

// The base goes first, so a click it handles, even on IDOK, never reaches OnOK or OnCancel here.
bool CDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (CWnd::OnCommand(wParam, lParam)) {
        return true;
    }
    if (win::HiWord(wParam) != win::BN_CLICKED) {
        return false;
    }
    switch (win::LoWord(wParam)) {
    case win::IDOK:
        OnOK();
        return true;
    case win::IDCANCEL:
        OnCancel();
        return true;
    default:
        return false;
    }
}

// Leaves the focus where it was when no child qualifies.
void FocusFirstTabStop(HWND dialog) {
    for (HWND child : win::GetChildren(dialog)) {
        if (win::HasStyle(child, win::WS_TABSTOP) && win::IsWindowEnabled(child) &&
            win::IsWindowVisible(child)) {
            win::SetFocus(child);
            return;
        }
    }
}

} // namespace afx
