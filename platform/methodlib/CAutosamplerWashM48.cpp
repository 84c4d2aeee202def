/*
 * Stores, loads, prints and compares the wash and purge settings through one field table that each
 * of these operations passes to the shared helpers.
 */
#include "platform/methodlib/CAutosamplerWashM48.h"

#include "platform/methodlib/CodeNames.h"
#include "platform/methodlib/FieldTable.h"

std::span<const CRecordField<CAutosamplerWashM48>> CAutosamplerWashM48::Fields() {
    using R = CAutosamplerWashM48;
    // Entries stand in stored order. Four of the six are plain 32-bit integers before the volume,
    // so swapping two of them would still compile but load values into the wrong settings.
    static constexpr CRecordField<R> s_Fields[] = {
        NamedField<&R::m_nWashFrequency, WashFrequencyToString>("Wash frequency"),
        WholeField<&R::m_nNeedleExteriorWashTime>("Needle exterior wash (s)"),
        WholeField<&R::m_nInjectPortWashTime>("Inject port wash (s)"),
        WholeField<&R::m_nWashCycles>("Wash cycles"),
        FixedField<&R::m_fPurgeReplacementVolume, 1>("Purge replacement volume (µL)"),
        NamedField<&R::m_nWashSequence, WashSequenceToString>("Wash sequence"),
    };
    return s_Fields;
}

bool CAutosamplerWashM48::Serialize(CArchiveS& ar) {
    return SerializeFields(*this, ar, Fields());
}

void CAutosamplerWashM48::Store(CArchiveS& ar) const {
    StoreFields(*this, ar, Fields());
}

void CAutosamplerWashM48::Print(CGenericPrint& print) const {
    // Takes labels and number formats from the same table, so a new entry is printed without a
    // change here.
    PrintFields(print, "Wash Parameters", *this, Fields());
}

bool CAutosamplerWashM48::operator==(const CAutosamplerWashM48& other) const {
    return EqualFields(*this, other, Fields());
}
