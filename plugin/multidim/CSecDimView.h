// CSecDimView: the second-dimension view. It is kept hidden and shows
// nothing itself: it owns the panel of the second pump's initial
// conditions (shown inside the "Mobile Phase" page) and builds one
// CSecDimGradientPage per second-dimension table of the method, which it
// appends to the pages of its owner, the pump view. The owner owns and
// destroys those pages; this view keeps plain pointers to them in table
// order and drops every page that has left the owner before it uses its
// list again.
//
// The pump view sets the method, the owner and the position of the first
// table page, and sends the registered message
// "Orvanta_LumoraP84_UpdateView" (code, number) to this view's window:
// code 2 adds a table and its page, 3 removes the page of the table the
// method has just lost and renumbers the others, 4 forgets the method
// (its data object is going away); any other code does nothing.
//
// Nothing here switches the frame's active view: the pump view stays in
// front, and this view's window stays hidden.
#pragma once

#include "plugin/multidim/CSecDimPumpInitConsPage.h"

#include "plugin/core/CSecDimViewLink.h"

#include "platform/hostlibs/propertyview/CGenericPropertyView.h"

#include <string>
#include <vector>

class CLumoraM48Method;
class CSecDimGradientPage;

class CSecDimView : public CGenericPropertyView, public CSecDimViewLink {
    LUMORA_DECLARE_DYNCREATE(CSecDimView)
public:
    static constexpr const char* s_pszDefaultDataID = "LumoraP84ViewsData";
    static constexpr const char* s_pszPumpKind = "PUMP";
    static constexpr const char* s_pszPumpTitle = "Lumora P84";
    static constexpr const char* s_pszHelpFile = "Inlets.HLP";
    // The codes of "Orvanta_LumoraP84_UpdateView".
    static constexpr int s_nAddTable = 2;
    static constexpr int s_nRemoveTable = 3;
    static constexpr int s_nForgetMethod = 4;

    // For the kind "PUMP" the title (the view's name) becomes "Lumora P84";
    // otherwise it is the title given. Data ID "LumoraP84ViewsData", help
    // file "Inlets.HLP".
    explicit CSecDimView(const std::string& title = {}, const std::string& kind = s_pszPumpKind);
    ~CSecDimView() override; // the pages still listed forget this view
    CSecDimView(const CSecDimView&) = delete;
    CSecDimView& operator=(const CSecDimView&) = delete;

    // The method of the data object; null for none.
    void SetMethod(CLumoraM48Method* method) override { m_pMethod = method; }
    CLumoraM48Method* GetMethod() const override { return m_pMethod; }
    // The view that receives the table pages.
    void SetOwner(CGenericPropertyView* owner) override { m_pOwner = owner; }
    CGenericPropertyView* GetOwner() const { return m_pOwner; }
    // The index of the first table page among the owner's pages.
    void SetFirstPagePosition(int position) override { m_nFirstPagePosition = position; }
    int GetFirstPagePosition() const { return m_nFirstPagePosition; }

    // Remembers the position and builds the pages: every page of the owner
    // at the position and after it is removed; then, unless the method type
    // last used in the editor is 0 and no P84 pump is configured, one page
    // per table of the method is appended to the owner, captioned "2D-n"
    // (or "P84" when that type is 0).
    void ConfigurePages(int firstPagePosition) override;

    // The initial-conditions panel, owned here.
    CSecDimPumpInitConsPage* GetInitConsPage() override { return &m_InitConsPage; }
    // The table pages, in table order; only pages the owner still holds.
    const std::vector<CSecDimGradientPage*>& GetSecDimPages() const;

    // With a method: builds the pages, then the framework's initial update;
    // the view stays hidden. Without one nothing is built.
    void OnInitialUpdate() override;

protected:
    void DeclareMessageMap(afx::MessageMap& map) override;

    // "Orvanta_LumoraP84_UpdateView".
    win::LRESULT OnUpdateView(win::WPARAM code, win::LPARAM number);

private:
    friend class CSecDimGradientPage; // tells the view when it is destroyed

    void BuildPages();
    // Code 2: a table is added to the method and its page to the owner.
    bool AddTable();
    // Code 3: the page of table `number` leaves the owner; the pages after
    // it take the numbers and names one lower.
    bool RemoveTable(win::LPARAM number);
    // A new page for table `number`, in the list and appended to the owner;
    // null when the owner does not take it.
    CSecDimGradientPage* AppendPage(int number, const std::string& caption);
    // Sets a page's caption and the owner's tab for it.
    void NamePage(CSecDimGradientPage* page, const std::string& caption);
    // Drops the pages that have left the owner.
    void DropRemovedPages() const;
    void ForgetPage(const CSecDimGradientPage* page);
    // The window stays hidden and the frame's active view is the one given.
    void StayBehind(afx::CView* active);
    afx::CView* GetFrameActiveView() const;

    CLumoraM48Method* m_pMethod = nullptr;
    CGenericPropertyView* m_pOwner = nullptr;
    int m_nFirstPagePosition = 0;
    mutable std::vector<CSecDimGradientPage*> m_SecDimPages;
    CSecDimPumpInitConsPage m_InitConsPage;
};
