/*
 * Gives the base panel its single field and that field's default; the base class decides when the
 * exchange runs and which section it works on.
 */
#include "plugin/pump/CMethodTypeADialog.h"

#include "plugin/pump/MethodTypeResource.h"

#include "plugin/core/RecordFieldExchange.h"

#include "platform/methodlib/CPumpMethodType.h"

CMethodTypeADialog::CMethodTypeADialog(afx::CWnd* parent, CPumpMethodType* methodType)
    : CMethodTypeDialog(IDD_RUNTYPE_TIME_PANEL, parent, methodType) {}

void CMethodTypeADialog::SetDefaults() {
    // Without a bound section there is nothing to write to, so the default is skipped.
    if (CPumpMethodType* methodType = GetMethodType()) {
        methodType->SetTime(1.0f);
    }
}

void CMethodTypeADialog::ExchangeFields(afx::CDataExchange* pDX, CPumpMethodType& methodType) {
    DDX_FloatField(pDX, IDC_RUNTYPE_TIME, methodType, &CPumpMethodType::GetTime,
                   &CPumpMethodType::SetTime, 1, 0.0f, 90.0f);
}
