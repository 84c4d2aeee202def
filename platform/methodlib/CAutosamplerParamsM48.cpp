#include "platform/methodlib/CAutosamplerParamsM48.h"

#include "platform/archive/CGenericPrint.h"
#include "platform/methodlib/CodeNames.h"
#include "platform/methodlib/DisplayText.h"
#include "platform/methodlib/RecordIO.h"
#include "platform/methodlib/TextTable.h"

bool CAutosamplerParamsM48::Serialize(CArchiveS& ar) {
    if (ar.IsStoring()) {
        Store(ar);
        return ar.IsOk();
    }
    return LoadRecord(*this, ar, [](CAutosamplerParamsM48& r, CArchiveS& in) {
        r.m_nSampleTempSetPoint = in.ReadInt32();
        r.m_nSampleTempLimit = in.ReadInt32();
        r.m_nDrawDepth = in.ReadInt32();
        r.m_nDrawSpeed = in.ReadInt32();
        r.m_fCustomDrawSpeed = in.ReadFloat();
        r.m_nSeekWellBottom = in.ReadInt32();
        r.m_nCheckPlateHeight = in.ReadInt32();
    });
}

void CAutosamplerParamsM48::Store(CArchiveS& ar) const {
    ar.WriteInt32(m_nSampleTempSetPoint);
    ar.WriteInt32(m_nSampleTempLimit);
    ar.WriteInt32(m_nDrawDepth);
    ar.WriteInt32(m_nDrawSpeed);
    ar.WriteFloat(m_fCustomDrawSpeed);
    ar.WriteInt32(m_nSeekWellBottom);
    ar.WriteInt32(m_nCheckPlateHeight);
}

void CAutosamplerParamsM48::Print(CGenericPrint& print) const {
    print.PrintLine("Autosampler Parameters");
    CTextTable table;
    table.AddField("Sample temperature (°C)", std::to_string(m_nSampleTempSetPoint));
    table.AddField("Sample temperature limit (+/- °C)", std::to_string(m_nSampleTempLimit));
    table.AddField("Draw depth (mm)", std::to_string(m_nDrawDepth));
    table.AddField("Draw speed", DrawSpeedToString(m_nDrawSpeed));
    table.AddField("Custom draw speed (µL/s)", FormatFixed(m_fCustomDrawSpeed, 1));
    table.AddField("Seek well bottom", FlagToString(m_nSeekWellBottom));
    table.AddField("Check plate height", FlagToString(m_nCheckPlateHeight));
    table.Print(print, "  ");
}

bool CAutosamplerParamsM48::operator==(const CAutosamplerParamsM48& other) const {
    return Tie() == other.Tie();
}
