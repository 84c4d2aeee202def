/*
 * Edits the time, flow and composition of a prime and derives Solvent A from the other three. The
 * full exchange checks ranges and the sum; a lighter read, run when the focus leaves a composition
 * field, only refreshes the section and Solvent A. Flags keep the two from starting each other.
 */
#include "plugin/pump/CWetPrimeDialog.h"

#include "plugin/core/RecordFieldExchange.h"
#include "plugin/core/ScopedFlag.h"

#include "plugin/pump/MethodTypeResource.h"
#include "plugin/pump/SharedValidators.h"

#include "platform/hostlibs/inletutil/FloatExchange.h"
#include "platform/methodlib/CPumpMethodType.h"
#include "platform/text/NumberText.h"
#include "platform/win/Messages.h"

namespace {

constexpr float s_fTimeMax = 999.99f;
constexpr float s_fFlowMax = 10.0f;
constexpr float s_fFlowMin = 0.01f; // below it only 0.0 (no flow)
constexpr float s_fPercentMax = 100.0f;

// The order must match the B, C, D order of the composition arrays below, which are paired with
// these ids by index.
constexpr int s_nCompositionIds[] = {IDC_RUNTYPE_SOLVENT_B, IDC_RUNTYPE_SOLVENT_C,
                                     IDC_RUNTYPE_SOLVENT_D};

} // namespace

CWetPrimeDialog::CWetPrimeDialog(afx::CWnd* parent, CPumpMethodType* methodType)
    : CMethodTypeDialog(IDD_RUNTYPE_WET_PRIME_PANEL, parent, methodType) {}

void CWetPrimeDialog::SetDefaults() {
    if (CPumpMethodType* methodType = GetMethodType()) {
        methodType->SetTime(1.0f);
        methodType->SetFlow(1.0f);
        methodType->SetB(0.0f);
        methodType->SetC(0.0f);
        methodType->SetD(0.0f);
    }
}

float CWetPrimeDialog::SolventA(const CPumpMethodType& methodType) {
    // B 50, C 30 and D 25 give -5, shown as 0.0; this can happen because the read on focus loss
    // checks no sum.
    const float a = 100.0f - methodType.GetB() - methodType.GetC() - methodType.GetD();
    return a < 0.0f ? 0.0f : a;
}

void CWetPrimeDialog::ExchangeFields(afx::CDataExchange* pDX, CPumpMethodType& methodType) {
    DDX_FloatField(pDX, IDC_RUNTYPE_TIME, methodType, &CPumpMethodType::GetTime,
                   &CPumpMethodType::SetTime, 2, 0.0f, s_fTimeMax);

    float flow = methodType.GetFlow();
    DDX_EditFloat(pDX, IDC_RUNTYPE_FLOW, flow, 3);
    if (pDX->m_bSaveAndValidate) {
        // Two ranges let 0.0 through while closing the gap above it: 0.005 is refused, 0.01 and
        // 10.0 are accepted.
        DDV_MinMaxTwoRanges(pDX, flow, 0.0f, 0.0f, s_fFlowMin, s_fFlowMax);
    }
    methodType.SetFlow(flow);

    float composition[] = {methodType.GetB(), methodType.GetC(), methodType.GetD()};
    for (int i = 0; i < 3; ++i) {
        DDX_EditFloat(pDX, s_nCompositionIds[i], composition[i], 1);
        DDV_MinMaxFloat(pDX, composition[i], 0.0f, s_fPercentMax);
    }
    // Each share can pass its own check and the total still be too high: 60, 30 and 20 make 110.
    DDV_CompositionSum(pDX, composition, 3, s_fPercentMax);
    methodType.SetB(composition[0]);
    methodType.SetC(composition[1]);
    methodType.SetD(composition[2]);
    // On save this is still the base class's copy, so Solvent A comes from the values just read.
    ShowSolventA(methodType);
}

void CWetPrimeDialog::DeclareMessageMap(afx::MessageMap& map) {
    CMethodTypeDialog::DeclareMessageMap(map);
    for (const int id : s_nCompositionIds) {
        map.OnControl(id, win::EN_KILLFOCUS, [this] { OnKillfocusComposition(); });
    }
}

void CWetPrimeDialog::OnKillfocusComposition() {
    CPumpMethodType* methodType = GetMethodType();
    // A refused field moves the focus, which can raise this notification again in the middle of a
    // read or a full exchange; both flags stop that nested run.
    if (methodType == nullptr || m_bReading || IsExchanging() || !HasWindow()) {
        return;
    }
    float composition[] = {methodType->GetB(), methodType->GetC(), methodType->GetD()};
    bool read = false;
    {
        const ScopedFlag scope(m_bReading);
        // Only the three composition edits are read, so an unfinished time or flow does not get in
        // the way.
        read = ExchangeData(true, [&](afx::CDataExchange* pDX) {
            for (int i = 0; i < 3; ++i) {
                DDX_EditFloat(pDX, s_nCompositionIds[i], composition[i], 1);
            }
        });
    }
    if (!read) {
        return; // the exchange has said why and focused the field
    }
    // The values wait in the local array until all three are read, so a bad text in D leaves B and
    // C unchanged too.
    methodType->SetB(composition[0]);
    methodType->SetC(composition[1]);
    methodType->SetD(composition[2]);
    ShowSolventA(*methodType);
}

void CWetPrimeDialog::ShowSolventA(const CPumpMethodType& methodType) {
    SetDlgItemText(IDC_RUNTYPE_SOLVENT_A, text::FormatFixed(SolventA(methodType), 1));
}
