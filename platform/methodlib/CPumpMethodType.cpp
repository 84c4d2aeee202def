/*
 * Holds the run type together with one flat set of parameters shared by the routines. A single
 * field table drives storing, loading, printing and comparison, whatever the type is.
 */
#include "platform/methodlib/CPumpMethodType.h"

#include "platform/methodlib/FieldTable.h"

std::span<const CRecordField<CPumpMethodType>> CPumpMethodType::Fields() {
    using R = CPumpMethodType;
    // The rows do not depend on m_eType: a Normal method also stores and compares its wash and
    // stroke values. Two records that differ just in a parameter their type does not use are
    // therefore unequal.
    static constexpr CRecordField<R> s_Fields[] = {
        NamedField<&R::m_eType, MethodTypeToString>("Type"),
        FixedField<&R::m_fFlow, 3>("Flow (mL/min)"),
        FixedField<&R::m_fTime, 2>("Time (min; sec for Wash Needle)"),
        FixedField<&R::m_fB, 1>("Solvent B %"),
        FixedField<&R::m_fC, 1>("Solvent C %"),
        FixedField<&R::m_fD, 1>("Solvent D %"),
        FixedField<&R::m_fReplacementVolume, 0>("Replacement volume (µL)"),
        WholeField<&R::m_nCount>("Count (strokes or wash cycles)"),
        FixedField<&R::m_fNeedleExteriorTime, 0>("Needle exterior wash (sec)"),
        WholeField<&R::m_nPreparationMode>("Preparation mode"),
    };
    return s_Fields;
}

bool CPumpMethodType::Serialize(CArchiveS& ar) {
    return SerializeFields(*this, ar, Fields());
}

void CPumpMethodType::Store(CArchiveS& ar) const {
    StoreFields(*this, ar, Fields());
}

void CPumpMethodType::Print(CGenericPrint& print) const {
    PrintFields(print, "Method Type", *this, Fields());
}

bool CPumpMethodType::operator==(const CPumpMethodType& other) const {
    return EqualFields(*this, other, Fields());
}
