#include "plugin/status/CSecDimStatusPageSD.h"

#include "plugin/status/LampColours.h"
#include "plugin/status/StatusPageControls.h"
#include "plugin/status/StatusResource.h"
#include "plugin/status/StatusValueText.h"

#include "platform/afx/DataExchange.h"

LUMORA_IMPLEMENT_DYNAMIC(CSecDimStatusPageSD, CGenericPropertyPage)

CSecDimStatusPageSD::CSecDimStatusPageSD()
    : CGenericPropertyPage(IDD_STATUS_SECDIM_SD, s_pszCaption) {}

void CSecDimStatusPageSD::UpdateFromMulDimStatus(const CMulDimStatusBlock& block) {
    m_nErrorState = block.GetErrorState();
    m_nReadyState = block.GetReadyState();
    m_nRunning = block.GetSecDimRunning();
    m_nPumpOn = block.GetSecDimPumpOn();
    m_strErrorInfo = block.GetErrorInfo();
    m_strNotReadyInfo = block.GetNotReadyInfo();
    m_fFlow = block.GetSecDimFlow();
    m_fPressure = block.GetSecDimPressure();
    m_fPercentE = m_nPumpOn != 0 ? block.GetPercentE() : 0.0f;
    m_fPercentF = m_nPumpOn != 0 ? block.GetPercentF() : 0.0f;
    Refresh();
}

void CSecDimStatusPageSD::ResetComms() {
    m_nErrorState = 1;
    m_nReadyState = kLampStateAlert;
    m_nPumpOn = 0;
    m_strNotReadyInfo = s_pszInitializing;
    m_fFlow = 0.0f;
    m_fPressure = 0.0f;
    m_fPercentE = 0.0f;
    m_fPercentF = 0.0f;
    Refresh();
}

void CSecDimStatusPageSD::Refresh() {
    if (HasWindow()) {
        UpdateData(false);
    }
}

bool CSecDimStatusPageSD::OnInitDialog() {
    SetLampAppearance(*this, IDC_SECDIM_PUMPON, kLampGreen, kPumpOnToolTip);
    SetLampAppearance(*this, IDC_SECDIM_READY, kLampRed, kReadyToolTip);
    SetLampAppearance(*this, IDC_SECDIM_OK, kLampRed, kOkToolTip);
    for (int id = IDC_SECDIM_FLOW; id <= IDC_SECDIM_PERCENT_F; ++id) {
        SetValueLabelAppearance(*this, id);
    }
    const bool result = CGenericPropertyPage::OnInitDialog();
    ShowPageControl(*this, IDC_SECDIM_FLOW_CAPTION, true);
    ShowPageControl(*this, IDC_SECDIM_FLOW_UL_CAPTION, false);
    return result;
}

void CSecDimStatusPageSD::DoDataExchange(afx::CDataExchange* pDX) {
    CGenericPropertyPage::DoDataExchange(pDX);
    const std::string flow = StatusFixedText(m_fFlow, 5, 3);
    ShowMillilitreFlowCaption(*this, IDC_SECDIM_FLOW_CAPTION, IDC_SECDIM_FLOW_UL_CAPTION);
    const std::string pressure = StatusFixedText(m_fPressure, 4, 1);
    const std::string percentE = StatusFixedText(m_fPercentE, 3, 1);
    const std::string percentF = StatusFixedText(m_fPercentF, 3, 1);

    afx::DDX_Control(pDX, IDC_SECDIM_PUMPON, m_PumpOn);
    afx::DDX_Control(pDX, IDC_SECDIM_READY, m_Ready);
    afx::DDX_Control(pDX, IDC_SECDIM_OK, m_Ok);
    afx::DDX_Control(pDX, IDC_SECDIM_FLOW, m_Flow);
    afx::DDX_Control(pDX, IDC_SECDIM_PRESSURE, m_Pressure);
    afx::DDX_Control(pDX, IDC_SECDIM_PERCENT_E, m_PercentE);
    afx::DDX_Control(pDX, IDC_SECDIM_PERCENT_F, m_PercentF);

    m_PumpOn.SetLitColour(LampColour(m_nPumpOn));
    m_PumpOn.SetState(LampState(m_nPumpOn));
    m_Ready.SetLitColour(LampColour(m_nReadyState));
    m_Ready.SetState(LampState(m_nReadyState));
    m_Ok.SetLitColour(LampColour(m_nErrorState));
    m_Ok.SetState(LampState(m_nErrorState));

    m_Flow.SetCaption(flow);
    m_Pressure.SetCaption(pressure);
    m_PercentE.SetCaption(percentE);
    m_PercentF.SetCaption(percentF);
    CGenericPropertyPage::DoDocDataExchange(pDX->m_bSaveAndValidate);
}

void CSecDimStatusPageSD::DeclareMessageMap(afx::MessageMap& map) {
    CGenericPropertyPage::DeclareMessageMap(map);
    map.OnCommand(IDC_SECDIM_READY,
                  [this] { ShowNotReadyInformation(m_nReadyState, m_strNotReadyInfo); });
    map.OnCommand(IDC_SECDIM_OK, [this] { ShowErrorInformation(m_nErrorState, m_strErrorInfo); });
}
