// CAutosamplerParamsM48: sample temperature and how the sample is drawn.
#pragma once

#include "platform/archive/VaultObject.h"

#include <cstdint>
#include <span>
#include <string>

class CGenericPrint;
template <class Record> struct CRecordField;

class CAutosamplerParamsM48 : public VaultObject {
public:
    // 20 °C +/- 20 °C, draw depth 0 mm, draw speed 2 ("Normal"), custom
    // speed 1.0 µL/s, no well-bottom seek, no plate-height check.
    CAutosamplerParamsM48() = default;

    const char* GetClassName() const override { return "CAutosamplerParamsM48"; }
    bool Serialize(CArchiveS& ar) override;
    void Store(CArchiveS& ar) const;
    // Prints the heading "Autosampler Parameters" and every field.
    void Print(CGenericPrint& print) const;

    std::int32_t GetSampleTempSetPoint() const { return m_nSampleTempSetPoint; }
    void SetSampleTempSetPoint(std::int32_t value) { m_nSampleTempSetPoint = value; }
    std::int32_t GetSampleTempLimit() const { return m_nSampleTempLimit; }
    void SetSampleTempLimit(std::int32_t value) { m_nSampleTempLimit = value; }
    std::int32_t GetDrawDepth() const { return m_nDrawDepth; }
    void SetDrawDepth(std::int32_t value) { m_nDrawDepth = value; }
    // 0 "Fast", 1 "Slow", 2 "Normal", 3 "Custom".
    std::int32_t GetDrawSpeed() const { return m_nDrawSpeed; }
    void SetDrawSpeed(std::int32_t value) { m_nDrawSpeed = value; }
    float GetCustomDrawSpeed() const { return m_fCustomDrawSpeed; }
    void SetCustomDrawSpeed(float value) { m_fCustomDrawSpeed = value; }
    // Flags, 0 or 1.
    std::int32_t GetSeekWellBottom() const { return m_nSeekWellBottom; }
    void SetSeekWellBottom(std::int32_t value) { m_nSeekWellBottom = value; }
    std::int32_t GetCheckPlateHeight() const { return m_nCheckPlateHeight; }
    void SetCheckPlateHeight(std::int32_t value) { m_nCheckPlateHeight = value; }

    bool operator==(const CAutosamplerParamsM48& other) const;
    bool operator!=(const CAutosamplerParamsM48& other) const { return !(*this == other); }

private:
    // The fields in stored order (FieldTable.h).
    static std::span<const CRecordField<CAutosamplerParamsM48>> Fields();

    std::int32_t m_nSampleTempSetPoint = 20;
    std::int32_t m_nSampleTempLimit = 20;
    std::int32_t m_nDrawDepth = 0;
    std::int32_t m_nDrawSpeed = 2;
    float m_fCustomDrawSpeed = 1.0f;
    std::int32_t m_nSeekWellBottom = 0;
    std::int32_t m_nCheckPlateHeight = 0;
};
