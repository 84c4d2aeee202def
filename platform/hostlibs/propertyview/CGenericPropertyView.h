// CGenericPropertyView: the base of every tabbed view. The view's window
// holds a tab strip and, inside it, the windows of its pages
// (CGenericPropertyPage) as child panels; one page is shown at a time, the
// active one.
//
// Pages. The view owns its pages: AddPage and SwapPage take ownership of
// the page given when they succeed, and a page leaves the view only by being destroyed
// (RemovePage, SwapPage, the view's destructor). A page's window is
// destroyed at once when the page is removed or replaced; the page object
// itself is deleted a little later, once the message being handled has
// been dealt with (or with the view), so that a page may safely be replaced
// while one of its own handlers runs. Pointers kept to a removed or
// replaced page must not be used again.
//
// Tabs. Tab i names page i; the tab strip may hold fewer tabs than there
// are pages (SizeTabControl), and the pages beyond its tabs are reachable
// only through ShowPage. AddPage, RemovePage and SwapPage keep the tabs in
// step with the pages they touch.
//
// The editing cycle. Showing a page loads it (CGenericPropertyPage). When
// the person clicks another tab, the tab strip asks first
// (OnSelchangingTabdefault): the active page stores, and a failed field
// check refuses the change, keeping the person on the page; then the new
// page is shown (OnSelchangeTabdefault). The document asks the view to
// store its active page before it validates or saves (CDocDataEditor).
//
// The data object the pages edit is the document's data object whose ID is
// the view's data ID; it is looked up afresh each time (GetData).
#pragma once

#include "platform/afx/View.h"
#include "platform/afx/controls/Controls.h"
#include "platform/hostlibs/document/CDocDataEditor.h"

#include <memory>
#include <string>
#include <vector>

class CGenericData;
class CGenericPropertyPage;

class CGenericPropertyView : public afx::CView, public CDocDataEditor {
    LUMORA_DECLARE_DYNAMIC(CGenericPropertyView)
public:
    // The tab strip's control id.
    static constexpr int s_nTabControlID = 0x3120;

    CGenericPropertyView();
    ~CGenericPropertyView() override;

    // Name, data ID and help file name, set by the derived view.
    const std::string& GetName() const { return m_strName; }
    void SetName(const std::string& name) { m_strName = name; }
    const std::string& GetDataID() const { return m_strDataID; }
    void SetDataID(const std::string& dataId) { m_strDataID = dataId; }
    const std::string& GetHelpFileName() const { return m_strHelpFileName; }
    void SetHelpFileName(const std::string& file) { m_strHelpFileName = file; }

    // The document's data object with the view's data ID, or null.
    CGenericData* GetData() const;

    // The page list.
    int GetPageCount() const { return static_cast<int>(m_Pages.size()); }
    CGenericPropertyPage* GetPage(int index) const;           // null when out of range
    int GetPageIndex(const CGenericPropertyPage* page) const; // -1 when absent
    // The active page: the one shown, or the one to show first. -1 (and
    // null) for none.
    int GetActivePageIndex() const { return m_nActivePage; }
    CGenericPropertyPage* GetActivePage() const { return GetPage(m_nActivePage); }
    // Only sets the index; nothing is shown or hidden.
    void SetActivePageIndex(int index) { m_nActivePage = index; }

    // Inserts the page at the index (-1, or any index outside the list,
    // appends) and takes ownership; answers the index, or -1 (taking
    // nothing) for a null page or one already in the view. When the tab strip has tabs up to
    // the index, a tab is inserted there with the page's caption.
    int AddPage(CGenericPropertyPage* page, int index = -1);
    // Destroys the page at the index with its window and removes its tab;
    // false when there is no page there. When it was the active page, no
    // page is shown until ShowPage.
    bool RemovePage(int index);
    bool RemovePage(CGenericPropertyPage* page) { return RemovePage(GetPageIndex(page)); }
    // Puts the page at the index in place of the page there, which is
    // destroyed with its window; the tab there takes the new caption. When
    // the replaced page was the active one, the new page is shown in its
    // place. False, without taking the page (the caller keeps it), when
    // there is no page at the index, the page is null or already in the
    // view.
    bool SwapPage(int index, CGenericPropertyPage* page);
    // Makes the page at the index the active one and shows it: the page
    // shown before is hidden, the page's window is created on first use,
    // the page loads, and its tab is selected. False when there is no such
    // page, the view has no window, or the page cannot be created.
    bool ShowPage(int index);
    // Hides the page's window; the active index does not change.
    void HidePage(int index);
    // Makes the page's window, hidden, in the page area of the view, then
    // lets the page configure it (ConfigureDialogPage) and install its
    // tooltips. The page need not be in the view yet (a page made ready
    // before it is swapped in). False when the view has no window, the page
    // has one already or its template is unknown.
    bool CreatePageWindow(CGenericPropertyPage* page);

    // Makes the tab strip hold one tab for each of the first `count` pages
    // (at most the page count), captioned with the pages' captions.
    void SizeTabControl(int count);
    // Lays the tab strip out in the view and every page window inside it.
    void RepositionPages();
    // The margin between the view's edges and the tab strip; repositions.
    void SetBorderWidth(int width);
    int GetBorderWidth() const { return m_nBorderWidth; }
    // The tab strip; it has a window once the view's window exists and the
    // view was created or initially updated.
    afx::CTabCtrl& GetTabControl() { return m_TabControl; }

    // Sets the tab strip up and shows the active page (page 0 when none is
    // active yet), then the base's initial update.
    void OnInitialUpdate() override;
    // The document's data changed: the active page loads again.
    void OnUpdate(afx::CView* sender, win::LPARAM hint, afx::CObject* hintObject) override;
    // After the view's window was created (the frame sends WM_CREATE): makes
    // the tab strip. Answers 0 to go on; a derived view calls it first.
    virtual int OnCreate();

    // The tab strip's notifications: the active page stores before the
    // change (a refusal sets *result to 1); the selected page is shown
    // after it.
    void OnSelchangingTabdefault(win::NotifyHeader* header, win::LRESULT* result);
    void OnSelchangeTabdefault(win::NotifyHeader* header, win::LRESULT* result);

    // CDocDataEditor: the active page stores or loads.
    bool StoreActivePage() override;
    void LoadActivePage() override;

protected:
    void DeclareMessageMap(afx::MessageMap& map) override;

private:
    bool EnsureTabControl();
    // Takes the page out of use: its window goes now, the object later.
    void Retire(std::unique_ptr<CGenericPropertyPage> page);
    void ReleaseRetiredPages();
    win::Rect PageArea() const;

    std::string m_strName;
    std::string m_strDataID;
    std::string m_strHelpFileName;
    std::vector<std::unique_ptr<CGenericPropertyPage>> m_Pages;
    std::vector<std::unique_ptr<CGenericPropertyPage>> m_Retired;
    int m_nActivePage = -1;
    int m_nBorderWidth = 4;
    afx::CTabCtrl m_TabControl;
};
