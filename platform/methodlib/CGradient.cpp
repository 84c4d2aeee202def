/*
 * Holds one gradient entry, using a single field table to store, load and compare it, and formats
 * each value for display.
 */
#include "platform/methodlib/CGradient.h"

#include "platform/methodlib/DisplayText.h"
#include "platform/methodlib/FieldTable.h"

std::span<const CRecordField<CGradient>> CGradient::Fields() {
    using R = CGradient;
    // The percentages are stored from D down to A. All four are floats, so a swapped pair would
    // compile and silently exchange solvents on loading.
    static constexpr CRecordField<R> s_Fields[] = {
        StoredField<&R::m_fTime>(), StoredField<&R::m_nCurve>(), StoredField<&R::m_fFlow>(),
        StoredField<&R::m_fD>(),    StoredField<&R::m_fC>(),     StoredField<&R::m_fB>(),
        StoredField<&R::m_fA>(),
    };
    return s_Fields;
}

bool CGradient::Serialize(CArchiveS& ar) {
    return SerializeFields(*this, ar, Fields());
}

void CGradient::Store(CArchiveS& ar) const {
    StoreFields(*this, ar, Fields());
}

void CGradient::LoadStoredFields(CArchiveS& ar) {
    // A failure part way can leave some fields read and the rest at their old values, so the
    // caller must discard the entry when the archive reports an error.
    LoadFields(*this, ar, Fields());
}

std::string CGradient::GetTimeString() const {
    return FormatTableTime(m_fTime);
}
std::string CGradient::GetAString() const {
    return FormatFixed(m_fA, 1);
}
std::string CGradient::GetBString() const {
    return FormatFixed(m_fB, 1);
}
std::string CGradient::GetCString() const {
    return FormatFixed(m_fC, 1);
}
std::string CGradient::GetDString() const {
    return FormatFixed(m_fD, 1);
}
std::string CGradient::GetFlowString() const {
    // Three decimals, so 1.0 shows as "1.000".
    return FormatFixed(m_fFlow, 3);
}
std::string CGradient::GetCurveString() const {
    return std::to_string(m_nCurve);
}

bool CGradient::operator==(const CGradient& other) const {
    return EqualFields(*this, other, Fields());
}
