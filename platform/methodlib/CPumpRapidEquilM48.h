// CPumpRapidEquilM48: the rapid system equilibration (path, flow and time)
// and the column's re-equilibration time and pre-column volume. The path is
// a column position code.
#pragma once

#include "platform/archive/VaultObject.h"

#include <cstdint>
#include <span>
#include <string>

class CGenericPrint;
template <class Record> struct CRecordField;

class CPumpRapidEquilM48 : public VaultObject {
public:
    // Zeros, path -3 ("Off").
    CPumpRapidEquilM48() = default;

    const char* GetClassName() const override { return "CPumpRapidEquilM48"; }
    bool Serialize(CArchiveS& ar) override;
    void Store(CArchiveS& ar) const;
    // Prints the heading "Rapid Equilibration" and every field.
    void Print(CGenericPrint& print) const;

    float GetReequilibrationTime() const { return m_fReequilibrationTime; }
    void SetReequilibrationTime(float value) { m_fReequilibrationTime = value; }
    float GetPreColumnVolume() const { return m_fPreColumnVolume; }
    void SetPreColumnVolume(float value) { m_fPreColumnVolume = value; }
    float GetFlow() const { return m_fFlow; }
    void SetFlow(float value) { m_fFlow = value; }
    float GetTime() const { return m_fTime; }
    void SetTime(float value) { m_fTime = value; }
    std::int32_t GetPath() const { return m_nPath; }
    void SetPath(std::int32_t value) { m_nPath = value; }

    bool operator==(const CPumpRapidEquilM48& other) const;
    bool operator!=(const CPumpRapidEquilM48& other) const { return !(*this == other); }

private:
    // The fields in stored order (FieldTable.h).
    static std::span<const CRecordField<CPumpRapidEquilM48>> Fields();

    float m_fReequilibrationTime = 0.0f;
    float m_fPreColumnVolume = 0.0f;
    float m_fFlow = 0.0f;
    float m_fTime = 0.0f;
    std::int32_t m_nPath = -3;
};
