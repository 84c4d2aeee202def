// CPumpGradient: the pump's gradient timetable section of a method; at most
// CMethodLimits::s_nMaxGradientEntries entries.
#pragma once

#include "platform/archive/VaultObject.h"
#include "platform/methodlib/CGradientTable.h"

class CGenericPrint;

class CPumpGradient : public VaultObject {
public:
    // One entry, a default CGradient at time 0.0.
    CPumpGradient();

    const char* GetClassName() const override { return "CPumpGradient"; }
    bool Serialize(CArchiveS& ar) override;
    void Store(CArchiveS& ar) const;
    // Prints the heading "Gradient Timetable" and the entries as rows.
    void Print(CGenericPrint& print) const;

    const CGradientTable& GetGradientTable() const { return m_Table; }
    // Replaces the table; false (and unchanged) when it has more entries than
    // the section allows.
    bool SetGradientTable(const CGradientTable& table);

    bool operator==(const CPumpGradient& other) const { return m_Table == other.m_Table; }
    bool operator!=(const CPumpGradient& other) const { return !(*this == other); }

private:
    CGradientTable m_Table;
};
