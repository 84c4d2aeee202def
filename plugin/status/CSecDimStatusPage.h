// CSecDimStatusPage: the status view's second page while a comprehensive
// two-dimensional run goes on (tab "Second Dimension"). It shows the
// second dimension from the multi-dimensional status block: the Running,
// Pump On, Ready and OK lamps, the first-dimension (or sampling) step, the
// second-dimension gradient, its run time, flow, pressure and percent E
// and F. The step, the gradient and the run time are hidden while there is
// none (below 1, or a negative run time).
#pragma once

#include "plugin/status/CSecDimStatusPageBase.h"

#include <cstdint>
#include <string>

class CSecDimStatusPage : public CSecDimStatusPageBase {
    LUMORA_DECLARE_DYNAMIC(CSecDimStatusPage)
public:
    static constexpr const char* s_pszCaption = "Second Dimension";
    static constexpr const char* s_pszFirstDimStepCaption = "First Dimension Step:";
    static constexpr const char* s_pszSamplingStepCaption = "Sampling Step:";

    CSecDimStatusPage();

    // Also the step, the gradient, the run time and the step kind.
    void UpdateFromMulDimStatus(const CMulDimStatusBlock& block) override;
    // Also no run time, gradient or step.
    void ResetComms() override;

    // What the page shows.
    std::int32_t GetStepNumber() const { return m_nStepNumber; }
    std::int32_t GetGradientId() const { return m_nGradientId; }
    float GetRunTime() const { return m_fRunTime; }
    const std::string& GetStepCaption() const { return m_strStepCaption; }

protected:
    void DoDataExchange(afx::CDataExchange* pDX) override;

private:
    std::int32_t m_nStepNumber = 0;
    std::int32_t m_nGradientId = 0;
    std::int32_t m_nStepKind = 0;
    float m_fRunTime = -1.0f;
    std::string m_strStepCaption = s_pszFirstDimStepCaption;
    // The step as shown: a sampling step counts from the first transfer.
    std::int32_t m_nStepShown = 0;
    // The run time's text keeps its last value while the run time is hidden.
    std::string m_strRunTime = "    0.0";
};
