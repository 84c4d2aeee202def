// CSecDimStatusPage: the status view's second page while a comprehensive
// two-dimensional run goes on (tab "Second Dimension"). It shows the
// second dimension from the multi-dimensional status block: the Running,
// Pump On, Ready and OK lamps, the first-dimension (or sampling) step, the
// second-dimension gradient, its run time, flow, pressure and percent E
// and F. The step, the gradient and the run time are hidden while there is
// none (below 1, or a negative run time).
#pragma once

#include "plugin/status/CIndicator.h"
#include "plugin/status/MultiDimStatusBlock.h"

#include "platform/hostlibs/propertyview/CGenericPropertyPage.h"

#include <cstdint>
#include <string>

class CSecDimStatusPage : public CGenericPropertyPage {
    LUMORA_DECLARE_DYNAMIC(CSecDimStatusPage)
public:
    static constexpr const char* s_pszCaption = "Second Dimension";
    static constexpr const char* s_pszFirstDimStepCaption = "First Dimension Step:";
    static constexpr const char* s_pszSamplingStepCaption = "Sampling Step:";
    static constexpr const char* s_pszInitializing = "Initializing";

    CSecDimStatusPage();

    // Takes the page's values from the block (percent E and F only while
    // the pump is on, else 0) and refreshes.
    void UpdateFromMulDimStatus(const CMulDimStatusBlock& block);
    // The state of a link to the instrument being set up again: no error,
    // not ready ("Initializing"), nothing running, no values; refreshes.
    void ResetComms();
    // The field exchange towards the controls, when the page has its window.
    void Refresh();

    // What the page shows.
    std::int32_t GetErrorState() const { return m_nErrorState; }
    std::int32_t GetReadyState() const { return m_nReadyState; }
    std::int32_t GetRunning() const { return m_nRunning; }
    std::int32_t GetPumpOn() const { return m_nPumpOn; }
    std::int32_t GetStepNumber() const { return m_nStepNumber; }
    std::int32_t GetGradientId() const { return m_nGradientId; }
    float GetRunTime() const { return m_fRunTime; }
    float GetPercentE() const { return m_fPercentE; }
    float GetPercentF() const { return m_fPercentF; }
    const std::string& GetNotReadyInfo() const { return m_strNotReadyInfo; }
    const std::string& GetErrorInfo() const { return m_strErrorInfo; }
    const std::string& GetStepCaption() const { return m_strStepCaption; }

protected:
    bool OnInitDialog() override;
    void DoDataExchange(afx::CDataExchange* pDX) override;
    void DeclareMessageMap(afx::MessageMap& map) override;

private:
    std::int32_t m_nErrorState = 0;
    std::int32_t m_nReadyState = 0;
    std::int32_t m_nRunning = 0;
    std::int32_t m_nPumpOn = 0;
    std::int32_t m_nStepNumber = 0;
    std::int32_t m_nGradientId = 0;
    std::int32_t m_nStepKind = 0;
    float m_fRunTime = -1.0f;
    float m_fFlow = 0.0f;
    float m_fPressure = 0.0f;
    float m_fPercentE = 0.0f;
    float m_fPercentF = 0.0f;
    std::string m_strNotReadyInfo;
    std::string m_strErrorInfo;
    std::string m_strStepCaption = s_pszFirstDimStepCaption;
    // The run time's text keeps its last value while the run time is hidden.
    std::string m_strRunTime = "    0.0";

    CIndicator m_Running;
    CIndicator m_PumpOn;
    CIndicator m_Ready;
    CIndicator m_Ok;
    CStaticTextEx m_Step;
    CStaticTextEx m_GradientId;
    CStaticTextEx m_RunTime;
    CStaticTextEx m_Flow;
    CStaticTextEx m_Pressure;
    CStaticTextEx m_PercentE;
    CStaticTextEx m_PercentF;
};
