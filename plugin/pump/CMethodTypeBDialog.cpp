/*
 * Supplies two fields and their defaults to the base panel, which hands ExchangeFields the bound
 * section on load and a copy of it on save.
 */
#include "plugin/pump/CMethodTypeBDialog.h"

#include "plugin/pump/MethodTypeResource.h"

#include "plugin/core/RecordFieldExchange.h"

#include "platform/methodlib/CPumpMethodType.h"

CMethodTypeBDialog::CMethodTypeBDialog(afx::CWnd* parent, CPumpMethodType* methodType)
    : CMethodTypeDialog(IDD_RUNTYPE_REFRESH_SYRINGE_PANEL, parent, methodType) {}

void CMethodTypeBDialog::SetDefaults() {
    if (CPumpMethodType* methodType = GetMethodType()) {
        methodType->SetReplacementVolume(600.0f);
        methodType->SetCount(6);
    }
}

void CMethodTypeBDialog::ExchangeFields(afx::CDataExchange* pDX, CPumpMethodType& methodType) {
    DDX_FloatField(pDX, IDC_RUNTYPE_REPLACEMENT_VOLUME, methodType,
                   &CPumpMethodType::GetReplacementVolume, &CPumpMethodType::SetReplacementVolume,
                   0, 0.0f, 9999.0f);

    // The count starts at 1, so 0 strokes is refused on save, although the volume above may be 0.
    DDX_IntField(pDX, IDC_RUNTYPE_COUNT, methodType, &CPumpMethodType::GetCount,
                 &CPumpMethodType::SetCount, 1, 99);
}
