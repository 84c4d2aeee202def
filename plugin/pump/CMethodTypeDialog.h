// CMethodTypeDialog: the base of the parameter panels of the method type
// page. A panel is a borderless modeless child dialog of the page that
// edits the fields of one routine directly in the page's working copy of
// the method type section. Enter and Escape inside a panel do nothing.
#pragma once

#include "platform/afx/Dialog.h"

class CPumpMethodType;

class CMethodTypeDialog : public afx::CDialog {
public:
    // The panel of that template for the page (parent), bound to the page's
    // working copy; Create makes its window.
    CMethodTypeDialog(afx::TemplateId templateId, afx::CWnd* parent, CPumpMethodType* methodType);

    // Creates the panel as a child window of the page; false when the page
    // has no window or the template is unknown.
    bool Create();
    using afx::CDialog::Create;

    // Writes the routine's defaults into the working copy (the controls show
    // them at the next load). The base writes none.
    virtual void SetDefaults();

    CPumpMethodType* GetMethodType() const { return m_pMethodType; }

    // Loads the controls and leaves the focus where it was.
    bool OnInitDialog() override;
    // Enter and Escape: nothing.
    void OnOK() override;
    void OnCancel() override;

protected:
    // Moves the panel's fields between the controls and the section, with
    // their checks when saving. The base has no fields.
    virtual void ExchangeFields(afx::CDataExchange* pDX, CPumpMethodType& methodType);
    // While an exchange runs (its checks move the focus).
    bool IsExchanging() const { return m_bExchanging; }

private:
    // A save reads into a copy of the section and puts it back only when
    // every field passed, so that a refused field changes nothing.
    void DoDataExchange(afx::CDataExchange* pDX) final;

    CPumpMethodType* m_pMethodType;
    bool m_bExchanging = false;
};
