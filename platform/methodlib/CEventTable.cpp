/*
 * Keeps external events in time order with no two matching, which the searches and insertions rely
 * on. Storing writes a count and then the entries; loading reads them back and refuses a table
 * that breaks the order or holds a match. AddTableEntry keeps the same rules for single events by
 * replacing a match or inserting at the right place. An index is good only until the next
 * insertion, deletion or sort.
 */
#include "platform/methodlib/CEventTable.h"

#include "platform/methodlib/MethodLimits.h"
#include "platform/methodlib/RecordIO.h"

#include <algorithm>
#include <cmath>

namespace {

bool Matches(const CExternalEvent& a, const CExternalEvent& b) {
    // Times are compared exactly, without a tolerance.
    if (a.Time() != b.Time() || a.Event() != b.Event()) {
        return false;
    }
    // The action counts only for temperature events. "Switch 1" On and "Switch 1" Off, both at
    // 2.0, therefore match, and adding the second replaces the first.
    return a.Event() != EVENT_SET_TEMPERATURE || a.Action() == b.Action();
}

} // namespace

bool CEventTable::Serialize(CArchiveS& ar) {
    if (ar.IsStoring()) {
        Store(ar);
        return ar.IsOk();
    }
    return Load(ar, CMethodLimits::s_nMaxTableEntries);
}

void CEventTable::Store(CArchiveS& ar) const {
    WriteCount(ar, GetCount());
    for (const CExternalEvent& entry : m_Entries) {
        entry.Store(ar);
    }
}

bool CEventTable::Load(CArchiveS& ar, int maxEntries) {
    // The function appends without clearing, so it needs LoadRecord to hand it an empty table.
    return LoadRecord(*this, ar, [maxEntries](CEventTable& table, CArchiveS& in) {
        const int count = ReadCount(in, 0, maxEntries, "event table entry count");
        for (int i = 0; i < count && in.IsOk(); ++i) {
            CExternalEvent entry;
            entry.Serialize(in);
            // NaN compares false with everything and would slip through the order check below, so
            // it is refused here. Testing IsOk first keeps an earlier read error from being
            // reported as a bad time.
            if (in.IsOk() && !std::isfinite(entry.Time())) {
                FailField(in, "event table", "a stored time is not a finite number");
            }
            table.m_Entries.push_back(entry);
        }
        if (in.IsOk() && !table.IsOrdered()) {
            FailField(in, "event table", "stored entries are out of time order or repeated");
        }
    });
}

int CEventTable::FindTableEntry(float time, EventType event) const {
    if (m_Entries.empty() || time > m_Entries.back().Time()) {
        return -1; // after the last, in a table kept in time order
    }
    for (std::size_t i = 0; i < m_Entries.size(); ++i) {
        if (m_Entries[i].Time() == time && m_Entries[i].Event() == event) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Unlike the search without an action, this one can tell apart two temperature events at the same
// time.
int CEventTable::FindTableEntry(float time, EventType event, ActionType action) const {
    for (std::size_t i = 0; i < m_Entries.size(); ++i) {
        const CExternalEvent& e = m_Entries[i];
        if (e.Time() == time && e.Event() == event && e.Action() == action) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int CEventTable::FindMatch(const CExternalEvent& event) const {
    for (std::size_t i = 0; i < m_Entries.size(); ++i) {
        if (Matches(m_Entries[i], event)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int CEventTable::AddTableEntry(const CExternalEvent& event) {
    // A NaN time would break the ordering that the binary search below needs.
    if (!std::isfinite(event.Time())) {
        return -1;
    }
    // The table is kept in time order: an event after the last matches none.
    if (m_Entries.empty() || event.Time() > m_Entries.back().Time()) {
        if (GetCount() >= CMethodLimits::s_nMaxTableEntries) {
            return -1;
        }
        m_Entries.push_back(event);
        return GetCount() - 1;
    }
    // The match is looked for before the size check, so a full table still accepts a replacement.
    // Time and kind stay the same, so replacing in place keeps the order.
    const int existing = FindMatch(event);
    if (existing >= 0) {
        m_Entries[static_cast<std::size_t>(existing)] = event;
        return existing;
    }
    if (GetCount() >= CMethodLimits::s_nMaxTableEntries) {
        return -1;
    }
    // upper_bound finds the first later entry, so the new one goes behind those at its own time:
    // with times 1, 2, 3, another event at 2 gets index 2.
    const auto place = std::upper_bound(
        m_Entries.begin(), m_Entries.end(), event.Time(),
        [](float time, const CExternalEvent& other) { return time < other.Time(); });
    const auto inserted = m_Entries.insert(place, event);
    return static_cast<int>(inserted - m_Entries.begin());
}

int CEventTable::DeleteTableEntry(int index) {
    if (index < 0 || index >= GetCount()) {
        return -1;
    }
    // Later entries move down by one index, so a caller deleting several should work from the
    // highest index.
    m_Entries.erase(m_Entries.begin() + index);
    return index;
}

bool CEventTable::GetTableEntry(int index, CExternalEvent& event) const {
    if (index < 0 || index >= GetCount()) {
        return false;
    }
    event = m_Entries[static_cast<std::size_t>(index)];
    return true;
}

void CEventTable::Sort() {
    // Sorting does not remove matching entries, so IsOrdered can still be false afterwards.
    std::stable_sort(
        m_Entries.begin(), m_Entries.end(),
        [](const CExternalEvent& a, const CExternalEvent& b) { return a.Time() < b.Time(); });
}

bool CEventTable::IsOrdered() const {
    for (std::size_t i = 0; i < m_Entries.size(); ++i) {
        if (i > 0 && m_Entries[i].Time() < m_Entries[i - 1].Time()) {
            return false;
        }
        // Matching entries share a time, so only the entries at the same
        // time (which are adjacent) need comparing.
        for (std::size_t k = i + 1; k < m_Entries.size(); ++k) {
            if (m_Entries[k].Time() != m_Entries[i].Time()) {
                break;
            }
            if (Matches(m_Entries[i], m_Entries[k])) {
                return false;
            }
        }
    }
    return true;
}
