/*
 * Holds the starting states of switches, valves and the chart output. Storing, loading, printing
 * and comparison share one field table, while numbered accessors map a 1-based number to the
 * separate members. Switches and valves use different code sets, so a value of one must not be
 * passed for the other.
 */
#include "platform/methodlib/CPumpSwitchCondsM48.h"

#include "platform/methodlib/CodeNames.h"
#include "platform/methodlib/FieldTable.h"

namespace {

// Gives the printed name of a switch state. The setters store any integer, so a code outside 0 to
// 4 can arrive here and goes to CodeText.
std::string SwitchStateToString(std::int32_t state) {
    switch (state) {
    case CPumpSwitchCondsM48::s_nSwitchNoChange:
        return "No Change";
    case CPumpSwitchCondsM48::s_nSwitchOn:
        return "On";
    case CPumpSwitchCondsM48::s_nSwitchOff:
        return "Off";
    case CPumpSwitchCondsM48::s_nSwitchPulse:
        return "Pulse";
    case CPumpSwitchCondsM48::s_nSwitchToggle:
        return "Toggle";
    default:
        return CodeText(state);
    }
}

} // namespace

std::span<const CRecordField<CPumpSwitchCondsM48>> CPumpSwitchCondsM48::Fields() {
    using R = CPumpSwitchCondsM48;
    // Switches use the local name function, valves the shared ActionToString, because No Change is
    // 0 for the former and 4 for the latter.
    static constexpr CRecordField<R> s_Fields[] = {
        NamedField<&R::m_nSwitch1, SwitchStateToString>("Switch 1"),
        NamedField<&R::m_nSwitch2, SwitchStateToString>("Switch 2"),
        NamedField<&R::m_nSwitch3, SwitchStateToString>("Switch 3"),
        NamedField<&R::m_nSwitch4, SwitchStateToString>("Switch 4"),
        NamedField<&R::m_eAnalogOutput, ChartOutputToString>("Analog output"),
        NamedField<&R::m_eAuxValve1, ActionToString>("Aux valve 1"),
        NamedField<&R::m_eAuxValve2, ActionToString>("Aux valve 2"),
        NamedField<&R::m_eAuxValve3, ActionToString>("Aux valve 3"),
    };
    return s_Fields;
}

bool CPumpSwitchCondsM48::Serialize(CArchiveS& ar) {
    return SerializeFields(*this, ar, Fields());
}

void CPumpSwitchCondsM48::Store(CArchiveS& ar) const {
    StoreFields(*this, ar, Fields());
}

void CPumpSwitchCondsM48::Print(CGenericPrint& print) const {
    PrintFields(print, "Switch Initial Conditions", *this, Fields());
}

bool CPumpSwitchCondsM48::operator==(const CPumpSwitchCondsM48& other) const {
    return EqualFields(*this, other, Fields());
}

std::int32_t CPumpSwitchCondsM48::GetSwitch(int n) const {
    switch (n) {
    case 1:
        return m_nSwitch1;
    case 2:
        return m_nSwitch2;
    case 3:
        return m_nSwitch3;
    case 4:
        return m_nSwitch4;
    default:
        // The same value as a real No Change state, so the result alone does not show that n was
        // out of range.
        return s_nSwitchNoChange;
    }
}

// Checks n but not state. SetSwitch(4, s_nSwitchOn) sets the last switch; SetSwitch(0,
// s_nSwitchOn) changes nothing and returns false.
bool CPumpSwitchCondsM48::SetSwitch(int n, std::int32_t state) {
    switch (n) {
    case 1:
        m_nSwitch1 = state;
        return true;
    case 2:
        m_nSwitch2 = state;
        return true;
    case 3:
        m_nSwitch3 = state;
        return true;
    case 4:
        m_nSwitch4 = state;
        return true;
    default:
        return false;
    }
}

ActionType CPumpSwitchCondsM48::GetAuxValve(int n) const {
    switch (n) {
    case 1:
        return m_eAuxValve1;
    case 2:
        return m_eAuxValve2;
    case 3:
        return m_eAuxValve3;
    default:
        // Must be the ActionType constant: the switches' 0 is a different code here.
        return ACTION_NO_CHANGE;
    }
}

bool CPumpSwitchCondsM48::SetAuxValve(int n, ActionType position) {
    switch (n) {
    case 1:
        m_eAuxValve1 = position;
        return true;
    case 2:
        m_eAuxValve2 = position;
        return true;
    case 3:
        m_eAuxValve3 = position;
        return true;
    default:
        return false;
    }
}
