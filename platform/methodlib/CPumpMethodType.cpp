#include "platform/methodlib/CPumpMethodType.h"

#include "platform/archive/CGenericPrint.h"
#include "platform/methodlib/DisplayText.h"
#include "platform/methodlib/RecordIO.h"
#include "platform/methodlib/TextTable.h"

bool CPumpMethodType::Serialize(CArchiveS& ar) {
    if (ar.IsStoring()) {
        Store(ar);
        return ar.IsOk();
    }
    return LoadRecord(*this, ar, [](CPumpMethodType& r, CArchiveS& in) {
        r.m_eType = ReadEnum<MethodType>(in);
        r.m_fFlow = in.ReadFloat();
        r.m_fTime = in.ReadFloat();
        r.m_fB = in.ReadFloat();
        r.m_fC = in.ReadFloat();
        r.m_fD = in.ReadFloat();
        r.m_fReplacementVolume = in.ReadFloat();
        r.m_nCount = in.ReadInt32();
        r.m_fNeedleExteriorTime = in.ReadFloat();
        r.m_nPreparationMode = in.ReadInt32();
    });
}

void CPumpMethodType::Store(CArchiveS& ar) const {
    WriteEnum(ar, m_eType);
    ar.WriteFloat(m_fFlow);
    ar.WriteFloat(m_fTime);
    ar.WriteFloat(m_fB);
    ar.WriteFloat(m_fC);
    ar.WriteFloat(m_fD);
    ar.WriteFloat(m_fReplacementVolume);
    ar.WriteInt32(m_nCount);
    ar.WriteFloat(m_fNeedleExteriorTime);
    ar.WriteInt32(m_nPreparationMode);
}

void CPumpMethodType::Print(CGenericPrint& print) const {
    print.PrintLine("Method Type");
    CTextTable table;
    table.AddField("Type", MethodTypeToString(m_eType));
    table.AddField("Flow (mL/min)", FormatFixed(m_fFlow, 3));
    table.AddField("Time (min; sec for Wash Needle)", FormatFixed(m_fTime, 2));
    table.AddField("Solvent B %", FormatFixed(m_fB, 1));
    table.AddField("Solvent C %", FormatFixed(m_fC, 1));
    table.AddField("Solvent D %", FormatFixed(m_fD, 1));
    table.AddField("Replacement volume (µL)", FormatFixed(m_fReplacementVolume, 0));
    table.AddField("Count (strokes or wash cycles)", std::to_string(m_nCount));
    table.AddField("Needle exterior wash (sec)", FormatFixed(m_fNeedleExteriorTime, 0));
    table.AddField("Preparation mode", std::to_string(m_nPreparationMode));
    table.Print(print, "  ");
}

bool CPumpMethodType::operator==(const CPumpMethodType& other) const {
    return Tie() == other.Tie();
}
