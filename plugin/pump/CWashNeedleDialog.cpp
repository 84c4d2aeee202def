/*
 * Supplies the four wash settings and their defaults to the base panel. ExchangeFields handles
 * them in a fixed order, so on save the first field refused is the one reported.
 */
#include "plugin/pump/CWashNeedleDialog.h"

#include "plugin/pump/MethodTypeResource.h"

#include "plugin/core/RecordFieldExchange.h"

#include "platform/methodlib/CPumpMethodType.h"

namespace {

constexpr float s_fSecondsMax = 9999.0f;

} // namespace

CWashNeedleDialog::CWashNeedleDialog(afx::CWnd* parent, CPumpMethodType* methodType)
    : CMethodTypeDialog(IDD_RUNTYPE_WASH_NEEDLE_PANEL, parent, methodType) {}

void CWashNeedleDialog::SetDefaults() {
    if (CPumpMethodType* methodType = GetMethodType()) {
        methodType->SetReplacementVolume(600.0f);
        // The syringe panel keeps its strokes in this same member, with a default of 6.
        methodType->SetCount(1);
        methodType->SetTime(6.0f);
        methodType->SetNeedleExteriorTime(15.0f);
    }
}

void CWashNeedleDialog::ExchangeFields(afx::CDataExchange* pDX, CPumpMethodType& methodType) {
    DDX_FloatField(pDX, IDC_RUNTYPE_REPLACEMENT_VOLUME, methodType,
                   &CPumpMethodType::GetReplacementVolume, &CPumpMethodType::SetReplacementVolume,
                   0, 0.0f, 9999.0f);

    // At least one cycle is required, while the volume and both times may be 0.
    DDX_IntField(pDX, IDC_RUNTYPE_COUNT, methodType, &CPumpMethodType::GetCount,
                 &CPumpMethodType::SetCount, 1, 99);

    // The general time member holds the inject port time here. It may reach 9999.0 seconds,
    // whereas the wet prime panel limits the same member to 999.99.
    DDX_FloatField(pDX, IDC_RUNTYPE_INJECT_PORT, methodType, &CPumpMethodType::GetTime,
                   &CPumpMethodType::SetTime, 0, 0.0f, s_fSecondsMax);

    DDX_FloatField(pDX, IDC_RUNTYPE_NEEDLE_EXTERIOR, methodType,
                   &CPumpMethodType::GetNeedleExteriorTime, &CPumpMethodType::SetNeedleExteriorTime,
                   0, 0.0f, s_fSecondsMax);
}
