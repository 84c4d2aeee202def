// CLumoraM41PumpViewInitConds: the "Mobile Phase" page of the pump view,
// where the person edits the pump's initial conditions: the names of the
// four solvent lines, the pressure limits, the flow ramp, the degasser mode,
// the stroke volume and, in the single-dimension and custom two-dimension
// editor modes, the run time. In the comprehensive modes the run time is
// worked out from the method instead and shown with the solvent delay and,
// for sampling methods, the number of sampling steps.
//
// The initial flow and composition lie in the same section of the method
// but belong to the gradient page, which writes them at once whenever its
// entry at time 0.0 changes. This page therefore compares and writes only
// the fields it edits, so that a store never puts back the flow and
// composition it loaded; in the comprehensive modes it never writes the run
// time either.
//
// When a second-dimension pump is in use the page carries that pump's
// initial-conditions panel below its own fields; the page runs the panel's
// checks, field exchange and exchange with the method from its own.
#pragma once

#include "platform/afx/controls/Controls.h"
#include "platform/hostlibs/propertyview/CGenericPropertyPage.h"
#include "platform/methodlib/CPumpInitCondsM48.h"

#include <cstdint>

class CLumoraM48Method;
class CPanelPage;

class CLumoraM41PumpViewInitConds : public CGenericPropertyPage {
    LUMORA_DECLARE_DYNAMIC(CLumoraM41PumpViewInitConds)
public:
    static constexpr const char* s_pszCaption = "Mobile Phase";

    static constexpr float s_fFlowRampMin = 0.01f;
    static constexpr float s_fFlowRampMax = 30.0f;
    static constexpr float s_fRunTimeMin = 0.0f;
    static constexpr float s_fRunTimeMax = 999.99f;
    static constexpr std::int32_t s_nPressureMin = 0;
    static constexpr std::int32_t s_nPressureMax = 5000;
    // The one-shot re-check of the degasser type, started when the type was
    // not configured yet as the page opened.
    static constexpr unsigned s_nDegasserTimerId = 1;
    static constexpr std::uint32_t s_nDegasserTimerPeriod = 5000;
    // Where the second-dimension panel goes, in the page's coordinates.
    static constexpr int s_nPanelLeft = 0;
    static constexpr int s_nPanelTop = 140;

    // The template LUMORAM48PUMPVIEWINITCONDSMD, caption "Mobile Phase".
    explicit CLumoraM41PumpViewInitConds(int editorMode = 0);

    // The pump view calls it whenever it sets up its pages (panel may be
    // null). While this page has a window, a panel without one is made a
    // child of this page, loaded from the method and put below the page's
    // own fields; if that fails nothing else happens. The panel made here
    // is shown unless the mode is 0; then the mode fields are applied.
    void ConfigurePage(CPanelPage* panel, int editorMode);
    // Remembers the editor mode (any value but 0 to 3 counts as 0), enables
    // or disables the run time, shows or hides the solvent delay and the
    // sampling steps, then shows the working copy in the controls.
    void UpdateFirstDimensionalFields(int editorMode);
    int GetEditorMode() const { return m_nEditorMode; }
    // The panel this page made a child of itself, while that window lives;
    // null otherwise.
    CPanelPage* GetSecDimPanel() const;

    // Load (false) copies the method's initial conditions, works out the
    // computed values of a comprehensive method and selects the list items;
    // store (true) writes the fields this page edits when they differ from
    // the method's and sets the modified flag. Both then run the panel's
    // exchange with the method.
    bool DoDocDataExchange(bool store) override;

    // Stroke volume (µL) and list position, both ways: 25, 50, 100 and 130
    // are positions 0 to 3; any other volume shows position 0 and any other
    // position gives 25.
    static int StrokeToSelection(float volume);
    static float SelectionToStroke(int selection);

    // The working copy.
    const CPumpInitCondsM48& GetInitConds() const { return m_InitConds; }
    // What the last load worked out for a comprehensive method: run time and
    // solvent delay in minutes and the number of sampling steps (0 for a
    // step method); -1 when the method is not comprehensive or cannot be
    // expanded, and the fields then stay empty.
    float GetComputedRunTime() const { return m_fComputedRunTime; }
    float GetSolventDelay() const { return m_fSolventDelay; }
    int GetSamplingSteps() const { return m_nSamplingSteps; }

protected:
    bool OnInitDialog() override;
    void DoDataExchange(afx::CDataExchange* pDX) override;
    void DeclareMessageMap(afx::MessageMap& map) override;

    // Fills the degasser list for a configured type: 1 "Off", "Normal",
    // "Continuous"; 2 "Off", "On"; both enabled. 0 leaves it empty and
    // disabled; any other type is written back as 0 and disables it.
    void FillDegasserList(std::int32_t degasserType);
    // Selects the items of the working copy: the degasser mode's item when
    // the degasser list is enabled, and the stroke volume's item.
    void UpdateCBIndex();

    void OnSelchangeDegasserMode();
    void OnSelchangeStrokeLength();
    void OnTimer(unsigned timerId);

private:
    bool IsComprehensiveMode() const { return m_nEditorMode >= 2; }
    void ShowControl(int controlId, bool show);
    // The fields of the section that other parts of the editor own go from
    // the stored section into the working copy before it is compared.
    void AdoptOtherFields(CPumpInitCondsM48& working, const CPumpInitCondsM48& stored) const;
    // Runs the panel's exchange with the method, when the panel has its
    // window.
    bool ExchangePanel(bool store);
    void ComputeValues(const CLumoraM48Method& method);

    CPumpInitCondsM48 m_InitConds;
    int m_nEditorMode = 0;
    CPanelPage* m_pSecDimPanel = nullptr;
    // The panel's window as made here: the panel is used only while it
    // lives, since the panel belongs to another view.
    win::HWND m_hSecDimPanel;
    float m_fComputedRunTime = -1.0f;
    float m_fSolventDelay = -1.0f;
    int m_nSamplingSteps = -1;
    afx::CComboBox m_cbDegasser;
    afx::CComboBox m_cbStroke;
};
