/*
 * Describes the injection record once, as a table of fields, and runs serializing, storing,
 * printing and comparing over that table. A member without an entry is therefore skipped by all
 * four, equality included.
 */
#include "platform/methodlib/CAutosamplerInjectM48.h"

#include "platform/methodlib/CodeNames.h"
#include "platform/methodlib/FieldTable.h"

std::span<const CRecordField<CAutosamplerInjectM48>> CAutosamplerInjectM48::Fields() {
    using R = CAutosamplerInjectM48;
    // The table must be static: the span returned only points at it, and a plain local array would
    // be gone when the function returns.
    static constexpr CRecordField<R> s_Fields[] = {
        NamedField<&R::m_eInjectionMode, InjectionModeToString>("Injection mode"),
        NamedField<&R::m_nFillMode, FillModeToString>("Fill mode"),
        FixedField<&R::m_fOverfillFactor, 1>("Overfill factor"),
        FixedField<&R::m_fInjectionVolume, 2>("Injection volume (µL)"),
        FixedField<&R::m_fPreSampleAir, 1>("Pre-sample air (µL)"),
        FixedField<&R::m_fPostSampleAir, 1>("Post-sample air (µL)"),
        FixedField<&R::m_fLoopOfflineTime, 2>("Loop off-line time (min)"),
        QuotedField<&R::m_strVialReference>("Vial reference", "injection vial reference"),
    };
    return s_Fields;
}

bool CAutosamplerInjectM48::Serialize(CArchiveS& ar) {
    return SerializeFields(*this, ar, Fields());
}

// Being const, this can write a record that the caller may not change, which Serialize cannot.
void CAutosamplerInjectM48::Store(CArchiveS& ar) const {
    StoreFields(*this, ar, Fields());
}

void CAutosamplerInjectM48::Print(CGenericPrint& print) const {
    PrintFields(print, "Injection Parameters", *this, Fields());
}

bool CAutosamplerInjectM48::operator==(const CAutosamplerInjectM48& other) const {
    return EqualFields(*this, other, Fields());
}
