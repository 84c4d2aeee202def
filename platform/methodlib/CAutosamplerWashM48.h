// CAutosamplerWashM48: needle and inject port washing and the purge of the
// syringe.
#pragma once

#include "platform/archive/VaultObject.h"

#include <cstdint>
#include <span>
#include <string>

class CGenericPrint;
template <class Record> struct CRecordField;

class CAutosamplerWashM48 : public VaultObject {
public:
    // Frequency 1 ("Inject"), needle exterior 15 s, inject port 6 s, 1 cycle,
    // purge volume 600.0 µL, sequence 1 ("Wash - Purge").
    CAutosamplerWashM48() = default;

    const char* GetClassName() const override { return "CAutosamplerWashM48"; }
    bool Serialize(CArchiveS& ar) override;
    void Store(CArchiveS& ar) const;
    // Prints the heading "Wash Parameters" and every field.
    void Print(CGenericPrint& print) const;

    // 0 "None", 1 "Inject", 2 "Well".
    std::int32_t GetWashFrequency() const { return m_nWashFrequency; }
    void SetWashFrequency(std::int32_t value) { m_nWashFrequency = value; }
    std::int32_t GetNeedleExteriorWashTime() const { return m_nNeedleExteriorWashTime; }
    void SetNeedleExteriorWashTime(std::int32_t value) { m_nNeedleExteriorWashTime = value; }
    std::int32_t GetInjectPortWashTime() const { return m_nInjectPortWashTime; }
    void SetInjectPortWashTime(std::int32_t value) { m_nInjectPortWashTime = value; }
    std::int32_t GetWashCycles() const { return m_nWashCycles; }
    void SetWashCycles(std::int32_t value) { m_nWashCycles = value; }
    float GetPurgeReplacementVolume() const { return m_fPurgeReplacementVolume; }
    void SetPurgeReplacementVolume(float value) { m_fPurgeReplacementVolume = value; }
    // 1 "Wash - Purge", 2 "Purge - Wash - Purge".
    std::int32_t GetWashSequence() const { return m_nWashSequence; }
    void SetWashSequence(std::int32_t value) { m_nWashSequence = value; }

    bool operator==(const CAutosamplerWashM48& other) const;
    bool operator!=(const CAutosamplerWashM48& other) const { return !(*this == other); }

private:
    // The fields in stored order (FieldTable.h).
    static std::span<const CRecordField<CAutosamplerWashM48>> Fields();

    std::int32_t m_nWashFrequency = 1;
    std::int32_t m_nNeedleExteriorWashTime = 15;
    std::int32_t m_nInjectPortWashTime = 6;
    std::int32_t m_nWashCycles = 1;
    float m_fPurgeReplacementVolume = 600.0f;
    std::int32_t m_nWashSequence = 1;
};
