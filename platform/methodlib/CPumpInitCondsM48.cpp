/*
 * Lists the starting settings of the pump in one static table of member pointers, labels and
 * formatters. Saving, loading, printing and comparison each pass that table to a shared helper, so
 * none of them names a field itself. The table's order is thus the archive's order as well.
 */
#include "platform/methodlib/CPumpInitCondsM48.h"

#include "platform/methodlib/CodeNames.h"
#include "platform/methodlib/FieldTable.h"

std::span<const CRecordField<CPumpInitCondsM48>> CPumpInitCondsM48::Fields() {
    using R = CPumpInitCondsM48;
    // The percentages run from D down to A while the solvent names run from A to D. Rows of the
    // same type, such as Initial D and Initial A, could be swapped and still compile, but existing
    // archives would then load each value into the other's member.
    static constexpr CRecordField<R> s_Fields[] = {
        FixedField<&R::m_fFlowRamp, 2>("Flow ramp (min to 10 mL/min)"),
        FixedField<&R::m_fInitialFlow, 3>("Initial flow (mL/min)"),
        FixedField<&R::m_fRunTime, 2>("Run time (min)"),
        FixedField<&R::m_fInitialD, 1>("Initial D %"),
        FixedField<&R::m_fInitialC, 1>("Initial C %"),
        FixedField<&R::m_fInitialB, 1>("Initial B %"),
        FixedField<&R::m_fInitialA, 1>("Initial A %"),
        WholeField<&R::m_nHighPressureLimit>("High pressure limit (psi)"),
        WholeField<&R::m_nLowPressureLimit>("Low pressure limit (psi)"),
        QuotedField<&R::m_strSolventNameA>("Solvent A", "initial conditions solvent A"),
        QuotedField<&R::m_strSolventNameB>("Solvent B", "initial conditions solvent B"),
        QuotedField<&R::m_strSolventNameC>("Solvent C", "initial conditions solvent C"),
        QuotedField<&R::m_strSolventNameD>("Solvent D", "initial conditions solvent D"),
        NamedField<&R::m_nSolventBInUse, FlagToString>("Solvent B in use"),
        NamedField<&R::m_nSolventCInUse, FlagToString>("Solvent C in use"),
        NamedField<&R::m_nSolventDInUse, FlagToString>("Solvent D in use"),
        NamedField<&R::m_nDegasserMode, DegasserModeToString>("Degasser mode"),
        FixedField<&R::m_fStrokeVolume, 0>("Stroke volume (µL)"),
    };
    return s_Fields;
}

bool CPumpInitCondsM48::Serialize(CArchiveS& ar) {
    return SerializeFields(*this, ar, Fields());
}

void CPumpInitCondsM48::Store(CArchiveS& ar) const {
    StoreFields(*this, ar, Fields());
}

void CPumpInitCondsM48::Print(CGenericPrint& print) const {
    PrintFields(print, "Initial Conditions", *this, Fields());
}

bool CPumpInitCondsM48::operator==(const CPumpInitCondsM48& other) const {
    return EqualFields(*this, other, Fields());
}
