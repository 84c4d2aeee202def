// CLumoraM41PumpViewGradient: the "Gradient" page of the pump view, where
// the person edits the pump's gradient timetable through an entry form
// beside the list of entries: add (or replace the entry at the same time),
// delete and clear.
//
// The page keeps a working copy of the table and writes it into the method
// only when it is stored, and only when it differs. The one exception is
// the entry at time 0.0: whenever it is added or replaced, its flow and
// composition go into the method's initial conditions at once.
//
// Pages derived from this one (a sampling gradient page) construct it with
// their own template and caption and extend the three exchanges: the
// standard field exchange, the entry exchange DoDataExchange(bool) and
// DoDocDataExchange.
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

class CLumoraM41PumpViewGradient : public CGenericPropertyPage {
    LUMORA_DECLARE_DYNAMIC(CLumoraM41PumpViewGradient)
public:
    static constexpr float s_fCompositionMin = 0.0f;
    static constexpr float s_fCompositionMax = 100.0f; // also the maximum of B + C + D
    static constexpr float s_fFlowRateMin = 0.0f;
    static constexpr float s_fFlowRateMax = 10.0f;
    static constexpr int s_nFlowRampMin = 1; // the curve's bounds
    static constexpr int s_nFlowRampMax = 11;
    static constexpr float s_fTimeMin = 0.0f;
    static constexpr float s_fTimeMax = 999.99f;

    // The page's own template LUMORAM48PUMPVIEWGRADIENT, caption "Gradient".
    CLumoraM41PumpViewGradient();
    // A derived page's template (with this page's controls, see
    // GradientTemplates.h) and caption.
    CLumoraM41PumpViewGradient(afx::TemplateId templateId, std::string caption);

    // Load (store false) copies the table out of the method and sets the
    // form from its first entry and the solvent names; store puts a changed
    // table back into the method and sets the modified flag.
    bool DoDocDataExchange(bool store) override;
    // The standard exchange of the form fields (no range checks). Loading
    // rebuilds the list first; both directions end by copying time, curve,
    // flow, B, C and D into the current entry.
    void DoDataExchange(afx::CDataExchange* pDX) override;
    // The entry exchange: store reads and checks the form into the current
    // entry (false, with the message shown and the focus on the field, when
    // a check fails; the entry is then unchanged); load shows the current
    // entry in the form.
    virtual bool DoDataExchange(bool store);

    // The working table.
    const CGradientTable& GetGradientTable() const { return m_GradientTable; }
    // The entry the form holds, which ADD stores into the table.
    const CGradient& GetCurrentGradient() const { return m_CurrentGradient; }

protected:
    bool OnInitDialog() override;
    void DeclareMessageMap(afx::MessageMap& map) override;

    // Button and list handlers.
    void OnAdd();
    void OnDelete();
    void OnClear();
    void OnItemchangedGradientList(win::NotifyHeader* header, win::LRESULT* result);
    // The focus left B, C or D: read the form and show the new A.
    void OnKillfocusEditAll();
    // The focus left the time: show it with two decimals (no range check).
    void OnKillfocusEditTime();

    // Rebuilds the list from the working table.
    void DisplayGradientTable();
    // A = 100 - B - C - D of the current entry (0.0 when negative), shown.
    void ConfigureComposition();
    // B, C and D each within the composition bounds, then their sum.
    void DDX_Comp(afx::CDataExchange* pDX, float b, float c, float d);
    // Writes the form's time into the time edit with two decimals.
    void ModifyTime();
    // The current entry's flow and composition become the method's initial
    // conditions, when its time is 0.0.
    void UpdateInitialConditions();
    void UpdateButtons() { m_Rows.UpdateButtons(); }

    // Runs an exchange of some fields in one direction, as UpdateData does
    // for all of them: false when a check failed. While it runs (and while
    // the standard exchange runs) the focus handlers of the page do nothing,
    // so that a failing check's own focus move starts no second check.
    bool ExchangeFields(bool store, const std::function<void(afx::CDataExchange*)>& exchange);
    bool IsExchanging() const { return m_bExchanging; }

    // The method data object, when the page has one.
    CLumoraM48ViewsData* GetViewsData() const;

    afx::CListCtrl m_GradientList;
    afx::CBitmapButton m_AddButton;
    afx::CBitmapButton m_DeleteButton;
    afx::CBitmapButton m_ClearButton;
    CTimetableList m_Rows;

private:
    void ExchangeEntry(afx::CDataExchange* pDX);
    // Writes the seven cells of a row from the table entry of that index.
    void FillRow(int row);
    void ShowWarning(const std::string& text, const std::string& caption);

    CGradientTable m_GradientTable;
    CGradient m_CurrentGradient;

    // The form.
    float m_fTime = 0.0f;
    float m_fA = 100.0f;
    float m_fB = 0.0f;
    float m_fC = 0.0f;
    float m_fD = 0.0f;
    float m_fFlow = 1.0f;
    std::int32_t m_nCurve = 6;
    std::string m_strSolventA = "Pump A";
    std::string m_strSolventB = "Pump B";
    std::string m_strSolventC = "Pump C";
    std::string m_strSolventD = "Pump D";

    bool m_bExchanging = false;
};
