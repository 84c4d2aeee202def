// CPumpMethodType: the run type of a method, "Normal" or one of the
// instrument's maintenance routines, with the parameters of the routines.
// Each routine uses some of the fields; the time is in minutes for Wet Prime,
// Equilibrate and Condition Column and in seconds (inject port wash) for Wash
// Needle, the count is strokes (Refresh Syringe) or wash cycles (Wash Needle).
#pragma once

#include "platform/archive/VaultObject.h"
#include "platform/methodlib/MethodType.h"

#include <cstdint>
#include <span>
#include <string>

class CGenericPrint;
template <class Record> struct CRecordField;

class CPumpMethodType : public VaultObject {
public:
    // "Normal"; flow 1.0, time 1.0, B, C and D 0.0, replacement volume 600.0,
    // count 1, needle exterior wash 15.0, preparation mode 1 (standard).
    CPumpMethodType() = default;

    const char* GetClassName() const override { return "CPumpMethodType"; }
    bool Serialize(CArchiveS& ar) override;
    void Store(CArchiveS& ar) const;
    // Prints the heading "Method Type" and every field.
    void Print(CGenericPrint& print) const;

    MethodType GetType() const { return m_eType; }
    void SetType(MethodType value) { m_eType = value; }
    float GetFlow() const { return m_fFlow; }
    void SetFlow(float value) { m_fFlow = value; }
    float GetTime() const { return m_fTime; }
    void SetTime(float value) { m_fTime = value; }
    float GetB() const { return m_fB; }
    void SetB(float value) { m_fB = value; }
    float GetC() const { return m_fC; }
    void SetC(float value) { m_fC = value; }
    float GetD() const { return m_fD; }
    void SetD(float value) { m_fD = value; }
    // Replacement volume of degassed solvent, µL.
    float GetReplacementVolume() const { return m_fReplacementVolume; }
    void SetReplacementVolume(float value) { m_fReplacementVolume = value; }
    // Strokes (Refresh Syringe) or wash cycles (Wash Needle).
    std::int32_t GetCount() const { return m_nCount; }
    void SetCount(std::int32_t value) { m_nCount = value; }
    float GetNeedleExteriorTime() const { return m_fNeedleExteriorTime; }
    void SetNeedleExteriorTime(float value) { m_fNeedleExteriorTime = value; }
    // System preparation: 1 standard, 2 solvent change.
    std::int32_t GetPreparationMode() const { return m_nPreparationMode; }
    void SetPreparationMode(std::int32_t value) { m_nPreparationMode = value; }
    // The name of the type (MethodTypeToString).
    std::string GetTypeString() const { return MethodTypeToString(m_eType); }
    // Sets the type from its name; nonzero when the name is known.
    int SetTypeString(const std::string& name) { return StringToMethodType(name, m_eType); }

    bool operator==(const CPumpMethodType& other) const;
    bool operator!=(const CPumpMethodType& other) const { return !(*this == other); }

private:
    // The fields in stored order (FieldTable.h).
    static std::span<const CRecordField<CPumpMethodType>> Fields();

    MethodType m_eType = METHOD_NORMAL;
    float m_fFlow = 1.0f;
    float m_fTime = 1.0f;
    float m_fB = 0.0f;
    float m_fC = 0.0f;
    float m_fD = 0.0f;
    float m_fReplacementVolume = 600.0f;
    std::int32_t m_nCount = 1;
    float m_fNeedleExteriorTime = 15.0f;
    std::int32_t m_nPreparationMode = 1;
};
