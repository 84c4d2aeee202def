#include "plugin/pump/CWashNeedleDialog.h"

#include "plugin/pump/MethodTypeResource.h"

#include "platform/hostlibs/inletutil/FloatExchange.h"
#include "platform/methodlib/CPumpMethodType.h"

namespace {

constexpr float s_fSecondsMax = 9999.0f;

} // namespace

CWashNeedleDialog::CWashNeedleDialog(afx::CWnd* parent, CPumpMethodType* methodType)
    : CMethodTypeDialog(IDD_RUNTYPE_WASH_NEEDLE_PANEL, parent, methodType) {}

void CWashNeedleDialog::SetDefaults() {
    if (CPumpMethodType* methodType = GetMethodType()) {
        methodType->SetReplacementVolume(600.0f);
        methodType->SetCount(1);
        methodType->SetTime(6.0f);
        methodType->SetNeedleExteriorTime(15.0f);
    }
}

void CWashNeedleDialog::ExchangeFields(afx::CDataExchange* pDX, CPumpMethodType& methodType) {
    float volume = methodType.GetReplacementVolume();
    DDX_EditFloat(pDX, IDC_RUNTYPE_REPLACEMENT_VOLUME, volume, 0);
    DDV_MinMaxFloat(pDX, volume, 0.0f, 9999.0f);
    methodType.SetReplacementVolume(volume);

    int cycles = methodType.GetCount();
    afx::DDX_Text(pDX, IDC_RUNTYPE_COUNT, cycles);
    afx::DDV_MinMaxInt(pDX, cycles, 1, 99);
    methodType.SetCount(cycles);

    float injectPort = methodType.GetTime();
    DDX_EditFloat(pDX, IDC_RUNTYPE_INJECT_PORT, injectPort, 0);
    DDV_MinMaxFloat(pDX, injectPort, 0.0f, s_fSecondsMax);
    methodType.SetTime(injectPort);

    float exterior = methodType.GetNeedleExteriorTime();
    DDX_EditFloat(pDX, IDC_RUNTYPE_NEEDLE_EXTERIOR, exterior, 0);
    DDV_MinMaxFloat(pDX, exterior, 0.0f, s_fSecondsMax);
    methodType.SetNeedleExteriorTime(exterior);
}
