#include "platform/methodlib/CExternalEvent.h"

#include "platform/methodlib/DisplayText.h"
#include "platform/methodlib/RecordIO.h"

#include <cmath>

bool CExternalEvent::Serialize(CArchiveS& ar) {
    if (ar.IsStoring()) {
        Store(ar);
        return ar.IsOk();
    }
    return LoadRecord(*this, ar, [](CExternalEvent& e, CArchiveS& in) {
        e.m_fTime = in.ReadFloat();
        e.m_eEvent = ReadEnum<EventType>(in);
        e.m_eAction = ReadEnum<ActionType>(in);
        e.m_fParameter = in.ReadFloat();
    });
}

void CExternalEvent::Store(CArchiveS& ar) const {
    ar.WriteFloat(m_fTime);
    WriteEnum(ar, m_eEvent);
    WriteEnum(ar, m_eAction);
    ar.WriteFloat(m_fParameter);
}

void CExternalEvent::SetEvent(float time, EventType event, ActionType action, float parameter) {
    m_fTime = time;
    m_eEvent = event;
    m_eAction = action;
    m_fParameter = parameter;
}

std::string CExternalEvent::GetTimeString() const {
    return FormatTableTime(m_fTime);
}

std::string CExternalEvent::GetParameterString() const {
    if (m_eEvent >= EVENT_SWITCH_1 && m_eEvent <= EVENT_SWITCH_4) {
        return m_eAction == ACTION_PULSE ? FormatFixed(m_fParameter, 2) + " min" : std::string();
    }
    if (m_eEvent == EVENT_SET_TEMPERATURE) {
        return FormatFixed(std::trunc(m_fParameter), 0) + " °C";
    }
    return FormatFixed(m_fParameter, 2);
}

bool CExternalEvent::operator==(const CExternalEvent& other) const {
    return Tie() == other.Tie();
}
