// CSecDimStatusPageBase: what the status view's two second pages share
// (CSecDimStatusPage for comprehensive runs, CSecDimStatusPageSD for the
// second-dimension pump alone): the second-dimension pump's Pump On, Ready
// and OK lamps, its flow, pressure and percent E and F, the information
// texts behind the Ready and OK lamps, and what a click on those lamps
// tells. The view reaches either page through this class.
#pragma once

#include "platform/hostlibs/status/CMulDimStatusBlock.h"
#include "plugin/status/CStatusBindings.h"

#include "platform/hostlibs/propertyview/CGenericPropertyPage.h"

#include <cstdint>
#include <string>

class CSecDimStatusPageBase : public CGenericPropertyPage {
    LUMORA_DECLARE_DYNAMIC(CSecDimStatusPageBase)
public:
    static constexpr const char* s_pszInitializing = "Initializing";

    // Takes the page's values from the block (percent E and F only while
    // the pump is on, else 0) and refreshes.
    virtual void UpdateFromMulDimStatus(const CMulDimStatusBlock& block);
    // The state of a link to the instrument being set up again: no error,
    // not ready ("Initializing"), the pump off (and on the comprehensive
    // page nothing running), no values; refreshes.
    virtual void ResetComms();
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
    // What the two pages do differently with what they share. The
    // comprehensive page shows the Running lamp, and a reset clears it;
    // its Pump On lamp keeps its dialog's colour. The pump-only page has no
    // Running lamp; its Pump On lamp takes the colour of its state.
    enum class Kind { Comprehensive, PumpOnly };

    // The page of that template and tab caption, all states and values 0.
    CSecDimStatusPageBase(const char* templateName, const char* caption, Kind kind);

    // The lamps, labels and captions the page shows; a derived page adds
    // its own.
    CStatusBindings& Bindings() { return m_Bindings; }

    bool OnInitDialog() override;
    // Binds and shows the lamps and labels; a derived page first prepares
    // what only it shows.
    void DoDataExchange(afx::CDataExchange* pDX) override;
    void DeclareMessageMap(afx::MessageMap& map) override;

private:
    const Kind m_Kind;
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
    CStatusBindings m_Bindings;
};
