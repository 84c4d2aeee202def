// CDialog: a window built from a dialog template. Run modally (DoModal),
// the person works in it until OK or Cancel ends it; created modeless
// (Create), it is a child panel of another window or a free window.
#pragma once

#include "platform/afx/DialogTemplate.h"
#include "platform/afx/Wnd.h"

#include <optional>

namespace afx {

class CDialog : public CWnd {
    LUMORA_DECLARE_DYNAMIC(CDialog)
public:
    explicit CDialog(TemplateId templateId = {}, CWnd* parent = nullptr);

    // Modeless creation: with a parent the dialog is a borderless child of
    // it; false when the template is unknown.
    virtual bool Create(const TemplateId& templateId, CWnd* parent = nullptr);
    bool Create(CWnd* parent) { return Create(m_templateId, parent); }

    // Creates the dialog, hands it to the user interface until it ends and
    // returns the result (IDOK, IDCANCEL or EndDialog's value); -1 when the
    // template is unknown.
    virtual int DoModal();
    void EndDialog(int result);
    bool IsModal() const { return m_modal; }

    // After the controls exist: loads them (UpdateData(false)). Returning
    // true lets the first tab stop take the focus.
    virtual bool OnInitDialog();
    // OK: a successful UpdateData(true) ends the dialog with IDOK.
    virtual void OnOK();
    virtual void OnCancel();

    const TemplateId& GetTemplateId() const { return m_templateId; }
    void SetTemplateId(const TemplateId& id) { m_templateId = id; }
    CWnd* GetParentWnd() const { return m_pParentWnd; }
    const DialogTemplate* GetTemplate() const;

protected:
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;
    // Builds the window and its controls; child makes it a panel of parent.
    bool CreateFromTemplate(const DialogTemplate& dialogTemplate, CWnd* parent, bool child);

    CWnd* m_pParentWnd;

private:
    TemplateId m_templateId;
    bool m_modal = false;
    std::optional<int> m_earlyResult; // EndDialog before the modal run began
};

// Gives the focus to the first enabled and visible tab stop of a window.
void FocusFirstTabStop(HWND dialog);

} // namespace afx
