// CEventDialog: the base of the event panels of the external events page.
// A panel is a borderless child dialog of the page that edits the action
// and the value of the page's current event, which it holds by reference:
// it shows the event when the page refreshes it (load) and writes into it
// when the page adds the event (save). Enter and Escape inside a panel do
// nothing, so that neither closes the panel nor acts as a button.
#pragma once

#include "platform/afx/Dialog.h"

class CExternalEvent;

class CEventDialog : public afx::CDialog {
public:
    // The panel of that template for the page (parent), bound to the page's
    // current event; Create makes its window.
    CEventDialog(afx::TemplateId templateId, afx::CWnd* parent, CExternalEvent& event);

    // Creates the panel as a child window of the page; false when the page
    // has no window or the template is unknown.
    bool Create();
    using afx::CDialog::Create;

    CExternalEvent& GetEvent() const { return m_Event; }

    // Adjusts the event as the panel requires (OnCreateEvent), loads the
    // controls and leaves the focus where it was.
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

protected:
    // Before the first load: puts a value the panel cannot show into its
    // range. The base changes nothing.
    virtual void OnCreateEvent(CExternalEvent& event);
    // Moves the panel's fields between the controls and the event, with
    // their checks when saving. The base has no fields.
    virtual void ExchangeFields(afx::CDataExchange* pDX, CExternalEvent& event);

private:
    // A save reads into a copy of the event and puts it back only when
    // every field passed, so that a refused field changes nothing.
    void DoDataExchange(afx::CDataExchange* pDX) final;

    CExternalEvent& m_Event;
};
