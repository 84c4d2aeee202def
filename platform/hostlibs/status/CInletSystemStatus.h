// CInletSystemStatus: the system status that the inlet kernel sends to the
// status views (WM_INLETKERNEL_SYSTEMSTATUS): lamp states, the current run
// values and three information texts. A plain value record; a default one
// is all zero with empty texts.
//
// Lamp states (ready, error) index the status lamps' colour table: 0 grey,
// 1 green, 2 red (not ready, error), 3 and above further colours. Flags are
// 0 or 1.
#pragma once

#include <cstdint>
#include <string>

class CInletSystemStatus {
public:
    // A method is running.
    std::int32_t GetRunning() const { return m_nRunning; }
    void SetRunning(std::int32_t value) { m_nRunning = value; }
    std::int32_t GetReadyState() const { return m_nReadyState; }
    void SetReadyState(std::int32_t value) { m_nReadyState = value; }
    std::int32_t GetErrorState() const { return m_nErrorState; }
    void SetErrorState(std::int32_t value) { m_nErrorState = value; }
    // Minutes since the run started.
    float GetRunTime() const { return m_fRunTime; }
    void SetRunTime(float value) { m_fRunTime = value; }
    // The injector is in its injection cycle.
    std::int32_t GetInjectorCycle() const { return m_nInjectorCycle; }
    void SetInjectorCycle(std::int32_t value) { m_nInjectorCycle = value; }
    // °C.
    float GetSampleTemperature() const { return m_fSampleTemperature; }
    void SetSampleTemperature(float value) { m_fSampleTemperature = value; }
    // mL/min.
    float GetFlow() const { return m_fFlow; }
    void SetFlow(float value) { m_fFlow = value; }
    // Solvent composition, %.
    float GetPercentA() const { return m_fPercentA; }
    void SetPercentA(float value) { m_fPercentA = value; }
    float GetPercentB() const { return m_fPercentB; }
    void SetPercentB(float value) { m_fPercentB = value; }
    float GetPercentC() const { return m_fPercentC; }
    void SetPercentC(float value) { m_fPercentC = value; }
    float GetPercentD() const { return m_fPercentD; }
    void SetPercentD(float value) { m_fPercentD = value; }
    // psi.
    float GetPressure() const { return m_fPressure; }
    void SetPressure(float value) { m_fPressure = value; }
    std::int32_t GetPumpOn() const { return m_nPumpOn; }
    void SetPumpOn(std::int32_t value) { m_nPumpOn = value; }
    // The detector's scan number.
    std::int32_t GetScan() const { return m_nScan; }
    void SetScan(std::int32_t value) { m_nScan = value; }
    // °C, the two column temperature sensors.
    float GetColumnTemperature1() const { return m_fColumnTemperature1; }
    void SetColumnTemperature1(float value) { m_fColumnTemperature1 = value; }
    float GetColumnTemperature2() const { return m_fColumnTemperature2; }
    void SetColumnTemperature2(float value) { m_fColumnTemperature2 = value; }
    // A sequence of runs is in progress (also between its runs).
    std::int32_t GetSequenceRunning() const { return m_nSequenceRunning; }
    void SetSequenceRunning(std::int32_t value) { m_nSequenceRunning = value; }
    // A direct command (a maintenance routine) is being carried out.
    std::int32_t GetCommandActive() const { return m_nCommandActive; }
    void SetCommandActive(std::int32_t value) { m_nCommandActive = value; }

    // The detector's mode; empty when there is none.
    const std::string& GetStatusInfo() const { return m_strStatusInfo; }
    void SetStatusInfo(const std::string& text) { m_strStatusInfo = text; }
    // Why the instrument is not ready; why it is in error.
    const std::string& GetNotReadyInfo() const { return m_strNotReadyInfo; }
    void SetNotReadyInfo(const std::string& text) { m_strNotReadyInfo = text; }
    const std::string& GetErrorInfo() const { return m_strErrorInfo; }
    void SetErrorInfo(const std::string& text) { m_strErrorInfo = text; }

    friend bool operator==(const CInletSystemStatus&, const CInletSystemStatus&) = default;

private:
    std::int32_t m_nRunning = 0;
    std::int32_t m_nReadyState = 0;
    std::int32_t m_nErrorState = 0;
    float m_fRunTime = 0.0f;
    std::int32_t m_nInjectorCycle = 0;
    float m_fSampleTemperature = 0.0f;
    float m_fFlow = 0.0f;
    float m_fPercentA = 0.0f;
    float m_fPercentB = 0.0f;
    float m_fPercentC = 0.0f;
    float m_fPercentD = 0.0f;
    float m_fPressure = 0.0f;
    std::int32_t m_nPumpOn = 0;
    std::int32_t m_nScan = 0;
    float m_fColumnTemperature1 = 0.0f;
    float m_fColumnTemperature2 = 0.0f;
    std::int32_t m_nSequenceRunning = 0;
    std::int32_t m_nCommandActive = 0;
    std::string m_strStatusInfo;
    std::string m_strNotReadyInfo;
    std::string m_strErrorInfo;
};
