#include "platform/methodlib/CAutosamplerInjectM48.h"

#include "platform/archive/CGenericPrint.h"
#include "platform/methodlib/CodeNames.h"
#include "platform/methodlib/DisplayText.h"
#include "platform/methodlib/MethodLimits.h"
#include "platform/methodlib/RecordIO.h"
#include "platform/methodlib/TextTable.h"

bool CAutosamplerInjectM48::Serialize(CArchiveS& ar) {
    if (ar.IsStoring()) {
        Store(ar);
        return ar.IsOk();
    }
    return LoadRecord(*this, ar, [](CAutosamplerInjectM48& r, CArchiveS& in) {
        r.m_eInjectionMode = ReadEnum<INJECTION_MODE>(in);
        r.m_nFillMode = in.ReadInt32();
        r.m_fOverfillFactor = in.ReadFloat();
        r.m_fInjectionVolume = in.ReadFloat();
        r.m_fPreSampleAir = in.ReadFloat();
        r.m_fPostSampleAir = in.ReadFloat();
        r.m_fLoopOfflineTime = in.ReadFloat();
        r.m_strVialReference =
            ReadText(in, CMethodLimits::s_nMaxTextBytes, "injection vial reference");
    });
}

void CAutosamplerInjectM48::Store(CArchiveS& ar) const {
    WriteEnum(ar, m_eInjectionMode);
    ar.WriteInt32(m_nFillMode);
    ar.WriteFloat(m_fOverfillFactor);
    ar.WriteFloat(m_fInjectionVolume);
    ar.WriteFloat(m_fPreSampleAir);
    ar.WriteFloat(m_fPostSampleAir);
    ar.WriteFloat(m_fLoopOfflineTime);
    ar.WriteString(m_strVialReference);
}

void CAutosamplerInjectM48::Print(CGenericPrint& print) const {
    print.PrintLine("Injection Parameters");
    CTextTable table;
    table.AddField("Injection mode", InjectionModeToString(m_eInjectionMode));
    table.AddField("Fill mode", FillModeToString(m_nFillMode));
    table.AddField("Overfill factor", FormatFixed(m_fOverfillFactor, 1));
    table.AddField("Injection volume (µL)", FormatFixed(m_fInjectionVolume, 2));
    table.AddField("Pre-sample air (µL)", FormatFixed(m_fPreSampleAir, 1));
    table.AddField("Post-sample air (µL)", FormatFixed(m_fPostSampleAir, 1));
    table.AddField("Loop off-line time (min)", FormatFixed(m_fLoopOfflineTime, 2));
    table.AddField("Vial reference", "\"" + m_strVialReference + "\"");
    table.Print(print, "  ");
}

bool CAutosamplerInjectM48::operator==(const CAutosamplerInjectM48& other) const {
    return Tie() == other.Tie();
}
