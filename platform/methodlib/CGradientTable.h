// CGradientTable: a gradient timetable, its entries ascending by time with no
// two entries at the same time.
//
// Table operations return an index, or -1 when there is none or the
// operation cannot be done. A table holds at most
// CMethodLimits::s_nMaxTableEntries entries; the tighter limits of the
// method's own tables are kept by the sections that hold them.
#pragma once

#include "platform/archive/VaultObject.h"
#include "platform/methodlib/CGradient.h"

#include <vector>

class CGradientTable : public VaultObject {
public:
    CGradientTable() = default;

    const char* GetClassName() const override { return "CGradientTable"; }
    // Loads at most CMethodLimits::s_nMaxTableEntries entries.
    bool Serialize(CArchiveS& ar) override;
    void Store(CArchiveS& ar) const;
    // Loads a table of at most maxEntries entries; refuses a stored table
    // whose times are not strictly ascending. Unchanged on failure.
    bool Load(CArchiveS& ar, int maxEntries);

    int GetCount() const { return static_cast<int>(m_Entries.size()); }
    bool IsEmpty() const { return m_Entries.empty(); }
    const std::vector<CGradient>& GetEntries() const { return m_Entries; }

    // Index of the entry with exactly this time, or -1.
    int FindTableEntry(float time) const;
    // An entry at a time already in the table replaces that entry in place;
    // otherwise the entry is inserted at its place in time order. Returns the
    // entry's index, or -1 (time not finite, or the table is full).
    int AddTableEntry(const CGradient& entry);
    // Removes the entry at index; later entries move up by one. Returns index,
    // or -1 when there is no such entry.
    int DeleteTableEntry(int index);
    // Copies the entry at index into entry; false (entry untouched) when there
    // is no such entry.
    bool GetTableEntry(int index, CGradient& entry) const;
    void DeleteAll() { m_Entries.clear(); }
    // Puts the entries in time order (stable for equal times).
    void Sort();
    // True when the times are strictly ascending.
    bool IsOrdered() const;

    bool operator==(const CGradientTable& other) const { return m_Entries == other.m_Entries; }
    bool operator!=(const CGradientTable& other) const { return !(*this == other); }

private:
    std::vector<CGradient> m_Entries;
};
