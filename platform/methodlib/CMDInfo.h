// CMDInfo: the free-text information lines of a step method, one place per
// step (CMethodLimits::s_nMaxSteps places, all empty at first).
#pragma once

#include "platform/archive/VaultObject.h"
#include "platform/methodlib/MethodLimits.h"

#include <array>
#include <string>

class CMDInfo : public VaultObject {
public:
    CMDInfo() = default;
    CMDInfo(const CMDInfo& other);
    CMDInfo& operator=(const CMDInfo& other);
    CMDInfo(CMDInfo&& other) noexcept = default;
    CMDInfo& operator=(CMDInfo&& other) noexcept = default;
    ~CMDInfo() override;

    const char* GetClassName() const override { return "CMDInfo"; }
    bool Serialize(CArchiveS& ar) override;
    void Store(CArchiveS& ar) const;

    // Stores text as line index (0-based); false (nothing stored) for an
    // index outside the places or a text longer than
    // CMethodLimits::s_nMaxTextBytes.
    bool InsertInfoEntry(const std::string& text, int index);
    // A modifiable reference to line index. For an index outside the places
    // the reference is to a scratch line that belongs to no place: it is
    // emptied at each such call and is never stored or compared.
    std::string& GetInfoEntry(int index);
    // Line index, or an empty text for an index outside the places.
    const std::string& GetInfoEntry(int index) const;

    bool operator==(const CMDInfo& other) const { return m_Lines == other.m_Lines; }
    bool operator!=(const CMDInfo& other) const { return !(*this == other); }

private:
    static bool IsPlace(int index) { return index >= 0 && index < CMethodLimits::s_nMaxSteps; }

    std::array<std::string, CMethodLimits::s_nMaxSteps> m_Lines;
    std::string m_strScratch;
};
