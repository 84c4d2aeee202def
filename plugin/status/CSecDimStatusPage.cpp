/*
 * Shows the second dimension during a comprehensive run, adding step, gradient and run time to
 * what the base page shows. Updates and resets first store these values and then call the base,
 * whose refresh leads back into DoDataExchange; there the shown step, its caption and the run time
 * text are worked out before the base moves them to the controls.
 */
#include "plugin/status/CSecDimStatusPage.h"

#include "plugin/status/StatusPageControls.h"
#include "plugin/status/StatusResource.h"
#include "plugin/status/StatusValueText.h"

LUMORA_IMPLEMENT_DYNAMIC(CSecDimStatusPage, CSecDimStatusPageBase)

CSecDimStatusPage::CSecDimStatusPage()
    : CSecDimStatusPageBase(IDD_STATUS_SECDIM, s_pszCaption, Kind::Comprehensive) {
    CStatusBindings& bindings = Bindings();
    bindings.AddLabel(IDC_SECDIM_STEP, [this] { return StatusIntText(m_nStepShown); });
    bindings.AddLabel(IDC_SECDIM_GRADIENT_ID,
                      [this] { return "2D-" + StatusIntText(m_nGradientId); });
    bindings.AddLabel(IDC_SECDIM_RUNTIME, [this] { return m_strRunTime; });
    bindings.AddCaption(IDC_SECDIM_STEP_CAPTION, m_strStepCaption);
}

void CSecDimStatusPage::UpdateFromMulDimStatus(const CMulDimStatusBlock& block) {
    m_nStepNumber = block.GetStepNumber();
    m_nGradientId = block.GetGradientId();
    m_fRunTime = block.GetSecDimRunTime();
    m_nStepKind = block.GetStepKind();
    CSecDimStatusPageBase::UpdateFromMulDimStatus(block);
}

void CSecDimStatusPage::ResetComms() {
    // Negative means no run time and hides the field; 0 would be shown as a value.
    m_fRunTime = -1.0f;
    m_nGradientId = 0;
    m_nStepNumber = 0;
    CSecDimStatusPageBase::ResetComms();
}

void CSecDimStatusPage::DoDataExchange(afx::CDataExchange* pDX) {
    if (m_fRunTime >= 0.0f) {
        ShowPageControl(*this, IDC_SECDIM_RUNTIME, true);
        m_strRunTime = StatusFixedText(m_fRunTime, 5, 3);
    } else {
        ShowPageControl(*this, IDC_SECDIM_RUNTIME, false);
    }
    m_nStepShown = m_nStepNumber;
    // A step kind that is neither of these two keeps the caption last set.
    if (m_nStepKind == CMulDimStatusBlock::s_nFirstDimStep) {
        m_strStepCaption = s_pszFirstDimStepCaption;
    } else if (m_nStepKind == CMulDimStatusBlock::s_nSamplingStep) {
        // A sampling step is shown one lower: step 3 reads 2, and step 1 gives 0, which hides the
        // field.
        m_strStepCaption = s_pszSamplingStepCaption;
        m_nStepShown = m_nStepNumber > 0 ? m_nStepNumber - 1 : 0;
    }
    ShowPageControl(*this, IDC_SECDIM_STEP, m_nStepShown > 0);
    ShowPageControl(*this, IDC_SECDIM_GRADIENT_ID, m_nGradientId > 0);
    CSecDimStatusPageBase::DoDataExchange(pDX);
}
