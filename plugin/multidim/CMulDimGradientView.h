// CMulDimGradientView: the "1D Gradient" page of a comprehensive
// two-dimension step method. The first dimension runs a table of steps:
// step i holds a composition (A% to D%) and a flow while the second
// dimension analyses the fraction it delivered, and names the 2D table run
// for it (its RP identifier, 1-based, 0 meaning "2D-1"), the salt-divert
// time before that gradient and an information line. The method also holds
// one transfer time and the flow curve ("Step" 1, "Linear" 6) between steps.
//
// The page keeps working copies of the step table, the 50 salt-divert
// times, the 50 RP identifiers and the information lines, and edits them
// through an entry form beside the step list: ADD replaces step 1 to n or
// appends step n + 1, DELETE removes a step (those after it move up one
// place), CLEAR leaves step 1. They reach the method only when the page is
// stored, and only when they differ.
//
// The page also carries out the requests to add or delete a 2D table
// (UpdateSecDimGradList) and tells the second-dimension view, which adds or
// removes the table's page.
#pragma once

#include "plugin/core/CStepTableLink.h"
#include "plugin/core/CTimetableList.h"

#include "platform/afx/controls/Controls.h"
#include "platform/hostlibs/propertyview/CGenericPropertyPage.h"
#include "platform/methodlib/CGradient.h"
#include "platform/methodlib/CGradientTable.h"
#include "platform/methodlib/CLumoraMultDimMethod.h"
#include "platform/methodlib/CMDInfo.h"
#include "platform/methodlib/MethodLimits.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

class CLumoraM48ViewsData;

class CMulDimGradientView : public CGenericPropertyPage, public CStepTableLink {
    LUMORA_DECLARE_DYNCREATE(CMulDimGradientView)
public:
    static constexpr const char* s_pszCaption = "1D Gradient";

    static constexpr int s_nStepMin = 1;
    static constexpr int s_nStepMax = CMethodLimits::s_nMaxSteps;
    static constexpr float s_fCompositionMin = 0.0f;
    static constexpr float s_fCompositionMax = 100.0f; // also the maximum of B + C + D
    static constexpr float s_fFlowRateMin = 0.0f;
    static constexpr float s_fFlowRateMax = 10.0f;
    static constexpr float s_fSaltDivertTimeMin = 0.0f;
    static constexpr float s_fSaltDivertTimeMax = 99.99f;
    static constexpr float s_fTransferTimeMin = 0.0f;
    static constexpr float s_fTransferTimeMax = 99.99f;
    // Characters of an information line: any such line fits the method's
    // text limit, whatever characters it holds.
    static constexpr std::size_t s_nInfoMaxChars = CMethodLimits::s_nMaxTextBytes / 4;

    // The second-dimension view's window object; it receives the registered
    // message "Orvanta_LumoraP84_UpdateView" (GetLumoraMessages().updateView in
    // plugin/core/RegisteredMessages.h), sent synchronously to its m_hWnd. May be null.
    explicit CMulDimGradientView(afx::CWnd* secDimView = nullptr);

    // Code 2: a new 2D table is asked for; code 3: delete 2D table `number` (1-based).
    // Any other code does nothing.
    void UpdateSecDimGradList(int code, int number) override;
    void SetSecDimView(afx::CWnd* secDimView) override { m_pSecDimView = secDimView; }

    // Load (store false) copies the step data, the transfer time, the flow
    // curve and the number of 2D tables from the method and sets the form
    // to step 1. Store compares, in this order, the number of steps, the RP
    // identifiers, the salt-divert times, the information lines, the
    // transfer time, the flow curve and the step table with the method's,
    // and writes into the method every item from the first that differs
    // on, then sets the modified flag; when nothing differs the method and
    // the flag are left alone.
    bool DoDocDataExchange(bool store) override;
    // The page exchange: the flow curve radios, the solvent labels and the
    // transfer time (0.00 to 99.99, checked when storing). Loading first
    // rebuilds the 2D table list and the step list. Both directions end by
    // loading the entry form.
    void DoDataExchange(afx::CDataExchange* pDX) override;
    // The entry form: storing reads and checks it (false, with the message
    // shown and the focus on the field, when a check failed; the form is
    // then unchanged); loading shows it.
    virtual bool DoDataExchange(bool store);

    // The working copies.
    const CGradientTable& GetStepTable() const { return m_StepTable; }
    std::int32_t GetRPIdentifier(int step) const;
    float GetSaltDivertTime(int step) const;
    const std::string& GetInfoLine(int step) const { return m_Info.GetInfoEntry(step); }
    const CMDInfo& GetInfoLines() const { return m_Info; }
    float GetTransferTime() const { return m_fTransferTime; }
    std::int32_t GetFlowCurve() const { return m_nFlowCurve; }
    int GetNumSecDimGradients() const { return m_nNumSecDimGradients; }

protected:
    bool OnInitDialog() override;
    void DeclareMessageMap(afx::MessageMap& map) override;

