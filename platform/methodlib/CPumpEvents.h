// CPumpEvents: the pump's external-event timetable section of a method; at
// most CMethodLimits::s_nMaxEventEntries entries.
#pragma once

#include "platform/archive/VaultObject.h"
#include "platform/methodlib/CEventTable.h"

class CGenericPrint;

class CPumpEvents : public VaultObject {
public:
    // An empty table.
    CPumpEvents() = default;

    const char* GetClassName() const override { return "CPumpEvents"; }
    bool Serialize(CArchiveS& ar) override;
    void Store(CArchiveS& ar) const;
    // Prints the heading "Event Timetable" and the entries as rows.
    void Print(CGenericPrint& print) const;

    // A copy of the table.
    CEventTable GetEventTable() const { return m_Table; }
    // Replaces the table; false (and unchanged) when it has more entries than
    // the section allows.
    bool SetEventTable(const CEventTable& table);

    bool operator==(const CPumpEvents& other) const { return m_Table == other.m_Table; }
    bool operator!=(const CPumpEvents& other) const { return !(*this == other); }

private:
    CEventTable m_Table;
};
