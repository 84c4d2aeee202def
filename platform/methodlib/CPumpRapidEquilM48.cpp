#include "platform/methodlib/CPumpRapidEquilM48.h"

#include "platform/archive/CGenericPrint.h"
#include "platform/methodlib/CodeNames.h"
#include "platform/methodlib/DisplayText.h"
#include "platform/methodlib/RecordIO.h"
#include "platform/methodlib/TextTable.h"

bool CPumpRapidEquilM48::Serialize(CArchiveS& ar) {
    if (ar.IsStoring()) {
        Store(ar);
        return ar.IsOk();
    }
    return LoadRecord(*this, ar, [](CPumpRapidEquilM48& r, CArchiveS& in) {
        r.m_fReequilibrationTime = in.ReadFloat();
        r.m_fPreColumnVolume = in.ReadFloat();
        r.m_fFlow = in.ReadFloat();
        r.m_fTime = in.ReadFloat();
        r.m_nPath = in.ReadInt32();
    });
}

void CPumpRapidEquilM48::Store(CArchiveS& ar) const {
    ar.WriteFloat(m_fReequilibrationTime);
    ar.WriteFloat(m_fPreColumnVolume);
    ar.WriteFloat(m_fFlow);
    ar.WriteFloat(m_fTime);
    ar.WriteInt32(m_nPath);
}

void CPumpRapidEquilM48::Print(CGenericPrint& print) const {
    print.PrintLine("Rapid Equilibration");
    CTextTable table;
    table.AddField("Re-equilibration time (min)", FormatFixed(m_fReequilibrationTime, 2));
    table.AddField("Pre-column volume (µL)", FormatFixed(m_fPreColumnVolume, 3));
    table.AddField("Flow (mL/min)", FormatFixed(m_fFlow, 3));
    table.AddField("Time (min)", FormatFixed(m_fTime, 2));
    table.AddField("Path", ColumnPositionToString(m_nPath));
    table.Print(print, "  ");
}

bool CPumpRapidEquilM48::operator==(const CPumpRapidEquilM48& other) const {
    return Tie() == other.Tie();
}
