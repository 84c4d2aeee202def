/*
 * One static field table drives storing, loading, comparing and printing, so these operations
 * agree on which fields exist and in what order. Each of those methods passes Fields() to the
 * matching template in FieldTable.h, and the table's accessors reach the private members.
 */
#include "platform/methodlib/CSecDimPumpInitCons.h"

#include "platform/methodlib/CLumoraMultDimMethod.h"
#include "platform/methodlib/FieldTable.h"

std::span<const CRecordField<CSecDimPumpInitCons>> CSecDimPumpInitCons::Fields() {
    using R = CSecDimPumpInitCons;
    // Row order is the stored layout: two 4-byte integers, then two texts. Moving, adding or
    // removing a row changes what an archive must contain to load.
    static constexpr CRecordField<R> s_Fields[] = {
        WholeField<&R::m_nHighPressureLimit>("High pressure limit (psi)"),
        WholeField<&R::m_nLowPressureLimit>("Low pressure limit (psi)"),
        QuotedField<&R::m_strSolventNameE>("Solvent E",
                                           "second-dimension initial conditions solvent E"),
        QuotedField<&R::m_strSolventNameF>("Solvent F",
                                           "second-dimension initial conditions solvent F"),
    };
    return s_Fields;
}

bool CSecDimPumpInitCons::Serialize(CArchiveS& ar) {
    return SerializeFields(*this, ar, Fields());
}

void CSecDimPumpInitCons::Store(CArchiveS& ar) const {
    StoreFields(*this, ar, Fields());
}

void CSecDimPumpInitCons::Print(CGenericPrint& print) const {
    PrintFields(print, "Second Dimension Initial Conditions", *this, Fields());
}

bool CSecDimPumpInitCons::operator==(const CSecDimPumpInitCons& other) const {
    return EqualFields(*this, other, Fields());
}

CSecDimPumpInitCons::CSecDimPumpInitCons(const CLumoraMultDimMethod& method)
    : CSecDimPumpInitCons(method.GetSecDimPumpInitCons()) {}
