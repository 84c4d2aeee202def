// CPropertyPage: one page of a property sheet, a child dialog built from a
// template. The sheet shows one page at a time under its tab strip and asks
// the pages, through the virtual operations below, whether the person may
// leave a page and what to do on OK, Cancel and Apply. A page's window is
// created when the page is first shown; Enter and Escape inside a page act
// on the sheet's buttons, as they would in the sheet itself.
#pragma once

#include "platform/afx/Dialog.h"

#include <string>

namespace afx {

class CPropertySheet;

class CPropertyPage : public CDialog {
    LUMORA_DECLARE_DYNAMIC(CPropertyPage)
public:
    // The caption is the page's tab text; empty takes the template's title.
    explicit CPropertyPage(TemplateId templateId = {}, std::string caption = {});

    std::string GetCaption() const;
    void SetCaption(const std::string& caption) { m_caption = caption; }

    // The page is about to be shown. The controls were loaded when the
    // window was created; every later activation loads them again from the
    // members. Returning false keeps the page from being shown.
    virtual bool OnSetActive();
    // The person leaves the page (another tab, OK, Apply): reads the
    // controls into the members. False keeps the person on the page.
    virtual bool OnKillActive();
    // The sheet closes with OK or Cancel; called for pages whose window
    // was created. The base does nothing: the members already hold what
    // the person entered.
    void OnOK() override;
    void OnCancel() override;
    // Apply: the base calls OnOK and answers true; false stops the apply
    // and shows this page.
    virtual bool OnApply();

    // Marks the page as changed; the sheet's Apply button is enabled while
    // any page is changed.
    void SetModified(bool changed = true);
    bool IsModified() const { return m_modified; }

    // The sheet showing this page, while the page has its window in one.
    CPropertySheet* GetSheet() const;

    bool Create(const TemplateId& templateId, CWnd* parent = nullptr) override;
    using CDialog::Create;

protected:
    std::optional<LRESULT> WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    std::string m_caption;
    bool m_modified = false;
    bool m_firstSetActive = true;
};

} // namespace afx
