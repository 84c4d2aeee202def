// CLCStatusDialog: the first page of the status view, the module's own
// status as the inlet kernel reports it: the Running, Pump On, Injector
// Cycle, Ready and OK lamps, the run time, flow, pressure, column and
// sample temperatures, the solvent composition and the detector's mode and
// scan.
//
// The page keeps the values it shows; each update takes new values and
// refreshes the controls (its field exchange towards the controls). Every
// refresh also asks the configuration afresh whether the autosampler is
// temperature controlled and which oven is fitted, and shows or hides the
// temperature values accordingly: a hidden value is moved out of view and
// a grey "0.0" stands in its place.
//
// A click on the Ready or OK lamp while it shows "not ready" or "error"
// (state 2) tells the person why.
#pragma once

#include "plugin/status/CFirstDimStatusPage.h"
#include "plugin/status/CStatusBindings.h"

#include "platform/hostlibs/status/CInletSystemStatus.h"

#include <cstdint>
#include <string>

class CLCStatusDialog : public CFirstDimStatusPage {
    LUMORA_DECLARE_DYNAMIC(CLCStatusDialog)
public:
    static constexpr const char* s_pszNotInstalled = "Not Installed";
    static constexpr const char* s_pszRunTimeCaption = "Run Time (mins)";
    static constexpr const char* s_pszColumnCaption1 = "Column Left  (°C) :";
    static constexpr const char* s_pszColumnCaption2 = "Column Right  (°C) :";

    CLCStatusDialog();

    // Takes every value of the record and refreshes.
    void UpdateFromSystemStatus(const CInletSystemStatus& status);
    // Takes every value but flow, pressure and composition, and refreshes.
    void UpdateFromSystemStatusExceptPump(const CInletSystemStatus& status);
    // Takes the pump's values and refreshes.
    void SetPumpValues(float flow, float pressure, float percentA, float percentB, float percentC,
                       float percentD);
    // The field exchange towards the controls, when the page has its window.
    void Refresh();

    // Shows the sample temperature when the autosampler is temperature
    // controlled, else the "0.0" placeholder with the caption disabled;
    // nothing without the sample temperature's picture.
    void UpdateSampleTemperatureDisplay();
    // Keeps the two column captions (shown at the next refresh), enables
    // each caption and shows or hides each column temperature; nothing
    // when a caption or a picture beside it is missing.
    void SetColumnTemperatureLabels(const std::string& caption1, const std::string& caption2,
                                    bool enable1, bool enable2, bool show1, bool show2);

    // What the page shows.
    std::int32_t GetErrorState() const { return m_nErrorState; }
    std::int32_t GetReadyState() const { return m_nReadyState; }
    std::int32_t GetRunning() const { return m_nRunning; }
    std::int32_t GetPumpOn() const { return m_nPumpOn; }
    std::int32_t GetInjectorCycle() const { return m_nInjectorCycle; }
    float GetFlow() const { return m_fFlow; }
    float GetPressure() const { return m_fPressure; }
    float GetPercentA() const { return m_fPercentA; }
    float GetPercentB() const { return m_fPercentB; }
    float GetPercentC() const { return m_fPercentC; }
    float GetPercentD() const { return m_fPercentD; }
    const std::string& GetDetectorMode() const { return m_strDetectorMode; }
    const std::string& GetNotReadyInfo() const { return m_strNotReadyInfo; }
    const std::string& GetErrorInfo() const { return m_strErrorInfo; }
    const std::string& GetColumnCaption1() const { return m_strColumnCaption1; }
    const std::string& GetColumnCaption2() const { return m_strColumnCaption2; }

protected:
    bool OnInitDialog() override;
    void DoDataExchange(afx::CDataExchange* pDX) override;
    void DeclareMessageMap(afx::MessageMap& map) override;

private:
    void TakeAllButPump(const CInletSystemStatus& status);
    void UpdateColumnCaptionsByOvenMake();
    void OnClickReady();
    void OnClickOk();

    // Lamp states.
    std::int32_t m_nErrorState = 0;
    std::int32_t m_nReadyState = 0;
    std::int32_t m_nRunning = 0;
    std::int32_t m_nPumpOn = 0;
    std::int32_t m_nInjectorCycle = 0;
    // Values.
    float m_fRunTime = 0.0f;
    float m_fFlow = 0.0f;
    float m_fPressure = 0.0f;
    float m_fColumnTemperature1 = 0.0f;
    float m_fColumnTemperature2 = 0.0f;
    float m_fSampleTemperature = 0.0f;
    float m_fPercentA = 0.0f;
    float m_fPercentB = 0.0f;
    float m_fPercentC = 0.0f;
    float m_fPercentD = 0.0f;
    std::int32_t m_nScan = 0;
    // Texts.
    std::string m_strDetectorMode = s_pszNotInstalled;
    std::string m_strNotReadyInfo;
    std::string m_strErrorInfo;
    std::string m_strRunTimeCaption = s_pszRunTimeCaption;
    std::string m_strColumnCaption1 = s_pszColumnCaption1;
    std::string m_strColumnCaption2 = s_pszColumnCaption2;
    // The lamps, labels and captions that show the above.
    CStatusBindings m_Bindings;
};
