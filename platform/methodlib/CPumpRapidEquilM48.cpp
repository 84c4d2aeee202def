/*
 * Keeps the equilibration settings and routes storing, loading, printing and comparison through
 * one table of fields, so these operations agree on the members and their order.
 */
#include "platform/methodlib/CPumpRapidEquilM48.h"

#include "platform/methodlib/CodeNames.h"
#include "platform/methodlib/FieldTable.h"

std::span<const CRecordField<CPumpRapidEquilM48>> CPumpRapidEquilM48::Fields() {
    using R = CPumpRapidEquilM48;
    // The path comes last here, although it is a position code like the one that opens the column
    // set-up record; its text comes from the same ColumnPositionToString.
    static constexpr CRecordField<R> s_Fields[] = {
        FixedField<&R::m_fReequilibrationTime, 2>("Re-equilibration time (min)"),
        FixedField<&R::m_fPreColumnVolume, 3>("Pre-column volume (µL)"),
        FixedField<&R::m_fFlow, 3>("Flow (mL/min)"),
        FixedField<&R::m_fTime, 2>("Time (min)"),
        NamedField<&R::m_nPath, ColumnPositionToString>("Path"),
    };
    return s_Fields;
}

bool CPumpRapidEquilM48::Serialize(CArchiveS& ar) {
    return SerializeFields(*this, ar, Fields());
}

void CPumpRapidEquilM48::Store(CArchiveS& ar) const {
    StoreFields(*this, ar, Fields());
}

void CPumpRapidEquilM48::Print(CGenericPrint& print) const {
    PrintFields(print, "Rapid Equilibration", *this, Fields());
}

bool CPumpRapidEquilM48::operator==(const CPumpRapidEquilM48& other) const {
    return EqualFields(*this, other, Fields());
}
