#include "platform/methodlib/CPumpInitCondsM48.h"

#include "platform/archive/CGenericPrint.h"
#include "platform/methodlib/CodeNames.h"
#include "platform/methodlib/DisplayText.h"
#include "platform/methodlib/MethodLimits.h"
#include "platform/methodlib/RecordIO.h"
#include "platform/methodlib/TextTable.h"

bool CPumpInitCondsM48::Serialize(CArchiveS& ar) {
    if (ar.IsStoring()) {
        Store(ar);
        return ar.IsOk();
    }
    return LoadRecord(*this, ar, [](CPumpInitCondsM48& r, CArchiveS& in) {
        r.m_fFlowRamp = in.ReadFloat();
        r.m_fInitialFlow = in.ReadFloat();
        r.m_fRunTime = in.ReadFloat();
        r.m_fInitialD = in.ReadFloat();
        r.m_fInitialC = in.ReadFloat();
        r.m_fInitialB = in.ReadFloat();
        r.m_fInitialA = in.ReadFloat();
        r.m_nHighPressureLimit = in.ReadInt32();
        r.m_nLowPressureLimit = in.ReadInt32();
        r.m_strSolventNameA =
            ReadText(in, CMethodLimits::s_nMaxTextBytes, "initial conditions solvent A");
        r.m_strSolventNameB =
            ReadText(in, CMethodLimits::s_nMaxTextBytes, "initial conditions solvent B");
        r.m_strSolventNameC =
            ReadText(in, CMethodLimits::s_nMaxTextBytes, "initial conditions solvent C");
        r.m_strSolventNameD =
            ReadText(in, CMethodLimits::s_nMaxTextBytes, "initial conditions solvent D");
        r.m_nSolventBInUse = in.ReadInt32();
        r.m_nSolventCInUse = in.ReadInt32();
        r.m_nSolventDInUse = in.ReadInt32();
        r.m_nDegasserMode = in.ReadInt32();
        r.m_fStrokeVolume = in.ReadFloat();
    });
}

void CPumpInitCondsM48::Store(CArchiveS& ar) const {
    ar.WriteFloat(m_fFlowRamp);
    ar.WriteFloat(m_fInitialFlow);
    ar.WriteFloat(m_fRunTime);
    ar.WriteFloat(m_fInitialD);
    ar.WriteFloat(m_fInitialC);
    ar.WriteFloat(m_fInitialB);
    ar.WriteFloat(m_fInitialA);
    ar.WriteInt32(m_nHighPressureLimit);
    ar.WriteInt32(m_nLowPressureLimit);
    ar.WriteString(m_strSolventNameA);
    ar.WriteString(m_strSolventNameB);
    ar.WriteString(m_strSolventNameC);
    ar.WriteString(m_strSolventNameD);
    ar.WriteInt32(m_nSolventBInUse);
    ar.WriteInt32(m_nSolventCInUse);
    ar.WriteInt32(m_nSolventDInUse);
    ar.WriteInt32(m_nDegasserMode);
    ar.WriteFloat(m_fStrokeVolume);
}

void CPumpInitCondsM48::Print(CGenericPrint& print) const {
    print.PrintLine("Initial Conditions");
    CTextTable table;
    table.AddField("Flow ramp (min to 10 mL/min)", FormatFixed(m_fFlowRamp, 2));
    table.AddField("Initial flow (mL/min)", FormatFixed(m_fInitialFlow, 3));
    table.AddField("Run time (min)", FormatFixed(m_fRunTime, 2));
    table.AddField("Initial D %", FormatFixed(m_fInitialD, 1));
    table.AddField("Initial C %", FormatFixed(m_fInitialC, 1));
    table.AddField("Initial B %", FormatFixed(m_fInitialB, 1));
    table.AddField("Initial A %", FormatFixed(m_fInitialA, 1));
    table.AddField("High pressure limit (psi)", std::to_string(m_nHighPressureLimit));
    table.AddField("Low pressure limit (psi)", std::to_string(m_nLowPressureLimit));
    table.AddField("Solvent A", "\"" + m_strSolventNameA + "\"");
    table.AddField("Solvent B", "\"" + m_strSolventNameB + "\"");
    table.AddField("Solvent C", "\"" + m_strSolventNameC + "\"");
    table.AddField("Solvent D", "\"" + m_strSolventNameD + "\"");
    table.AddField("Solvent B in use", FlagToString(m_nSolventBInUse));
    table.AddField("Solvent C in use", FlagToString(m_nSolventCInUse));
    table.AddField("Solvent D in use", FlagToString(m_nSolventDInUse));
    table.AddField("Degasser mode", DegasserModeToString(m_nDegasserMode));
    table.AddField("Stroke volume (µL)", FormatFixed(m_fStrokeVolume, 0));
    table.Print(print, "  ");
}

bool CPumpInitCondsM48::operator==(const CPumpInitCondsM48& other) const {
    return Tie() == other.Tie();
}
