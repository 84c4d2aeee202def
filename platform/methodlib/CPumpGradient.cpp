/*
 * Wraps a gradient table as a section of a method, leaving storage to the table and row layout to
 * a shared print helper. The entry limit applies both on loading and on replacement.
 */
#include "platform/methodlib/CPumpGradient.h"

#include "platform/archive/CGenericPrint.h"
#include "platform/methodlib/GradientPrint.h"
#include "platform/methodlib/MethodLimits.h"
#include "platform/methodlib/RecordIO.h"

CPumpGradient::CPumpGradient() {
    // A new section therefore starts with one row, not empty.
    m_Table.AddTableEntry(CGradient());
}

bool CPumpGradient::Serialize(CArchiveS& ar) {
    if (ar.IsStoring()) {
        Store(ar);
        return ar.IsOk();
    }
    return LoadRecord(*this, ar, [](CPumpGradient& g, CArchiveS& in) {
        g.m_Table.Load(in, CMethodLimits::s_nMaxGradientEntries);
        in.PrefixError("pump gradient");
    });
}

void CPumpGradient::Store(CArchiveS& ar) const {
    m_Table.Store(ar);
}

void CPumpGradient::Print(CGenericPrint& print) const {
    print.PrintLine("Gradient Timetable");
    PrintGradientTable(print, m_Table, "  ");
}

bool CPumpGradient::SetGradientTable(const CGradientTable& table) {
    // Checked before the assignment, so a refused table leaves the old one in place.
    if (table.GetCount() > CMethodLimits::s_nMaxGradientEntries) {
        return false;
    }
    m_Table = table;
    return true;
}
