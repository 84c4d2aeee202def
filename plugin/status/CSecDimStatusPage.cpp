#include "plugin/status/CSecDimStatusPage.h"

#include "plugin/status/LampColours.h"
#include "plugin/status/StatusPageControls.h"
#include "plugin/status/StatusResource.h"
#include "plugin/status/StatusValueText.h"

#include "platform/afx/DataExchange.h"

LUMORA_IMPLEMENT_DYNAMIC(CSecDimStatusPage, CGenericPropertyPage)

CSecDimStatusPage::CSecDimStatusPage() : CGenericPropertyPage(IDD_STATUS_SECDIM, s_pszCaption) {}

void CSecDimStatusPage::UpdateFromMulDimStatus(const CMulDimStatusBlock& block) {
    m_nStepNumber = block.GetStepNumber();
    m_nGradientId = block.GetGradientId();
    m_nErrorState = block.GetErrorState();
    m_nReadyState = block.GetReadyState();
    m_nRunning = block.GetSecDimRunning();
    m_nPumpOn = block.GetSecDimPumpOn();
    m_strErrorInfo = block.GetErrorInfo();
    m_strNotReadyInfo = block.GetNotReadyInfo();
    m_fRunTime = block.GetSecDimRunTime();
    m_fFlow = block.GetSecDimFlow();
    m_fPressure = block.GetSecDimPressure();
    m_nStepKind = block.GetStepKind();
    m_fPercentE = m_nPumpOn != 0 ? block.GetPercentE() : 0.0f;
    m_fPercentF = m_nPumpOn != 0 ? block.GetPercentF() : 0.0f;
    Refresh();
}

void CSecDimStatusPage::ResetComms() {
    m_nErrorState = 1;
    m_nReadyState = kLampStateAlert;
    m_nRunning = 0;
    m_nPumpOn = 0;
    m_strNotReadyInfo = s_pszInitializing;
    m_fFlow = 0.0f;
    m_fPressure = 0.0f;
    m_fPercentE = 0.0f;
    m_fPercentF = 0.0f;
    m_fRunTime = -1.0f;
    m_nGradientId = 0;
    m_nStepNumber = 0;
    Refresh();
}

void CSecDimStatusPage::Refresh() {
    if (HasWindow()) {
        UpdateData(false);
    }
}

bool CSecDimStatusPage::OnInitDialog() {
    SetLampAppearance(*this, IDC_SECDIM_RUNNING, kLampGreen, kRunningToolTip);
    SetLampAppearance(*this, IDC_SECDIM_PUMPON, kLampGreen, kPumpOnToolTip);
    SetLampAppearance(*this, IDC_SECDIM_READY, kLampRed, kReadyToolTip);
    SetLampAppearance(*this, IDC_SECDIM_OK, kLampRed, kOkToolTip);
    for (int id = IDC_SECDIM_STEP; id <= IDC_SECDIM_PERCENT_F; ++id) {
        SetValueLabelAppearance(*this, id);
    }
    const bool result = CGenericPropertyPage::OnInitDialog();
    ShowPageControl(*this, IDC_SECDIM_FLOW_CAPTION, true);
    ShowPageControl(*this, IDC_SECDIM_FLOW_UL_CAPTION, false);
    return result;
}

void CSecDimStatusPage::DoDataExchange(afx::CDataExchange* pDX) {
    CGenericPropertyPage::DoDataExchange(pDX);
    if (m_fRunTime >= 0.0f) {
        ShowPageControl(*this, IDC_SECDIM_RUNTIME, true);
        m_strRunTime = StatusFixedText(m_fRunTime, 5, 3);
    } else {
        ShowPageControl(*this, IDC_SECDIM_RUNTIME, false);
    }
    // A sampling step is shown counted from the first transfer.
    std::int32_t step = m_nStepNumber;
    if (m_nStepKind == CMulDimStatusBlock::s_nFirstDimStep) {
        m_strStepCaption = s_pszFirstDimStepCaption;
    } else if (m_nStepKind == CMulDimStatusBlock::s_nSamplingStep) {
        m_strStepCaption = s_pszSamplingStepCaption;
        step = m_nStepNumber > 0 ? m_nStepNumber - 1 : 0;
    }
    ShowPageControl(*this, IDC_SECDIM_STEP, step > 0);
    ShowPageControl(*this, IDC_SECDIM_GRADIENT_ID, m_nGradientId > 0);
    const std::string flow = StatusFixedText(m_fFlow, 5, 3);
    ShowMillilitreFlowCaption(*this, IDC_SECDIM_FLOW_CAPTION, IDC_SECDIM_FLOW_UL_CAPTION);
    const std::string pressure = StatusFixedText(m_fPressure, 4, 1);
    const std::string percentE = StatusFixedText(m_fPercentE, 3, 1);
    const std::string percentF = StatusFixedText(m_fPercentF, 3, 1);
    const std::string gradientId = "2D-" + StatusIntText(m_nGradientId);
    const std::string stepText = StatusIntText(step);

    afx::DDX_Control(pDX, IDC_SECDIM_RUNNING, m_Running);
    afx::DDX_Control(pDX, IDC_SECDIM_PUMPON, m_PumpOn);
    afx::DDX_Control(pDX, IDC_SECDIM_READY, m_Ready);
    afx::DDX_Control(pDX, IDC_SECDIM_OK, m_Ok);
    afx::DDX_Control(pDX, IDC_SECDIM_STEP, m_Step);
    afx::DDX_Control(pDX, IDC_SECDIM_GRADIENT_ID, m_GradientId);
    afx::DDX_Control(pDX, IDC_SECDIM_RUNTIME, m_RunTime);
    afx::DDX_Control(pDX, IDC_SECDIM_FLOW, m_Flow);
    afx::DDX_Control(pDX, IDC_SECDIM_PRESSURE, m_Pressure);
    afx::DDX_Control(pDX, IDC_SECDIM_PERCENT_E, m_PercentE);
    afx::DDX_Control(pDX, IDC_SECDIM_PERCENT_F, m_PercentF);

    m_Running.SetState(LampState(m_nRunning));
    m_PumpOn.SetState(LampState(m_nPumpOn));
    m_Ready.SetLitColour(LampColour(m_nReadyState));
    m_Ready.SetState(LampState(m_nReadyState));
    m_Ok.SetLitColour(LampColour(m_nErrorState));
    m_Ok.SetState(LampState(m_nErrorState));

    m_RunTime.SetCaption(m_strRunTime);
    m_Flow.SetCaption(flow);
    m_Pressure.SetCaption(pressure);
    m_PercentE.SetCaption(percentE);
    m_PercentF.SetCaption(percentF);
    m_GradientId.SetCaption(gradientId);
    m_Step.SetCaption(stepText);
    if (HasWindow()) {
        SetDlgItemText(IDC_SECDIM_STEP_CAPTION, m_strStepCaption);
    }
    CGenericPropertyPage::DoDocDataExchange(pDX->m_bSaveAndValidate);
}

void CSecDimStatusPage::DeclareMessageMap(afx::MessageMap& map) {
    CGenericPropertyPage::DeclareMessageMap(map);
    map.OnCommand(IDC_SECDIM_READY,
                  [this] { ShowNotReadyInformation(m_nReadyState, m_strNotReadyInfo); });
    map.OnCommand(IDC_SECDIM_OK, [this] { ShowErrorInformation(m_nErrorState, m_strErrorInfo); });
}
