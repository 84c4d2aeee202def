// CGenericPropertyPage: one page of a property view (CGenericPropertyView),
// the base of every page that edits a section of a document's data object.
//
// A page keeps a working copy of its section. The editing cycle:
//   - load, whenever the page is shown: DoDocDataExchange(false) copies the
//     section out of the data object, then the field exchange shows the
//     working copy in the controls. The page's window is created from its
//     template the first time the page is shown; until its first load the
//     controls show the working copy the page was constructed with;
//   - store, when the person leaves the page (another tab) and when the
//     document is validated or saved: the field exchange reads and checks
//     the controls, then DoDocDataExchange(true) puts a changed working copy
//     back into the data object and calls SetModifiedFlag. A failed field
//     check shows its message, leaves the focus on the field and stores
//     nothing; the person stays on the page.
// A page whose window was never created has nothing to store.
#pragma once

#include "platform/afx/PropertyPage.h"
#include "platform/afx/controls/Controls.h"

#include <string>

class CGenericData;
class CGenericDoc;
class CGenericPropertyView;

class CGenericPropertyPage : public afx::CPropertyPage {
    LUMORA_DECLARE_DYNAMIC(CGenericPropertyPage)
public:
    // The caption is the tab text; empty takes the template's title.
    explicit CGenericPropertyPage(afx::TemplateId templateId = {}, std::string caption = {});

    // The data object the page edits: the one set here, else the data
    // object of the view holding the page (looked up afresh through the
    // view's document by the view's data ID, so that it is never stale).
    // Null when there is neither.
    CGenericData* GetData() const;
    void SetData(CGenericData* data) { m_pData = data; }

    // The view holding the page; the view sets it when the page is added.
    CGenericPropertyView* GetView() const { return m_pView; }
    void SetView(CGenericPropertyView* view) { m_pView = view; }

    // Moves the section between the data object and the working copy: load
    // (store false) or store (store true). A store answers false to refuse
    // (the page has then told the person why); the person stays on the
    // page. The base does nothing and answers true; a derived page calls it
    // first.
    virtual bool DoDocDataExchange(bool store);
    // After the page's window and controls exist, before it is first
    // shown: the place to set up controls. The base does nothing.
    virtual void ConfigureDialogPage();
    // The help text shown while the pointer rests on a control; empty for
    // none. The base has none.
    virtual std::string GetToolTipText(int controlId) const;

    // The whole load and store steps described above. Storing a page
    // without a window does nothing and succeeds.
    void LoadPage();
    bool StorePage();

    // Marks the page changed and, when it is, the document modified.
    void SetModifiedFlag(bool modified = true);
    // Enables or disables one control of the page; false when the page or
    // the control has no window.
    bool EnableControl(bool enable, int controlId);

    // Framework calls: showing the page loads it (OnSetActive), leaving it
    // stores it (OnKillActive).
    bool OnSetActive() override;
    bool OnKillActive() override;

    // Adds the tooltips of GetToolTipText for every control; the view calls
    // it once the window exists.
    void InstallToolTips();
    // The tooltip control, once InstallToolTips found a text.
    const afx::CToolTipCtrl& GetToolTips() const { return m_ToolTips; }

private:
    CGenericDoc* GetDocument() const;

    CGenericData* m_pData = nullptr;
    CGenericPropertyView* m_pView = nullptr;
    afx::CToolTipCtrl m_ToolTips;
};
