/*
 * Keeps gradient entries in strictly ascending time order, so a time identifies at most one entry.
 * Loading checks a stored table against this rule, and AddTableEntry preserves it by appending,
 * replacing or inserting. Indexes shift when entries are inserted, deleted or sorted.
 */
#include "platform/methodlib/CGradientTable.h"

#include "platform/methodlib/MethodLimits.h"
#include "platform/methodlib/RecordIO.h"

#include <algorithm>
#include <cmath>

bool CGradientTable::Serialize(CArchiveS& ar) {
    if (ar.IsStoring()) {
        Store(ar);
        return ar.IsOk();
    }
    return Load(ar, CMethodLimits::s_nMaxTableEntries);
}

void CGradientTable::Store(CArchiveS& ar) const {
    // The count goes first because Load needs it to know how many entries follow.
    WriteCount(ar, GetCount());
    for (const CGradient& entry : m_Entries) {
        entry.Store(ar);
    }
}

bool CGradientTable::Load(CArchiveS& ar, int maxEntries) {
    return LoadRecord(*this, ar, [maxEntries](CGradientTable& table, CArchiveS& in) {
        const int count = ReadCount(in, 0, maxEntries, "gradient table entry count");
        // Count must already be within 0 to maxEntries here: a negative value would convert to a
        // huge size.
        table.m_Entries.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count && in.IsOk(); ++i) {
            // The entry is read in place, so a failed read leaves a partial one in this table;
            // LoadRecord must then drop the table.
            CGradient& entry = table.m_Entries.emplace_back();
            entry.LoadStoredFields(in);
            if (in.IsOk() && !std::isfinite(entry.GetTime())) {
                FailField(in, "gradient table", "a stored time is not a finite number");
            }
        }
        if (in.IsOk() && !table.IsOrdered()) {
            FailField(in, "gradient table", "stored times are not strictly ascending");
        }
    });
}

int CGradientTable::FindTableEntry(float time) const {
    for (std::size_t i = 0; i < m_Entries.size(); ++i) {
        // The comparison is exact: a calculated time that differs in its last bit counts as
        // another time.
        if (m_Entries[i].GetTime() == time) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int CGradientTable::AddTableEntry(const CGradient& entry) {
    if (!std::isfinite(entry.GetTime())) {
        return -1;
    }
    // The table is kept in ascending time order, so an entry after the last
    // is appended without a search (an expansion builds its tables so).
    if (m_Entries.empty() || entry.GetTime() > m_Entries.back().GetTime()) {
        if (GetCount() >= CMethodLimits::s_nMaxTableEntries) {
            return -1;
        }
        m_Entries.push_back(entry);
        return GetCount() - 1;
    }
    // Searching before the size check lets a full table still replace an entry.
    const int existing = FindTableEntry(entry.GetTime());
    if (existing >= 0) {
        m_Entries[static_cast<std::size_t>(existing)] = entry;
        return existing;
    }
    if (GetCount() >= CMethodLimits::s_nMaxTableEntries) {
        return -1;
    }
    // No entry has this time by now, so the place is unambiguous: with times 0, 5 and 10, an entry
    // at 7 goes before 10 and gets index 2.
    const auto place =
        std::upper_bound(m_Entries.begin(), m_Entries.end(), entry.GetTime(),
                         [](float time, const CGradient& other) { return time < other.GetTime(); });
    const auto inserted = m_Entries.insert(place, entry);
    return static_cast<int>(inserted - m_Entries.begin());
}

int CGradientTable::DeleteTableEntry(int index) {
    if (index < 0 || index >= GetCount()) {
        return -1;
    }
    m_Entries.erase(m_Entries.begin() + index);
    return index;
}

bool CGradientTable::GetTableEntry(int index, CGradient& entry) const {
    if (index < 0 || index >= GetCount()) {
        return false;
    }
    entry = m_Entries[static_cast<std::size_t>(index)];
    return true;
}

void CGradientTable::Sort() {
    // Entries with equal times are kept, and IsOrdered then still returns false.
    std::stable_sort(
        m_Entries.begin(), m_Entries.end(),
        [](const CGradient& a, const CGradient& b) { return a.GetTime() < b.GetTime(); });
}

bool CGradientTable::IsOrdered() const {
    for (std::size_t i = 1; i < m_Entries.size(); ++i) {
        // Negating "less than" refuses equal times, and NaN as well, where a plain "greater than"
        // test would let both pass.
        if (!(m_Entries[i - 1].GetTime() < m_Entries[i].GetTime())) {
            return false;
        }
    }
    return true;
}
