// CSecDimGradientPage: the page of one second-dimension gradient table
// ("2D-n", or "P84" outside comprehensive methods). The second pump mixes
// solvents E and F: an entry's F% is kept in the B field of its CGradient
// and E% = 100 - F in the A field. The person edits the table through an
// entry form beside the list of entries: ADD (or replace the entry at the
// same time), DELETE, CLEAR, and a drag in the list, which adds the form's
// entry as ADD does.
//
// The page is one of the pump view's pages (its view, through which it
// finds the data object); the second-dimension view creates it and keeps
// it in its list. It keeps a working copy of table number GetNumber() and
// writes it into the method only when it is stored, and only when it
// differs.
//
// In comprehensive step methods it also shows "New", which asks the pump
// view for another table, and "Delete", which asks it to delete this one;
// "Delete" is enabled only while the second-dimension view has more than
// one table page.
#pragma once

#include "plugin/core/CTimetableList.h"

#include "platform/afx/controls/Controls.h"
#include "platform/hostlibs/propertyview/CGenericPropertyPage.h"
#include "platform/methodlib/CGradient.h"
#include "platform/methodlib/CGradientTable.h"

#include <cstdint>
#include <functional>
#include <string>

class CLumoraM48ViewsData;
class CSecDimView;

class CSecDimGradientPage : public CGenericPropertyPage {
    LUMORA_DECLARE_DYNCREATE(CSecDimGradientPage)
public:
    static constexpr float s_fTimeMin = 0.0f;
    static constexpr float s_fTimeMax = 999.99f;
    static constexpr float s_fPercentMin = 0.0f;
    static constexpr float s_fPercentMax = 100.0f;
    static constexpr float s_fFlowRateMin = 0.0f;
    static constexpr float s_fFlowRateMax = 5.0f;
    static constexpr int s_nCurveMin = 1;
    static constexpr int s_nCurveMax = 11;
    // Entries of a table in comprehensive methods, and in the others.
    static constexpr int s_nMaxComprehensiveEntries = 10;
    static constexpr int s_nMaxEntries = 15;
    // Sent to the page itself when a drag in the entry list ends; it adds
    // the form's entry.
    static constexpr const char* s_pszDoneDragDropMessage = "WM_DONE_DRAG_DROP";
    // A drag adds only when the mouse moved more than this many pixels
    // across or down.
    static constexpr int s_nDragThreshold = 3;

    // The template SECONDDIM_PUMPGRADIENT; table number 1, caption "2D-1";
    // the form holds a default CGradient.
    CSecDimGradientPage();
    ~CSecDimGradientPage() override;
    CSecDimGradientPage(const CSecDimGradientPage&) = delete;
    CSecDimGradientPage& operator=(const CSecDimGradientPage&) = delete;

    // The 1-based number of the table the page edits. The caption (the
    // tab's text) is set apart, with SetCaption.
    void SetNumber(int number) { m_nNumber = number; }
    int GetNumber() const { return m_nNumber; }

    // The second-dimension view whose list holds the page; it sets and
    // clears this itself. The page tells it when it is destroyed.
    void SetSecDimView(CSecDimView* view) { m_pSecDimView = view; }
    CSecDimView* GetSecDimView() const { return m_pSecDimView; }

    // Only with the method data object. Both directions first take the
    // maximum number of entries from the method's type, and do nothing
    // more when the method holds no table of the page's number. Load copies
    // the table and the names of solvents E and F. Store refuses (false,
    // after "Invalid Method.\nTable must have at least two entries!") a
    // sampling method's table of fewer than two entries; otherwise a
    // changed table goes into the method and the page is marked modified.
    bool DoDocDataExchange(bool store) override;
    // The page exchange: loading first rebuilds the list from the working
    // table and sets the form to its last entry (a default CGradient when
    // it is empty); both directions exchange the form, with its checks when
    // storing; the buttons follow.
    void DoDataExchange(afx::CDataExchange* pDX) override;

    // Shows or hides "New" and "Delete" by the method type last used in the
    // editor, and enables "Delete" by the number of table pages.
    void UpdateTableButtons();

    // The working table.
    const CGradientTable& GetGradientTable() const { return m_GradientTable; }
    int GetMaxEntries() const { return m_nMaxEntries; }

    // What the buttons beside the list do: two of them read "Delete".
    std::string GetToolTipText(int controlId) const override;

protected:
    bool OnInitDialog() override;
    void DeclareMessageMap(afx::MessageMap& map) override;

    void OnAdd();
    void OnDelete();
    void OnClear();
    void OnItemChangedList(win::NotifyHeader* header, win::LRESULT* result);
    void OnBeginDragList(win::NotifyHeader* header, win::LRESULT* result);
    // The focus left F%: read it, show it again and show E%.
    void OnKillFocusF();
    void OnNewTable();
    void OnDeleteTable();

private:
    // The form exchange alone, in one direction: false when a check failed
    // (message shown, focus on the field; the form is then unchanged).
    bool ExchangeForm(bool store);
    void ExchangeFormFields(afx::CDataExchange* pDX);
    bool ExchangeFields(bool store, const std::function<void(afx::CDataExchange*)>& exchange);
    // The form takes the entry's values.
    void SetForm(const CGradient& entry);
    // The entry the form describes.
    CGradient FormEntry() const;
    void ShowE();

    void DisplayGradientTable();
    void FillRow(int row);
    void UpdateButtons();

    CLumoraM48ViewsData* GetViewsData() const;
    // The number of table pages of the second-dimension view; 0 without one.
    int CountTablePages() const;

    int m_nNumber = 1;
    CSecDimView* m_pSecDimView = nullptr;
    int m_nMaxEntries = s_nMaxEntries;
    CGradientTable m_GradientTable;
    std::string m_strSolventE = "PumpE";
    std::string m_strSolventF = "PumpF";

    // The form: time, F%, flow and curve; E% is shown as 100 - F.
    float m_fTime = 0.0f;
    float m_fF = 0.0f;
    float m_fFlow = 1.0f;
    std::int32_t m_nCurve = 1;

    afx::CListCtrl m_EntryList;
    afx::CBitmapButton m_AddButton;
    afx::CBitmapButton m_DeleteButton;
    afx::CBitmapButton m_ClearButton;
    CTimetableList m_Rows;
    bool m_bExchanging = false;
};
