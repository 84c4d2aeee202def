// CSecDimStatusPageSD: the status view's second page while the
// second-dimension pump runs beside the first dimension (tab "P84"). It
// shows that pump from the multi-dimensional status block: the Pump On,
// Ready and OK lamps (each lit in the colour of its state), the flow, the
// pressure and percent E and F.
#pragma once

#include "plugin/status/CIndicator.h"
#include "plugin/status/MultiDimStatusBlock.h"

#include "platform/hostlibs/propertyview/CGenericPropertyPage.h"

#include <cstdint>
#include <string>

class CSecDimStatusPageSD : public CGenericPropertyPage {
    LUMORA_DECLARE_DYNAMIC(CSecDimStatusPageSD)
public:
    static constexpr const char* s_pszCaption = "P84";
    static constexpr const char* s_pszInitializing = "Initializing";

    CSecDimStatusPageSD();

    // Takes the page's values from the block (percent E and F only while
    // the pump is on, else 0) and refreshes.
    void UpdateFromMulDimStatus(const CMulDimStatusBlock& block);
    // No error, not ready ("Initializing"), the pump off, no values;
    // refreshes.
    void ResetComms();
    // The field exchange towards the controls, when the page has its window.
    void Refresh();

    // What the page shows.
    std::int32_t GetErrorState() const { return m_nErrorState; }
    std::int32_t GetReadyState() const { return m_nReadyState; }
    std::int32_t GetRunning() const { return m_nRunning; }
    std::int32_t GetPumpOn() const { return m_nPumpOn; }
    float GetFlow() const { return m_fFlow; }
    float GetPressure() const { return m_fPressure; }
    float GetPercentE() const { return m_fPercentE; }
    float GetPercentF() const { return m_fPercentF; }
    const std::string& GetNotReadyInfo() const { return m_strNotReadyInfo; }
    const std::string& GetErrorInfo() const { return m_strErrorInfo; }

protected:
    bool OnInitDialog() override;
    void DoDataExchange(afx::CDataExchange* pDX) override;
    void DeclareMessageMap(afx::MessageMap& map) override;

private:
    std::int32_t m_nErrorState = 0;
    std::int32_t m_nReadyState = 0;
    std::int32_t m_nRunning = 0;
    std::int32_t m_nPumpOn = 0;
    float m_fFlow = 0.0f;
    float m_fPressure = 0.0f;
    float m_fPercentE = 0.0f;
    float m_fPercentF = 0.0f;
    std::string m_strNotReadyInfo;
    std::string m_strErrorInfo;

    CIndicator m_PumpOn;
    CIndicator m_Ready;
    CIndicator m_Ok;
    CStaticTextEx m_Flow;
    CStaticTextEx m_Pressure;
    CStaticTextEx m_PercentE;
    CStaticTextEx m_PercentF;
};
