#include "platform/methodlib/CPumpSwitchCondsM48.h"

#include "platform/archive/CGenericPrint.h"
#include "platform/methodlib/CodeNames.h"
#include "platform/methodlib/RecordIO.h"
#include "platform/methodlib/TextTable.h"

namespace {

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

bool CPumpSwitchCondsM48::Serialize(CArchiveS& ar) {
    if (ar.IsStoring()) {
        Store(ar);
        return ar.IsOk();
    }
    return LoadRecord(*this, ar, [](CPumpSwitchCondsM48& r, CArchiveS& in) {
        r.m_nSwitch1 = in.ReadInt32();
        r.m_nSwitch2 = in.ReadInt32();
        r.m_nSwitch3 = in.ReadInt32();
        r.m_nSwitch4 = in.ReadInt32();
        r.m_eAnalogOutput = ReadEnum<CHART_OUTPUT_TYPE>(in);
        r.m_eAuxValve1 = ReadEnum<ActionType>(in);
        r.m_eAuxValve2 = ReadEnum<ActionType>(in);
        r.m_eAuxValve3 = ReadEnum<ActionType>(in);
    });
}

void CPumpSwitchCondsM48::Store(CArchiveS& ar) const {
    ar.WriteInt32(m_nSwitch1);
    ar.WriteInt32(m_nSwitch2);
    ar.WriteInt32(m_nSwitch3);
    ar.WriteInt32(m_nSwitch4);
    WriteEnum(ar, m_eAnalogOutput);
    WriteEnum(ar, m_eAuxValve1);
    WriteEnum(ar, m_eAuxValve2);
    WriteEnum(ar, m_eAuxValve3);
}

void CPumpSwitchCondsM48::Print(CGenericPrint& print) const {
    print.PrintLine("Switch Initial Conditions");
    CTextTable table;
    table.AddField("Switch 1", SwitchStateToString(m_nSwitch1));
    table.AddField("Switch 2", SwitchStateToString(m_nSwitch2));
    table.AddField("Switch 3", SwitchStateToString(m_nSwitch3));
    table.AddField("Switch 4", SwitchStateToString(m_nSwitch4));
    table.AddField("Analog output", ChartOutputToString(m_eAnalogOutput));
    table.AddField("Aux valve 1", ActionToString(m_eAuxValve1));
    table.AddField("Aux valve 2", ActionToString(m_eAuxValve2));
    table.AddField("Aux valve 3", ActionToString(m_eAuxValve3));
    table.Print(print, "  ");
}

bool CPumpSwitchCondsM48::operator==(const CPumpSwitchCondsM48& other) const {
    return Tie() == other.Tie();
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
        return s_nSwitchNoChange;
    }
}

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
