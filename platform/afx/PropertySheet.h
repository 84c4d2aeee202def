// CPropertySheet: a modal dialog of tabbed pages with OK, Cancel and an
// optional Apply button. The caller owns the pages (usually as members of a
// derived sheet) and adds them before the run; the sheet only points at
// them.
//
// The sheet's window is a dialog titled with the caption. It holds a tab
// strip with one tab per page caption, the buttons "OK" (default),
// "Cancel" and "&Apply" and, as its children, the windows of the pages shown
// so far. Leaving a page asks its OnKillActive, which may keep the person on
// it; the page shown next gets OnSetActive. OK ends the sheet with IDOK after
// the active page let go and every created page ran OnOK; Cancel runs
// OnCancel of the created pages and ends with IDCANCEL; Apply asks the active
// page to let go and then runs OnApply of every created page. The Apply
// button is enabled only while some page is marked modified.
#pragma once

#include "platform/afx/Wnd.h"
#include "platform/afx/controls/Controls.h"

#include <optional>
#include <string>
#include <vector>

namespace afx {

class CPropertyPage;

// Ids of the sheet's own controls.
inline constexpr int ID_APPLY_NOW = 0x3021;
inline constexpr int IDC_SHEET_TABS = 0x3020;

class CPropertySheet : public CWnd {
    LUMORA_DECLARE_DYNAMIC(CPropertySheet)
public:
    explicit CPropertySheet(std::string caption = {}, CWnd* parent = nullptr, int selectPage = 0);

    // Appends a page (ignored when null or already present).
    void AddPage(CPropertyPage* page);
    // Takes the page out; its window, if any, is destroyed. When it was the
    // active page, the next one (or the one before) is shown.
    void RemovePage(CPropertyPage* page);
    void RemovePage(int index);
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    CPropertyPage* GetPage(int index) const;           // null when out of range
    int GetPageIndex(const CPropertyPage* page) const; // -1 when absent

    // Before the run: the page shown first. During the run: the page shown.
    CPropertyPage* GetActivePage() const { return GetPage(m_activePage); }
    int GetActiveIndex() const { return m_activePage; }
    // During the run the active page must let go first (OnKillActive);
    // false when it refused, or when the index is out of range.
    bool SetActivePage(int index);
    bool SetActivePage(CPropertyPage* page) { return SetActivePage(GetPageIndex(page)); }

    const std::string& GetTitle() const { return m_caption; }
    void SetTitle(const std::string& caption);

    // Whether the sheet gets an Apply button (it does unless turned off);
    // takes effect at the next DoModal.
    void SetApplyButton(bool shown) { m_applyButton = shown; }
    bool HasApplyButton() const { return m_applyButton; }

    // Builds the sheet, shows the first page, hands the sheet to the user
    // interface until it ends and returns IDOK or IDCANCEL (or EndDialog's
    // value); -1 without pages or when the first page cannot be created.
    virtual int DoModal();
    void EndDialog(int result);
    bool IsModal() const { return m_modal; }

    // After the tabs, buttons and first page exist. Returning true gives
    // the focus to the first tab stop of the active page.
    virtual bool OnInitDialog();

    // The tab strip, while the sheet has its window.
    CTabCtrl* GetTabControl() { return m_tabs.HasWindow() ? &m_tabs : nullptr; }

    // Enables the Apply button while any page is modified.
    void UpdateApplyButton();

protected:
    // The buttons' work; a derived sheet may run its own steps around them.
    virtual void OnOK();
    virtual void OnCancel();
    // False when the active page would not let go or a page's OnApply
    // failed (that page is then shown).
    virtual bool OnApplyNow();

    bool OnCommand(WPARAM wParam, LPARAM lParam) override;
    bool OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    CWnd* m_pParentWnd;

private:
    bool BuildWindow();
    // Shows the page at index, creating its window on first use, and calls
    // its OnSetActive; false when it cannot be shown.
    bool ShowPage(int index);
    bool CreatePageWindow(CPropertyPage* page);
    void HidePage(int index);
    // Hides the active page and shows the one at index; when that fails the
    // old page stays in front.
    bool SwitchTo(int index);
    void FocusActivePage();
    std::vector<CPropertyPage*> CreatedPages() const;

    std::string m_caption;
    std::vector<CPropertyPage*> m_pages;
    int m_activePage;
    bool m_applyButton = true;
    bool m_modal = false;
    std::optional<int> m_earlyResult; // EndDialog before the modal run began
    CTabCtrl m_tabs;
    win::Rect m_pageRect;
};

} // namespace afx
