// CEventTable: the external-event timetable, its entries in time order.
//
// Two entries match when they have the same time and kind and, for "Set
// Temperature" events, also the same action (a column and a sample
// temperature may be set at the same time). No two entries of a table match.
// Table operations return an index, or -1 when there is none or the
// operation cannot be done.
#pragma once

#include "platform/archive/VaultObject.h"
#include "platform/methodlib/CExternalEvent.h"

#include <vector>

class CEventTable : public VaultObject {
public:
    CEventTable() = default;

    const char* GetClassName() const override { return "CEventTable"; }
    // Loads at most CMethodLimits::s_nMaxTableEntries entries.
    bool Serialize(CArchiveS& ar) override;
    void Store(CArchiveS& ar) const;
    // Loads a table of at most maxEntries entries; refuses a stored table
    // that is out of time order or holds two matching entries.
    bool Load(CArchiveS& ar, int maxEntries);

    int GetCount() const { return static_cast<int>(m_Entries.size()); }
    bool IsEmpty() const { return m_Entries.empty(); }
    const std::vector<CExternalEvent>& GetEntries() const { return m_Entries; }

    // Index of the first entry with this time and kind, or -1.
    int FindTableEntry(float time, EventType event) const;
    // Index of the entry with this time, kind and action, or -1.
    int FindTableEntry(float time, EventType event, ActionType action) const;
    // An event matching an entry replaces it in place; any other is inserted
    // after the entries at its time or earlier. Returns the entry's index, or
    // -1 (time not finite, or the table is full).
    int AddTableEntry(const CExternalEvent& event);
    int DeleteTableEntry(int index);
    bool GetTableEntry(int index, CExternalEvent& event) const;
    void DeleteAll() { m_Entries.clear(); }
    // Puts the entries in time order (stable for equal times).
    void Sort();
    // True when the entries are in time order and no two match.
    bool IsOrdered() const;

    bool operator==(const CEventTable& other) const { return m_Entries == other.m_Entries; }
    bool operator!=(const CEventTable& other) const { return !(*this == other); }

private:
    int FindMatch(const CExternalEvent& event) const;

    std::vector<CExternalEvent> m_Entries;
};
