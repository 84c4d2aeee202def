/*
 * Holds one timetable event, with storing and comparing driven by a field table and its display
 * texts built from the raw values on request.
 */
#include "platform/methodlib/CExternalEvent.h"

#include "platform/methodlib/DisplayText.h"
#include "platform/methodlib/FieldTable.h"

#include <cmath>

std::span<const CRecordField<CExternalEvent>> CExternalEvent::Fields() {
    using R = CExternalEvent;
    // Stored order: time, kind, action, parameter. These entries carry no labels.
    static constexpr CRecordField<R> s_Fields[] = {
        StoredField<&R::m_fTime>(),
        StoredField<&R::m_eEvent>(),
        StoredField<&R::m_eAction>(),
        StoredField<&R::m_fParameter>(),
    };
    return s_Fields;
}

bool CExternalEvent::Serialize(CArchiveS& ar) {
    return SerializeFields(*this, ar, Fields());
}

void CExternalEvent::Store(CArchiveS& ar) const {
    StoreFields(*this, ar, Fields());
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
    // The range test needs the four switch constants to stay consecutive in EventType. The
    // parameter is shown only for a pulse, as its width.
    if (m_eEvent >= EVENT_SWITCH_1 && m_eEvent <= EVENT_SWITCH_4) {
        return m_eAction == ACTION_PULSE ? FormatFixed(m_fParameter, 2) + " min" : std::string();
    }
    if (m_eEvent == EVENT_SET_TEMPERATURE) {
        // The fraction is cut off before formatting, so 20.9 shows as "20 °C" and not as 21.
        return FormatFixed(std::trunc(m_fParameter), 0) + " °C";
    }
    return FormatFixed(m_fParameter, 2);
}

bool CExternalEvent::operator==(const CExternalEvent& other) const {
    return EqualFields(*this, other, Fields());
}
