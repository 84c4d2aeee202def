#include "platform/methodlib/CSecDimPumpInitCons.h"

#include "platform/archive/CGenericPrint.h"
#include "platform/methodlib/CLumoraMultDimMethod.h"
#include "platform/methodlib/MethodLimits.h"
#include "platform/methodlib/RecordIO.h"
#include "platform/methodlib/TextTable.h"

bool CSecDimPumpInitCons::Serialize(CArchiveS& ar) {
    if (ar.IsStoring()) {
        Store(ar);
        return ar.IsOk();
    }
    return LoadRecord(*this, ar, [](CSecDimPumpInitCons& r, CArchiveS& in) {
        r.m_nHighPressureLimit = in.ReadInt32();
        r.m_nLowPressureLimit = in.ReadInt32();
        r.m_strSolventNameE = ReadText(in, CMethodLimits::s_nMaxTextBytes,
                                       "second-dimension initial conditions solvent E");
        r.m_strSolventNameF = ReadText(in, CMethodLimits::s_nMaxTextBytes,
                                       "second-dimension initial conditions solvent F");
    });
}

void CSecDimPumpInitCons::Store(CArchiveS& ar) const {
    ar.WriteInt32(m_nHighPressureLimit);
    ar.WriteInt32(m_nLowPressureLimit);
    ar.WriteString(m_strSolventNameE);
    ar.WriteString(m_strSolventNameF);
}

void CSecDimPumpInitCons::Print(CGenericPrint& print) const {
    print.PrintLine("Second Dimension Initial Conditions");
    CTextTable table;
    table.AddField("High pressure limit (psi)", std::to_string(m_nHighPressureLimit));
    table.AddField("Low pressure limit (psi)", std::to_string(m_nLowPressureLimit));
    table.AddField("Solvent E", "\"" + m_strSolventNameE + "\"");
    table.AddField("Solvent F", "\"" + m_strSolventNameF + "\"");
    table.Print(print, "  ");
}

bool CSecDimPumpInitCons::operator==(const CSecDimPumpInitCons& other) const {
    return Tie() == other.Tie();
}

CSecDimPumpInitCons::CSecDimPumpInitCons(const CLumoraMultDimMethod& method)
    : CSecDimPumpInitCons(method.GetSecDimPumpInitCons()) {}
