/*
 * Describes the record's fields once in a static table, which storing, loading, printing and
 * comparing all receive. A field added to the class needs a row there to take part in them.
 */
#include "platform/methodlib/CPumpColumnSetupM48.h"

#include "platform/methodlib/CodeNames.h"
#include "platform/methodlib/FieldTable.h"

std::span<const CRecordField<CPumpColumnSetupM48>> CPumpColumnSetupM48::Fields() {
    using R = CPumpColumnSetupM48;
    // Static storage keeps the returned span valid after the call; row order is the archive order,
    // so reordering changes the stored layout.
    static constexpr CRecordField<R> s_Fields[] = {
        NamedField<&R::m_nPosition, ColumnPositionToString>("Position"),
        FixedField<&R::m_fEquilibrationTime, 2>("Equilibration time (min)"),
        WholeField<&R::m_nSetTemperature>("Set temperature (°C)"),
        WholeField<&R::m_nTemperatureLimit>("Temperature limit (+/- °C)"),
    };
    return s_Fields;
}

bool CPumpColumnSetupM48::Serialize(CArchiveS& ar) {
    return SerializeFields(*this, ar, Fields());
}

void CPumpColumnSetupM48::Store(CArchiveS& ar) const {
    StoreFields(*this, ar, Fields());
}

void CPumpColumnSetupM48::Print(CGenericPrint& print) const {
    PrintFields(print, "Column Set-up", *this, Fields());
}

bool CPumpColumnSetupM48::operator==(const CPumpColumnSetupM48& other) const {
    return EqualFields(*this, other, Fields());
}
