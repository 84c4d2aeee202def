/*
 * Holds the second-dimension pump's state for both second pages and shows it through m_Bindings. A
 * block or a reset fills the members and then calls Refresh, which starts the field exchange only
 * if the page has its window; without one the values just wait in the members. Clicks on Ready and
 * OK read the same members, so they go by what the last block or reset left there.
 */
#include "plugin/status/CSecDimStatusPageBase.h"

#include "plugin/status/StatusPageControls.h"
#include "plugin/status/StatusResource.h"

LUMORA_IMPLEMENT_DYNAMIC(CSecDimStatusPageBase, CGenericPropertyPage)

CSecDimStatusPageBase::CSecDimStatusPageBase(const char* templateName, const char* caption,
                                             Kind kind)
    : CGenericPropertyPage(templateName, caption), m_Kind(kind) {
    using Colouring = CStatusBindings::Colouring;
    if (kind == Kind::Comprehensive) {
        m_Bindings.AddLamp(IDC_SECDIM_RUNNING, m_nRunning, kRunningLamp, Colouring::Fixed);
    }
    m_Bindings.AddLamp(IDC_SECDIM_PUMPON, m_nPumpOn, kPumpOnLamp,
                       kind == Kind::PumpOnly ? Colouring::ByState : Colouring::Fixed);
    m_Bindings.AddLamp(IDC_SECDIM_READY, m_nReadyState, kReadyLamp, Colouring::ByState);
    m_Bindings.AddLamp(IDC_SECDIM_OK, m_nErrorState, kOkLamp, Colouring::ByState);
    m_Bindings.AddLabel(IDC_SECDIM_FLOW, m_fFlow, 5, 3);
    m_Bindings.AddLabel(IDC_SECDIM_PRESSURE, m_fPressure, 4, 1);
    m_Bindings.AddLabel(IDC_SECDIM_PERCENT_E, m_fPercentE, 3, 1);
    m_Bindings.AddLabel(IDC_SECDIM_PERCENT_F, m_fPercentF, 3, 1);
}

void CSecDimStatusPageBase::UpdateFromMulDimStatus(const CMulDimStatusBlock& block) {
    m_nErrorState = block.GetErrorState();
    m_nReadyState = block.GetReadyState();
    m_nRunning = block.GetSecDimRunning();
    m_nPumpOn = block.GetSecDimPumpOn();
    m_strErrorInfo = block.GetErrorInfo();
    m_strNotReadyInfo = block.GetNotReadyInfo();
    m_fFlow = block.GetSecDimFlow();
    m_fPressure = block.GetSecDimPressure();
    // Relies on m_nPumpOn having been taken from this same block above: a block with percent E at
    // 30 and the pump off shows 0.
    m_fPercentE = m_nPumpOn != 0 ? block.GetPercentE() : 0.0f;
    m_fPercentF = m_nPumpOn != 0 ? block.GetPercentF() : 0.0f;
    // Comes last because the exchange shows the members as they stand at that moment.
    Refresh();
}

void CSecDimStatusPageBase::ResetComms() {
    m_nErrorState = 1;
    m_nReadyState = kLampStateAlert;
    // On the pump-only page the running state keeps its last value, as no lamp there shows it.
    if (m_Kind == Kind::Comprehensive) {
        m_nRunning = 0;
    }
    m_nPumpOn = 0;
    m_strNotReadyInfo = s_pszInitializing;
    m_fFlow = 0.0f;
    m_fPressure = 0.0f;
    m_fPercentE = 0.0f;
    m_fPercentF = 0.0f;
    Refresh();
}

void CSecDimStatusPageBase::Refresh() {
    if (HasWindow()) {
        UpdateData(false);
    }
}

bool CSecDimStatusPageBase::OnInitDialog() {
    m_Bindings.SetAppearance(*this);
    const bool result = CGenericPropertyPage::OnInitDialog();
    // Starts with one flow caption shown and the other hidden; each later exchange calls
    // ShowMillilitreFlowCaption for the pair again.
    ShowPageControl(*this, IDC_SECDIM_FLOW_CAPTION, true);
    ShowPageControl(*this, IDC_SECDIM_FLOW_UL_CAPTION, false);
    return result;
}

void CSecDimStatusPageBase::DoDataExchange(afx::CDataExchange* pDX) {
    CGenericPropertyPage::DoDataExchange(pDX);
    ShowMillilitreFlowCaption(*this, IDC_SECDIM_FLOW_CAPTION, IDC_SECDIM_FLOW_UL_CAPTION);
    m_Bindings.Exchange(pDX);
    CGenericPropertyPage::DoDocDataExchange(pDX->m_bSaveAndValidate);
}

void CSecDimStatusPageBase::DeclareMessageMap(afx::MessageMap& map) {
    CGenericPropertyPage::DeclareMessageMap(map);
    map.OnCommand(IDC_SECDIM_READY,
                  [this] { ShowNotReadyInformation(m_nReadyState, m_strNotReadyInfo); });
    map.OnCommand(IDC_SECDIM_OK, [this] { ShowErrorInformation(m_nErrorState, m_strErrorInfo); });
}
