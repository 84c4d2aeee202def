#include "platform/methodlib/CMDInfo.h"

#include "platform/methodlib/RecordIO.h"

CMDInfo::CMDInfo(const CMDInfo& other) : VaultObject(other), m_Lines(other.m_Lines) {}

CMDInfo& CMDInfo::operator=(const CMDInfo& other) {
    m_Lines = other.m_Lines;
    return *this;
}

CMDInfo::~CMDInfo() = default;

bool CMDInfo::Serialize(CArchiveS& ar) {
    if (ar.IsStoring()) {
        Store(ar);
        return ar.IsOk();
    }
    return LoadRecord(*this, ar, [](CMDInfo& info, CArchiveS& in) {
        // Store writes this same fixed count, so the loop walks the places themselves and needs no
        // result from here.
        ReadCount(in, CMethodLimits::s_nMaxSteps, CMethodLimits::s_nMaxSteps,
                  "information line count");
        for (std::string& line : info.m_Lines) {
            line = ReadText(in, CMethodLimits::s_nMaxTextBytes, "information line");
        }
    });
}

void CMDInfo::Store(CArchiveS& ar) const {
    WriteCount(ar, CMethodLimits::s_nMaxSteps);
    // Empty lines are written too, since position alone ties a text to its step.
    for (const std::string& line : m_Lines) {
        ar.WriteString(line);
    }
}

bool CMDInfo::InsertInfoEntry(const std::string& text, int index) {
    if (!IsPlace(index) || text.size() > CMethodLimits::s_nMaxTextBytes) {
        return false;
    }
    m_Lines[static_cast<std::size_t>(index)] = text;
    return true;
}

std::string& CMDInfo::GetInfoEntry(int index) {
    if (!IsPlace(index)) {
        // Clearing drops whatever an earlier caller wrote through this reference.
        m_strScratch.clear();
        return m_strScratch;
    }
    return m_Lines[static_cast<std::size_t>(index)];
}

const std::string& CMDInfo::GetInfoEntry(int index) const {
    static const std::string s_strEmpty;
    return IsPlace(index) ? m_Lines[static_cast<std::size_t>(index)] : s_strEmpty;
}
