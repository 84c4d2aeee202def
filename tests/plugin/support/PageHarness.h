// A host for testing one page of the plug-in the way a person meets it: a
// main frame, a method document with its data object, and a tabbed view
// that holds the page, shown and active (or one of the plug-in's views,
// made by its class name as the host makes it). The simulated user looks
// at the page; tests type, click and read through it, then check the
// method.
#pragma once

#include "plugin/core/CLumoraM41ViewsDoc.h"
#include "plugin/core/CLumoraM48ViewsData.h"

#include "tests/support/Scratch.h"

#include "platform/afx/DialogTemplate.h"
#include "platform/afx/RuntimeClass.h"
#include "platform/afx/WinApp.h"
#include "platform/hostlibs/frame/CGenericFrame.h"
#include "platform/hostlibs/propertyview/CGenericPropertyPage.h"
#include "platform/hostlibs/propertyview/CGenericPropertyView.h"
#include "platform/simuser/SimulatedUser.h"
#include "platform/win/MessageQueue.h"
#include "platform/win/Window.h"

#include <memory>
#include <string>
#include <vector>

namespace pagetest {

// A tabbed view for any set of pages, finding the method data object.
class CTestPropertyView : public CGenericPropertyView {
public:
    CTestPropertyView() {
        SetName("Test");
        SetDataID(CLumoraM48ViewsData::s_pszDataID);
    }
};

// A page with nothing on it, for tests that need a shown page but no
// particular one.
inline const afx::TemplateRegistration
    s_blankPageTemplate({afx::DialogTemplate{"PAGEHARNESSBLANK", "Blank", {0, 0, 100, 40}, 0, {}}});

class CTestPage : public CGenericPropertyPage {
public:
    CTestPage() : CGenericPropertyPage("PAGEHARNESSBLANK") {}
};

// A view of the plug-in made by its class name, as the host makes it; none
// when the name makes no view of that class.
template <class View> std::unique_ptr<View> CreateView(const std::string& className) {
    afx::CObject* object = afx::CRuntimeClass::CreateObject(className);
    View* view = afx::DynamicDowncast<View>(object);
    if (view == nullptr) {
        delete object;
    }
    return std::unique_ptr<View>(view);
}

class PageHarness {
public:
    PageHarness() : m_app("Quorix") {
        m_frame.Create("Quorix");
        m_app.m_pMainWnd = &m_frame;
        m_document.SetTitle("Test.l48");
        m_document.SetPathName(m_root.File("Test.l48"));
        m_document.RemoveDataList();
        m_document.AddData(std::make_unique<CLumoraM48ViewsData>());
    }
    ~PageHarness() {
        m_document.OnCloseDocument();
        m_frame.SetViewList({});
        m_view.reset();
        win::DestroyAllWindows();
        win::ClearMessageQueue();
        m_app.m_pMainWnd = nullptr;
    }
    PageHarness(const PageHarness&) = delete;
    PageHarness& operator=(const PageHarness&) = delete;

    // Puts the pages (the view takes them) into a new view and shows the
    // first; the simulated user then looks at it.
    void Show(std::vector<CGenericPropertyPage*> pages) {
        Show(std::make_unique<CTestPropertyView>(), std::move(pages));
    }
    // The same with a view of the test's own: one of the plug-in's views
    // (see CreateView), or one that stands in for a view of the plug-in and
    // answers its messages, say.
    void Show(std::unique_ptr<CGenericPropertyView> view,
              std::vector<CGenericPropertyPage*> pages = {}) {
        m_view = std::move(view);
        for (CGenericPropertyPage* page : pages) {
            m_view->AddPage(page);
        }
        m_document.AddView(m_view.get());
        m_frame.MakeViewWindow(m_view.get(), 0xE901);
        m_frame.SetViewList({m_view.get()});
        m_frame.SwitchView(m_view.get(), true);
        m_view->OnInitialUpdate();
        Look();
    }
    // Looks at the active page again (after a tab change, say), of the
    // harness's view or of another one in its frame.
    void Look() { Look(*m_view); }
    void Look(CGenericPropertyView& view) {
        win::PumpMessages();
        if (CGenericPropertyPage* page = view.GetActivePage()) {
            m_user.SetRoot(page->m_hWnd);
        }
    }
    // The person clicks a tab of the view by its caption, then looks at the
    // page shown; true when the click was carried out.
    bool ClickTab(const std::string& caption) { return ClickTab(*m_view, caption); }
    bool ClickTab(CGenericPropertyView& view, const std::string& caption) {
        m_user.SetRoot(view.m_hWnd);
        const bool clicked = m_user.SelectTab("tab:1", caption);
        Look(view);
        return clicked;
    }
    // Types the text into the field, then the active page stores: true
    // when the page took the text. A refusal is the text of the box the
    // page shows for it.
    bool Enter(const std::string& field, const std::string& text, const char* refusal = nullptr) {
        m_user.Type(field, text);
        if (refusal != nullptr) {
            m_user.ExpectBox(refusal);
        }
        return Store();
    }

    // The method as the data object holds it now.
    CLumoraM48Method& Method() { return *Data().GetMethod(); }
    CLumoraM48ViewsData& Data() { return *m_document.GetViewsData(); }
    CLumoraM41ViewsDoc& Document() { return m_document; }
    // The data root the harness made for the test.
    const testsupport::ScratchRoot& Root() const { return m_root; }
    CGenericPropertyView& View() { return *m_view; }
    simuser::SimulatedUser& User() { return m_user; }
    CGenericFrame& Frame() { return m_frame; }
    afx::CWinApp& App() { return m_app; }
    // The view's active page stores, as when the person leaves it.
    bool Store() { return m_view->StoreActivePage(); }
    // The active page loads from the method again.
    void Load() { m_view->LoadActivePage(); }

private:
    testsupport::ScratchRoot m_root;
    simuser::SimulatedUser m_user;
    afx::CWinApp m_app;
    CGenericFrame m_frame;
    CLumoraM41ViewsDoc m_document;
    std::unique_ptr<CGenericPropertyView> m_view;
};

} // namespace pagetest