    // Button and list handlers.
    void OnAdd();
    void OnDelete();
    void OnClear();
    void OnItemChangedGradientList(win::NotifyHeader* header, win::LRESULT* result);
    // The focus left a field: read it (range-checked), show it again; B, C
    // and D then show the new A.
    void OnKillFocusCompB();
    void OnKillFocusCompC();
    void OnKillFocusCompD();
    void OnKillFocusFlow();
    void OnKillFocusSaltDivertTime();

    // Rebuilds the step list from the working table and selects its first
    // row.
    void DisplayGradientTable();
    // Rebuilds the 2D table list, "2D-1" to "2D-n"; no entry is selected.
    void DisplaySecDimGradList();
    // The entry the form describes: time (step - 1) x 1.0, curve 1.
    CGradient PopulateGradient() const;
    // "2D-%d" with the step's RP identifier (0 shows as "2D-1").
    void SecDimRefIDString(std::string& text, int step) const;
    // Removes step index: those after it move up one place with their
    // salt-divert times, RP identifiers and information lines.
    void UpdateGradientData(int step);
    // Adds a 2D table to the method, or deletes table `number`; true when
    // the method library did it (the method then goes back to the data
    // object and the page is marked modified).
    bool UpdateGradDataMap(int number, bool deleteTable);
    // The page's values of the first n steps against the method's.
    bool RevPhaseIDsChanged(const CLumoraMultDimMethod& method, int steps) const;
    bool SaltDivertTimesChanged(const CLumoraMultDimMethod& method, int steps) const;
    bool InfoLinesChanged(const CLumoraMultDimMethod& method, int steps) const;
    // Writes the page's values of the first n steps into the method; false
    // when the method refuses one.
    bool CopyRevPhaseIDs(CLumoraMultDimMethod& method, int steps) const;
    bool CopySaltDivertTimes(CLumoraMultDimMethod& method, int steps) const;
    // A = 100 - B - C - D of the form (0.0 when negative), shown.
    void ConfigureComposition();
    void UpdateButtons() { m_Rows.UpdateButtons(); }

    CLumoraM48ViewsData* GetViewsData() const;

    afx::CListCtrl m_GradientList;
    afx::CListBox m_SecDimGradList;
    afx::CBitmapButton m_AddButton;
    afx::CBitmapButton m_DeleteButton;
    afx::CBitmapButton m_ClearButton;
    CTimetableList m_Rows;

private:
    bool ExchangeFields(bool store, const std::function<void(afx::CDataExchange*)>& exchange);
    void ExchangeEntry(afx::CDataExchange* pDX);
    void OnKillFocusComposition(int controlId);
    // Reads one float field (range-checked) and shows it again; false when
    // the check failed.
    bool ExchangeField(int controlId, float& value, int decimals, float minValue, float maxValue);
    // The form takes step index's values from the working copies.
    void ShowStep(int step);
    // Writes the cells of a row from the step of that index.
    void FillRow(int row);
    // Every row's "Step" cell shows its position.
    void RenumberSteps();
    // Puts a changed working copy of the page being edited into the method
    // before a 2D table is added or deleted, so that the reload that
    // follows loses nothing; false when the store was refused.
    bool StoreWorkingCopy();
    // The page takes the method afresh, then the 2D table list is rebuilt.
    void ReloadAfterTableChange();
    void NotifySecDimView(int code, int number) const;
    void UpdateAllViews();
    void ShowWarning(const std::string& text, const std::string& caption);

    afx::CWnd* m_pSecDimView;

    // The working copies.
    CGradientTable m_StepTable;
    CLumoraMultDimMethod::SaltDivertTimes m_SaltDivertTimes{};
    CLumoraMultDimMethod::RPIdentifiers m_RPIdentifiers{};
    CMDInfo m_Info;
    float m_fTransferTime = 0.0f;
    std::int32_t m_nFlowCurve = CLumoraMultDimMethod::s_nFlowCurveStep;
    int m_nNumSecDimGradients = 1;
    std::string m_strSolventA = "Pump A";
    std::string m_strSolventB = "Pump B";
    std::string m_strSolventC = "Pump C";
    std::string m_strSolventD = "Pump D";

    // The entry form.
    int m_nStep = 1;
    float m_fA = 100.0f;
    float m_fB = 0.0f;
    float m_fC = 0.0f;
    float m_fD = 0.0f;
    float m_fFlow = 1.0f;
    float m_fSaltDivertTime = 0.0f;
    std::int32_t m_nRPIdentifier = 1;
    std::string m_strInfo;

    bool m_bExchanging = false;
};
