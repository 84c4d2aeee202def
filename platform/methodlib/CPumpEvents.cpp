/*
 * Wraps an event table as a section of a method, passing storage to the table and laying out the
 * printout itself. The same entry limit is handed to loading and checked when a table is set.
 */
#include "platform/methodlib/CPumpEvents.h"

#include "platform/archive/CGenericPrint.h"
#include "platform/methodlib/MethodLimits.h"
#include "platform/methodlib/RecordIO.h"
#include "platform/methodlib/TextTable.h"

bool CPumpEvents::Serialize(CArchiveS& ar) {
    if (ar.IsStoring()) {
        Store(ar);
        return ar.IsOk();
    }
    return LoadRecord(*this, ar, [](CPumpEvents& e, CArchiveS& in) {
        e.m_Table.Load(in, CMethodLimits::s_nMaxEventEntries);
        in.PrefixError("pump events");
    });
}

void CPumpEvents::Store(CArchiveS& ar) const {
    m_Table.Store(ar);
}

void CPumpEvents::Print(CGenericPrint& print) const {
    print.PrintLine("Event Timetable");
    // Returns before the column headings are built, so an empty section prints just two lines.
    if (m_Table.IsEmpty()) {
        print.PrintLine("  No entries");
        return;
    }
    CTextTable table({"Time", "Event", "Action", "Value"});
    for (const CExternalEvent& e : m_Table.GetEntries()) {
        // Cells must keep the order of the headings above.
        table.AddRow(
            {e.GetTimeString(), e.GetEventString(), e.GetActionString(), e.GetParameterString()});
    }
    table.Print(print, "  ");
}

bool CPumpEvents::SetEventTable(const CEventTable& table) {
    // A table exactly at the limit is accepted.
    if (table.GetCount() > CMethodLimits::s_nMaxEventEntries) {
        return false;
    }
    m_Table = table;
    return true;
}
