/*
 * Stores, loads, prints and compares the sample temperature and draw settings by handing one field
 * table to the shared FieldTable.h helpers.
 */
#include "platform/methodlib/CAutosamplerParamsM48.h"

#include "platform/methodlib/CodeNames.h"
#include "platform/methodlib/FieldTable.h"

std::span<const CRecordField<CAutosamplerParamsM48>> CAutosamplerParamsM48::Fields() {
    using R = CAutosamplerParamsM48;
    // The entry order is the stored order, so moving, adding or dropping an entry changes the
    // layout and data stored earlier no longer lines up. The table is static, so the returned span
    // stays valid after the call.
    static constexpr CRecordField<R> s_Fields[] = {
        WholeField<&R::m_nSampleTempSetPoint>("Sample temperature (°C)"),
        WholeField<&R::m_nSampleTempLimit>("Sample temperature limit (+/- °C)"),
        WholeField<&R::m_nDrawDepth>("Draw depth (mm)"),
        NamedField<&R::m_nDrawSpeed, DrawSpeedToString>("Draw speed"),
        FixedField<&R::m_fCustomDrawSpeed, 1>("Custom draw speed (µL/s)"),
        NamedField<&R::m_nSeekWellBottom, FlagToString>("Seek well bottom"),
        NamedField<&R::m_nCheckPlateHeight, FlagToString>("Check plate height"),
    };
    return s_Fields;
}

bool CAutosamplerParamsM48::Serialize(CArchiveS& ar) {
    return SerializeFields(*this, ar, Fields());
}

void CAutosamplerParamsM48::Store(CArchiveS& ar) const {
    StoreFields(*this, ar, Fields());
}

void CAutosamplerParamsM48::Print(CGenericPrint& print) const {
    PrintFields(print, "Autosampler Parameters", *this, Fields());
}

bool CAutosamplerParamsM48::operator==(const CAutosamplerParamsM48& other) const {
    // Equality follows the table too: a member without an entry would be neither stored, printed
    // nor compared.
    return EqualFields(*this, other, Fields());
}
