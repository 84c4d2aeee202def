// CSecDimPumpInitCons: the initial conditions of the second-dimension pump:
// its pressure limits and the names of its solvents E and F.
#pragma once

#include "platform/archive/VaultObject.h"

#include <cstdint>
#include <span>
#include <string>

class CGenericPrint;
template <class Record> struct CRecordField;
class CLumoraMultDimMethod;

class CSecDimPumpInitCons : public VaultObject {
public:
    // Pressures 5000 and 0 psi, solvents "Pump E" and "Pump F".
    CSecDimPumpInitCons() = default;

    const char* GetClassName() const override { return "CSecDimPumpInitCons"; }
    bool Serialize(CArchiveS& ar) override;
    void Store(CArchiveS& ar) const;
    // Prints the heading "Second Dimension Initial Conditions" and every field.
    void Print(CGenericPrint& print) const;

    std::int32_t GetHighPressureLimit() const { return m_nHighPressureLimit; }
    void SetHighPressureLimit(std::int32_t value) { m_nHighPressureLimit = value; }
    std::int32_t GetLowPressureLimit() const { return m_nLowPressureLimit; }
    void SetLowPressureLimit(std::int32_t value) { m_nLowPressureLimit = value; }
    const std::string& GetSolventNameE() const { return m_strSolventNameE; }
    void SetSolventNameE(const std::string& text) { m_strSolventNameE = text; }
    const std::string& GetSolventNameF() const { return m_strSolventNameF; }
    void SetSolventNameF(const std::string& text) { m_strSolventNameF = text; }
    // A copy of the record that the multi-dimensional method holds.
    explicit CSecDimPumpInitCons(const CLumoraMultDimMethod& method);

    bool operator==(const CSecDimPumpInitCons& other) const;
    bool operator!=(const CSecDimPumpInitCons& other) const { return !(*this == other); }

private:
    // The fields in stored order (FieldTable.h).
    static std::span<const CRecordField<CSecDimPumpInitCons>> Fields();

    std::int32_t m_nHighPressureLimit = 5000;
    std::int32_t m_nLowPressureLimit = 0;
    std::string m_strSolventNameE = "Pump E";
    std::string m_strSolventNameF = "Pump F";
};
