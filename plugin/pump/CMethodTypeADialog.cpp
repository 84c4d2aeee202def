#include "plugin/pump/CMethodTypeADialog.h"

#include "plugin/pump/MethodTypeResource.h"

#include "platform/hostlibs/inletutil/FloatExchange.h"
#include "platform/methodlib/CPumpMethodType.h"

CMethodTypeADialog::CMethodTypeADialog(afx::CWnd* parent, CPumpMethodType* methodType)
    : CMethodTypeDialog(IDD_RUNTYPE_TIME_PANEL, parent, methodType) {}

void CMethodTypeADialog::SetDefaults() {
    if (CPumpMethodType* methodType = GetMethodType()) {
        methodType->SetTime(1.0f);
    }
}

void CMethodTypeADialog::ExchangeFields(afx::CDataExchange* pDX, CPumpMethodType& methodType) {
    float time = methodType.GetTime();
    DDX_EditFloat(pDX, IDC_RUNTYPE_TIME, time, 1);
    DDV_MinMaxFloat(pDX, time, 0.0f, 90.0f);
    methodType.SetTime(time);
}
