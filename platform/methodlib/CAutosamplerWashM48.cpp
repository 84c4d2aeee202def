#include "platform/methodlib/CAutosamplerWashM48.h"

#include "platform/archive/CGenericPrint.h"
#include "platform/methodlib/CodeNames.h"
#include "platform/methodlib/DisplayText.h"
#include "platform/methodlib/RecordIO.h"
#include "platform/methodlib/TextTable.h"

bool CAutosamplerWashM48::Serialize(CArchiveS& ar) {
    if (ar.IsStoring()) {
        Store(ar);
        return ar.IsOk();
    }
    return LoadRecord(*this, ar, [](CAutosamplerWashM48& r, CArchiveS& in) {
        r.m_nWashFrequency = in.ReadInt32();
        r.m_nNeedleExteriorWashTime = in.ReadInt32();
        r.m_nInjectPortWashTime = in.ReadInt32();
        r.m_nWashCycles = in.ReadInt32();
        r.m_fPurgeReplacementVolume = in.ReadFloat();
        r.m_nWashSequence = in.ReadInt32();
    });
}

void CAutosamplerWashM48::Store(CArchiveS& ar) const {
    ar.WriteInt32(m_nWashFrequency);
    ar.WriteInt32(m_nNeedleExteriorWashTime);
    ar.WriteInt32(m_nInjectPortWashTime);
    ar.WriteInt32(m_nWashCycles);
    ar.WriteFloat(m_fPurgeReplacementVolume);
    ar.WriteInt32(m_nWashSequence);
}

void CAutosamplerWashM48::Print(CGenericPrint& print) const {
    print.PrintLine("Wash Parameters");
    CTextTable table;
    table.AddField("Wash frequency", WashFrequencyToString(m_nWashFrequency));
    table.AddField("Needle exterior wash (s)", std::to_string(m_nNeedleExteriorWashTime));
    table.AddField("Inject port wash (s)", std::to_string(m_nInjectPortWashTime));
    table.AddField("Wash cycles", std::to_string(m_nWashCycles));
    table.AddField("Purge replacement volume (µL)", FormatFixed(m_fPurgeReplacementVolume, 1));
    table.AddField("Wash sequence", WashSequenceToString(m_nWashSequence));
    table.Print(print, "  ");
}

bool CAutosamplerWashM48::operator==(const CAutosamplerWashM48& other) const {
    return Tie() == other.Tie();
}
