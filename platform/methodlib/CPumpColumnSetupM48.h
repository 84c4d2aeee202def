// CPumpColumnSetupM48: the column position the method runs on, the
// equilibration time after a column change and the column temperature with
// its tolerance. Positions are column position codes (-3 "Off", -2 "Waste",
// -1 "No Change", 1 to 6 columns, 7 "Auto regeneration", 8 "Toggle").
#pragma once

#include "platform/archive/VaultObject.h"

#include <cstdint>
#include <span>
#include <string>

class CGenericPrint;
template <class Record> struct CRecordField;

class CPumpColumnSetupM48 : public VaultObject {
public:
    // Position 1, equilibration time 0.0, set temperature 20 °C, limit 20 °C.
    CPumpColumnSetupM48() = default;

    const char* GetClassName() const override { return "CPumpColumnSetupM48"; }
    bool Serialize(CArchiveS& ar) override;
    void Store(CArchiveS& ar) const;
    // Prints the heading "Column Set-up" and every field.
    void Print(CGenericPrint& print) const;

    std::int32_t GetPosition() const { return m_nPosition; }
    void SetPosition(std::int32_t value) { m_nPosition = value; }
    float GetEquilibrationTime() const { return m_fEquilibrationTime; }
    void SetEquilibrationTime(float value) { m_fEquilibrationTime = value; }
    std::int32_t GetSetTemperature() const { return m_nSetTemperature; }
    void SetSetTemperature(std::int32_t value) { m_nSetTemperature = value; }
    std::int32_t GetTemperatureLimit() const { return m_nTemperatureLimit; }
    void SetTemperatureLimit(std::int32_t value) { m_nTemperatureLimit = value; }

    bool operator==(const CPumpColumnSetupM48& other) const;
    bool operator!=(const CPumpColumnSetupM48& other) const { return !(*this == other); }

private:
    // The fields in stored order (FieldTable.h).
    static std::span<const CRecordField<CPumpColumnSetupM48>> Fields();

    std::int32_t m_nPosition = 1;
    float m_fEquilibrationTime = 0.0f;
    std::int32_t m_nSetTemperature = 20;
    std::int32_t m_nTemperatureLimit = 20;
};
