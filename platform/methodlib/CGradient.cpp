#include "platform/methodlib/CGradient.h"

#include "platform/methodlib/DisplayText.h"
#include "platform/methodlib/RecordIO.h"

bool CGradient::Serialize(CArchiveS& ar) {
    if (ar.IsStoring()) {
        Store(ar);
        return ar.IsOk();
    }
    return LoadRecord(*this, ar, [](CGradient& g, CArchiveS& in) {
        g.m_fTime = in.ReadFloat();
        g.m_nCurve = in.ReadInt32();
        g.m_fFlow = in.ReadFloat();
        g.m_fD = in.ReadFloat();
        g.m_fC = in.ReadFloat();
        g.m_fB = in.ReadFloat();
        g.m_fA = in.ReadFloat();
    });
}

void CGradient::Store(CArchiveS& ar) const {
    ar.WriteFloat(m_fTime);
    ar.WriteInt32(m_nCurve);
    ar.WriteFloat(m_fFlow);
    ar.WriteFloat(m_fD);
    ar.WriteFloat(m_fC);
    ar.WriteFloat(m_fB);
    ar.WriteFloat(m_fA);
}

std::string CGradient::GetTimeString() const {
    return FormatTableTime(m_fTime);
}
std::string CGradient::GetAString() const {
    return FormatFixed(m_fA, 1);
}
std::string CGradient::GetBString() const {
    return FormatFixed(m_fB, 1);
}
std::string CGradient::GetCString() const {
    return FormatFixed(m_fC, 1);
}
std::string CGradient::GetDString() const {
    return FormatFixed(m_fD, 1);
}
std::string CGradient::GetFlowString() const {
    return FormatFixed(m_fFlow, 3);
}
std::string CGradient::GetCurveString() const {
    return std::to_string(m_nCurve);
}

bool CGradient::operator==(const CGradient& other) const {
    return Tie() == other.Tie();
}
