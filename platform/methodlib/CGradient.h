// CGradient: one entry of a gradient timetable: from its time on, the pump
// runs the given flow and composition, reached along the given curve.
//
// The same record serves the first-dimension step table (time = step index)
// and second-dimension tables (E% in the A field, F% in the B field).
#pragma once

#include "platform/archive/VaultObject.h"

#include <cstdint>
#include <span>
#include <string>

template <class Record> struct CRecordField;

class CGradient : public VaultObject {
public:
    // Time 0.0, curve 1, flow 1.0 mL/min, A 100 %, B, C and D 0 %.
    CGradient() = default;

    const char* GetClassName() const override { return "CGradient"; }
    bool Serialize(CArchiveS& ar) override;
    void Store(CArchiveS& ar) const;
    // Reads the stored fields straight into this entry, without the copy
    // Serialize makes to leave a record unchanged by a failed load: for a
    // fresh entry that a table reads and drops when the archive failed.
    void LoadStoredFields(CArchiveS& ar);

    float GetTime() const { return m_fTime; }
    void SetTime(float time) { m_fTime = time; }
    std::int32_t GetCurve() const { return m_nCurve; }
    void SetCurve(std::int32_t curve) { m_nCurve = curve; }
    float GetFlow() const { return m_fFlow; }
    void SetFlow(float flow) { m_fFlow = flow; }
    float GetD() const { return m_fD; }
    void SetD(float percent) { m_fD = percent; }
    float GetC() const { return m_fC; }
    void SetC(float percent) { m_fC = percent; }
    float GetB() const { return m_fB; }
    void SetB(float percent) { m_fB = percent; }
    float GetA() const { return m_fA; }
    void SetA(float percent) { m_fA = percent; }

    // Display texts: time with two decimals ("Initial" for -1.0),
    // percentages with one, flow with three, the curve as an integer.
    std::string GetTimeString() const;
    std::string GetAString() const;
    std::string GetBString() const;
    std::string GetCString() const;
    std::string GetDString() const;
    std::string GetFlowString() const;
    std::string GetCurveString() const;

    bool operator==(const CGradient& other) const;
    bool operator!=(const CGradient& other) const { return !(*this == other); }

private:
    // The fields in stored order (FieldTable.h).
    static std::span<const CRecordField<CGradient>> Fields();

    float m_fTime = 0.0f;
    std::int32_t m_nCurve = 1;
    float m_fFlow = 1.0f;
    float m_fD = 0.0f;
    float m_fC = 0.0f;
    float m_fB = 0.0f;
    float m_fA = 100.0f;
};
