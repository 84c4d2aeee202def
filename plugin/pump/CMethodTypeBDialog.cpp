#include "plugin/pump/CMethodTypeBDialog.h"

#include "plugin/pump/MethodTypeResource.h"

#include "platform/hostlibs/inletutil/FloatExchange.h"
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
    float volume = methodType.GetReplacementVolume();
    DDX_EditFloat(pDX, IDC_RUNTYPE_REPLACEMENT_VOLUME, volume, 0);
    DDV_MinMaxFloat(pDX, volume, 0.0f, 9999.0f);
    methodType.SetReplacementVolume(volume);

    int strokes = methodType.GetCount();
    afx::DDX_Text(pDX, IDC_RUNTYPE_COUNT, strokes);
    afx::DDV_MinMaxInt(pDX, strokes, 1, 99);
    methodType.SetCount(strokes);
}
