// CPumpSwitchCondsM48: the state of the four switch outputs and of the three
// auxiliary valves at the start of the method, and the quantity carried by the
// analog chart output. Switch states are this record's own codes (0 No Change,
// 1 On, 2 Off, 3 Pulse, 4 Toggle); valve positions are ActionType values (4 No
// Change, 20 to 29 Position 1 to 10).
#pragma once

#include "platform/archive/VaultObject.h"
#include "platform/methodlib/ChartOutputType.h"
#include "platform/methodlib/EventTypes.h"

#include <cstdint>
#include <span>
#include <string>

class CGenericPrint;
template <class Record> struct CRecordField;

class CPumpSwitchCondsM48 : public VaultObject {
public:
    // Switches 0 (No Change), chart output 0 ("Flow Rate"), valves 4 (No Change).
    CPumpSwitchCondsM48() = default;

    const char* GetClassName() const override { return "CPumpSwitchCondsM48"; }
    bool Serialize(CArchiveS& ar) override;
    void Store(CArchiveS& ar) const;
    // Prints the heading "Switch Initial Conditions" and every field.
    void Print(CGenericPrint& print) const;

    std::int32_t GetSwitch1() const { return m_nSwitch1; }
    void SetSwitch1(std::int32_t value) { m_nSwitch1 = value; }
    std::int32_t GetSwitch2() const { return m_nSwitch2; }
    void SetSwitch2(std::int32_t value) { m_nSwitch2 = value; }
    std::int32_t GetSwitch3() const { return m_nSwitch3; }
    void SetSwitch3(std::int32_t value) { m_nSwitch3 = value; }
    std::int32_t GetSwitch4() const { return m_nSwitch4; }
    void SetSwitch4(std::int32_t value) { m_nSwitch4 = value; }
    CHART_OUTPUT_TYPE GetAnalogOutput() const { return m_eAnalogOutput; }
    void SetAnalogOutput(CHART_OUTPUT_TYPE value) { m_eAnalogOutput = value; }
    ActionType GetAuxValve1() const { return m_eAuxValve1; }
    void SetAuxValve1(ActionType value) { m_eAuxValve1 = value; }
    ActionType GetAuxValve2() const { return m_eAuxValve2; }
    void SetAuxValve2(ActionType value) { m_eAuxValve2 = value; }
    ActionType GetAuxValve3() const { return m_eAuxValve3; }
    void SetAuxValve3(ActionType value) { m_eAuxValve3 = value; }
    // Switch state codes.
    static constexpr std::int32_t s_nSwitchNoChange = 0;
    static constexpr std::int32_t s_nSwitchOn = 1;
    static constexpr std::int32_t s_nSwitchOff = 2;
    static constexpr std::int32_t s_nSwitchPulse = 3;
    static constexpr std::int32_t s_nSwitchToggle = 4;

    // Switch n (1 to 4); 0 for any other n.
    std::int32_t GetSwitch(int n) const;
    // Sets switch n (1 to 4); false for any other n.
    bool SetSwitch(int n, std::int32_t state);
    // Auxiliary valve n (1 to 3); ACTION_NO_CHANGE for any other n.
    ActionType GetAuxValve(int n) const;
    // Sets auxiliary valve n (1 to 3); false for any other n.
    bool SetAuxValve(int n, ActionType position);

    bool operator==(const CPumpSwitchCondsM48& other) const;
    bool operator!=(const CPumpSwitchCondsM48& other) const { return !(*this == other); }

private:
    // The fields in stored order (FieldTable.h).
    static std::span<const CRecordField<CPumpSwitchCondsM48>> Fields();

    std::int32_t m_nSwitch1 = 0;
    std::int32_t m_nSwitch2 = 0;
    std::int32_t m_nSwitch3 = 0;
    std::int32_t m_nSwitch4 = 0;
    CHART_OUTPUT_TYPE m_eAnalogOutput = CHART_FLOW_RATE;
    ActionType m_eAuxValve1 = ACTION_NO_CHANGE;
    ActionType m_eAuxValve2 = ACTION_NO_CHANGE;
    ActionType m_eAuxValve3 = ACTION_NO_CHANGE;
};
