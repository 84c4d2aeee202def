// CExternalEvent: one entry of the external-event timetable: at its time the
// method performs an action on an output (a switch, a temperature, the column
// valve or an auxiliary valve), with a parameter where the action needs one.
#pragma once

#include "platform/archive/VaultObject.h"
#include "platform/methodlib/EventTypes.h"

#include <span>
#include <string>

template <class Record> struct CRecordField;

class CExternalEvent : public VaultObject {
public:
    // Time 0.0, "Switch 1", On, parameter 0.0.
    CExternalEvent() = default;

    const char* GetClassName() const override { return "CExternalEvent"; }
    bool Serialize(CArchiveS& ar) override;
    void Store(CArchiveS& ar) const;

    void SetEvent(float time, EventType event, ActionType action, float parameter);

    float& Time() { return m_fTime; }
    float Time() const { return m_fTime; }
    EventType& Event() { return m_eEvent; }
    EventType Event() const { return m_eEvent; }
    ActionType& Action() { return m_eAction; }
    ActionType Action() const { return m_eAction; }
    float& Parameter() { return m_fParameter; }
    float Parameter() const { return m_fParameter; }

    // Time with two decimals, "Initial" for -1.0.
    std::string GetTimeString() const;
    std::string GetEventString() const { return EventTypeToString(m_eEvent); }
    std::string GetActionString() const { return ActionToString(m_eAction); }
    // A pulse width "0.50 min"; a set temperature in whole degrees "20 °C"; an
    // empty text for other switch actions, which take no parameter; the plain
    // value with two decimals for every other event.
    std::string GetParameterString() const;

    bool operator==(const CExternalEvent& other) const;
    bool operator!=(const CExternalEvent& other) const { return !(*this == other); }

private:
    // The fields in stored order (FieldTable.h).
    static std::span<const CRecordField<CExternalEvent>> Fields();

    float m_fTime = 0.0f;
    EventType m_eEvent = EVENT_SWITCH_1;
    ActionType m_eAction = ACTION_ON;
    float m_fParameter = 0.0f;
};
