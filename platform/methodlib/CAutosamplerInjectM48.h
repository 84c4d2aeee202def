// CAutosamplerInjectM48: how the autosampler injects: mode, loop filling,
// volume, aspirated air, loop off-line time and the vial to inject from.
#pragma once

#include "platform/archive/VaultObject.h"
#include "platform/methodlib/InjectionMode.h"

#include <cstdint>
#include <span>
#include <string>

class CGenericPrint;
template <class Record> struct CRecordField;

class CAutosamplerInjectM48 : public VaultObject {
public:
    // Sequential, partial loop, overfill 4.0, 10.0 µL, air 3.0 and 3.0 µL,
    // loop off-line 0.0 min, vial "1:A,1".
    CAutosamplerInjectM48() = default;

    const char* GetClassName() const override { return "CAutosamplerInjectM48"; }
    bool Serialize(CArchiveS& ar) override;
    void Store(CArchiveS& ar) const;
    // Prints the heading "Injection Parameters" and every field.
    void Print(CGenericPrint& print) const;

    INJECTION_MODE GetInjectionMode() const { return m_eInjectionMode; }
    void SetInjectionMode(INJECTION_MODE value) { m_eInjectionMode = value; }
    // 0 full loop, 1 partial loop.
    std::int32_t GetFillMode() const { return m_nFillMode; }
    void SetFillMode(std::int32_t value) { m_nFillMode = value; }
    float GetOverfillFactor() const { return m_fOverfillFactor; }
    void SetOverfillFactor(float value) { m_fOverfillFactor = value; }
    float GetInjectionVolume() const { return m_fInjectionVolume; }
    void SetInjectionVolume(float value) { m_fInjectionVolume = value; }
    float GetPreSampleAir() const { return m_fPreSampleAir; }
    void SetPreSampleAir(float value) { m_fPreSampleAir = value; }
    float GetPostSampleAir() const { return m_fPostSampleAir; }
    void SetPostSampleAir(float value) { m_fPostSampleAir = value; }
    float GetLoopOfflineTime() const { return m_fLoopOfflineTime; }
    void SetLoopOfflineTime(float value) { m_fLoopOfflineTime = value; }
    const std::string& GetVialReference() const { return m_strVialReference; }
    void SetVialReference(const std::string& text) { m_strVialReference = text; }

    bool operator==(const CAutosamplerInjectM48& other) const;
    bool operator!=(const CAutosamplerInjectM48& other) const { return !(*this == other); }

private:
    // The fields in stored order (FieldTable.h).
    static std::span<const CRecordField<CAutosamplerInjectM48>> Fields();

    INJECTION_MODE m_eInjectionMode = INJECTION_SEQUENTIAL;
    std::int32_t m_nFillMode = 1;
    float m_fOverfillFactor = 4.0f;
    float m_fInjectionVolume = 10.0f;
    float m_fPreSampleAir = 3.0f;
    float m_fPostSampleAir = 3.0f;
    float m_fLoopOfflineTime = 0.0f;
    std::string m_strVialReference = "1:A,1";
};
