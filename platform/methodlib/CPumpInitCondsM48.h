// CPumpInitCondsM48: the pump's initial conditions: flow ramp, initial flow
// and composition, run time, pressure limits, solvent names, solvent lines in
// use, degasser mode and pump stroke volume.
#pragma once

#include "platform/archive/VaultObject.h"

#include <cstdint>
#include <span>
#include <string>

class CGenericPrint;
template <class Record> struct CRecordField;

class CPumpInitCondsM48 : public VaultObject {
public:
    // Flow ramp 1.0 min, initial flow 1.0 mL/min, run time 10.0 min, A 100 %,
    // B, C, D 0 %, pressures 5000 and 0 psi, solvents "Pump A" to "Pump D",
    // lines B to D not in use, degasser off, stroke volume 100 µL.
    CPumpInitCondsM48() = default;

    const char* GetClassName() const override { return "CPumpInitCondsM48"; }
    bool Serialize(CArchiveS& ar) override;
    void Store(CArchiveS& ar) const;
    // Prints the heading "Initial Conditions" and every field.
    void Print(CGenericPrint& print) const;

    // Minutes the pump takes to reach 10 mL/min.
    float GetFlowRamp() const { return m_fFlowRamp; }
    void SetFlowRamp(float value) { m_fFlowRamp = value; }
    float GetInitialFlow() const { return m_fInitialFlow; }
    void SetInitialFlow(float value) { m_fInitialFlow = value; }
    float GetRunTime() const { return m_fRunTime; }
    void SetRunTime(float value) { m_fRunTime = value; }
    float GetInitialD() const { return m_fInitialD; }
    void SetInitialD(float value) { m_fInitialD = value; }
    float GetInitialC() const { return m_fInitialC; }
    void SetInitialC(float value) { m_fInitialC = value; }
    float GetInitialB() const { return m_fInitialB; }
    void SetInitialB(float value) { m_fInitialB = value; }
    float GetInitialA() const { return m_fInitialA; }
    void SetInitialA(float value) { m_fInitialA = value; }
    std::int32_t GetHighPressureLimit() const { return m_nHighPressureLimit; }
    void SetHighPressureLimit(std::int32_t value) { m_nHighPressureLimit = value; }
    std::int32_t GetLowPressureLimit() const { return m_nLowPressureLimit; }
    void SetLowPressureLimit(std::int32_t value) { m_nLowPressureLimit = value; }
    const std::string& GetSolventNameA() const { return m_strSolventNameA; }
    void SetSolventNameA(const std::string& text) { m_strSolventNameA = text; }
    const std::string& GetSolventNameB() const { return m_strSolventNameB; }
    void SetSolventNameB(const std::string& text) { m_strSolventNameB = text; }
    const std::string& GetSolventNameC() const { return m_strSolventNameC; }
    void SetSolventNameC(const std::string& text) { m_strSolventNameC = text; }
    const std::string& GetSolventNameD() const { return m_strSolventNameD; }
    void SetSolventNameD(const std::string& text) { m_strSolventNameD = text; }
    // 1 when solvent line B is in use, else 0; likewise C and D.
    std::int32_t GetSolventBInUse() const { return m_nSolventBInUse; }
    void SetSolventBInUse(std::int32_t value) { m_nSolventBInUse = value; }
    std::int32_t GetSolventCInUse() const { return m_nSolventCInUse; }
    void SetSolventCInUse(std::int32_t value) { m_nSolventCInUse = value; }
    std::int32_t GetSolventDInUse() const { return m_nSolventDInUse; }
    void SetSolventDInUse(std::int32_t value) { m_nSolventDInUse = value; }
    // 0 "Off", 1 "Normal" (or "On"), 2 "Continuous".
    std::int32_t GetDegasserMode() const { return m_nDegasserMode; }
    void SetDegasserMode(std::int32_t value) { m_nDegasserMode = value; }
    // µL: 25, 50, 100 or 130.
    float GetStrokeVolume() const { return m_fStrokeVolume; }
    void SetStrokeVolume(float value) { m_fStrokeVolume = value; }

    bool operator==(const CPumpInitCondsM48& other) const;
    bool operator!=(const CPumpInitCondsM48& other) const { return !(*this == other); }

private:
    // The fields in stored order (FieldTable.h).
    static std::span<const CRecordField<CPumpInitCondsM48>> Fields();

    float m_fFlowRamp = 1.0f;
    float m_fInitialFlow = 1.0f;
    float m_fRunTime = 10.0f;
    float m_fInitialD = 0.0f;
    float m_fInitialC = 0.0f;
    float m_fInitialB = 0.0f;
    float m_fInitialA = 100.0f;
    std::int32_t m_nHighPressureLimit = 5000;
    std::int32_t m_nLowPressureLimit = 0;
    std::string m_strSolventNameA = "Pump A";
    std::string m_strSolventNameB = "Pump B";
    std::string m_strSolventNameC = "Pump C";
    std::string m_strSolventNameD = "Pump D";
    std::int32_t m_nSolventBInUse = 0;
    std::int32_t m_nSolventCInUse = 0;
    std::int32_t m_nSolventDInUse = 0;
    std::int32_t m_nDegasserMode = 0;
    float m_fStrokeVolume = 100.0f;
};
