#include "plugin/multidim/CMulDimSamplGradPage.h"

#include "plugin/multidim/SamplingResource.h"

#include "plugin/core/CLumoraM48ViewsData.h"

#include "platform/afx/DataExchange.h"
#include "platform/hostlibs/inletutil/FloatExchange.h"
#include "platform/methodlib/CLumoraM48Method.h"
#include "platform/methodlib/CLumoraMultDimMethod.h"
#include "platform/win/Messages.h"

LUMORA_IMPLEMENT_DYNCREATE(CMulDimSamplGradPage, CLumoraM41PumpViewGradient)

namespace {

constexpr int kSamplingTimes[] = {IDC_SAMPLING_SALT_DIVERT_TIME, IDC_SAMPLING_DELAY_TIME};

} // namespace

CMulDimSamplGradPage::CMulDimSamplGradPage()
    : CLumoraM41PumpViewGradient(IDD_SAMPLING_GRADIENT, SAMPLING_GRADIENT_CAPTION) {}

float& CMulDimSamplGradPage::SamplingTime(int controlId) {
    return controlId == IDC_SAMPLING_DELAY_TIME ? m_fDelayTime : m_fSaltDivertTime;
}

// The method

bool CMulDimSamplGradPage::DoDocDataExchange(bool store) {
    if (!CLumoraM41PumpViewGradient::DoDocDataExchange(store)) {
        return false;
    }
    CLumoraM48ViewsData* data = GetViewsData();
    if (data == nullptr) {
        return true;
    }
    // Read after the gradient page's store, which may have replaced the
    // method.
    const CLumoraMultDimMethod& stored = *data->GetMethod()->GetMultiDimMethod();
    if (!store) {
        m_fSaltDivertTime = stored.GetSamplingSaltDivertTime();
        m_fDelayTime = stored.GetSamplingDelayTime();
        return true;
    }
    if (m_fSaltDivertTime == stored.GetSamplingSaltDivertTime() &&
        m_fDelayTime == stored.GetSamplingDelayTime()) {
        return true;
    }
    CLumoraM48Method method = *data->GetMethod();
    CLumoraMultDimMethod* multiDim = method.GetMultiDimMethod();
    multiDim->SetSamplingSaltDivertTime(m_fSaltDivertTime);
    multiDim->SetSamplingDelayTime(m_fDelayTime);
    data->SetMethod(method);
    SetModifiedFlag(true);
    return true;
}

// Field exchange

bool CMulDimSamplGradPage::ExchangeSamplingTime(bool store, int controlId) {
    float& working = SamplingTime(controlId);
    float value = working;
    // Run as an exchange of its own, so that the focus move of a failed
    // check starts none of the page's focus handlers.
    const bool done = ExchangeFields(store, [&](afx::CDataExchange* pDX) {
        DDX_EditFloat(pDX, controlId, value, 2);
        DDV_MinMaxFloat(pDX, value, s_fSamplingTimeMin, s_fSamplingTimeMax);
    });
    if (done && store) {
        working = value;
    }
    return done;
}

void CMulDimSamplGradPage::ExchangeSamplingTimes(afx::CDataExchange* pDX) {
    for (const int id : kSamplingTimes) {
        if (!ExchangeSamplingTime(pDX->m_bSaveAndValidate, id)) {
            // The message has been shown and the focus is on the field:
            // end the exchange that asked.
            pDX->PrepareEditCtrl(id);
            pDX->Fail();
        }
    }
}

void CMulDimSamplGradPage::DoDataExchange(afx::CDataExchange* pDX) {
    if (pDX->m_bSaveAndValidate) {
        ExchangeSamplingTimes(pDX);
        CLumoraM41PumpViewGradient::DoDataExchange(pDX);
    } else {
        CLumoraM41PumpViewGradient::DoDataExchange(pDX);
        ExchangeSamplingTimes(pDX);
    }
}

bool CMulDimSamplGradPage::DoDataExchange(bool store) {
    for (const int id : kSamplingTimes) {
        if (!ExchangeSamplingTime(store, id)) {
            return false;
        }
    }
    return CLumoraM41PumpViewGradient::DoDataExchange(store);
}

// Handlers

void CMulDimSamplGradPage::DeclareMessageMap(afx::MessageMap& map) {
    CLumoraM41PumpViewGradient::DeclareMessageMap(map);
    for (const int id : kSamplingTimes) {
        map.OnControl(id, win::EN_KILLFOCUS, [this, id] { OnKillfocusSamplingTime(id); });
    }
}

void CMulDimSamplGradPage::OnKillfocusSamplingTime(int controlId) {
    if (IsExchanging()) {
        return; // a check of a running exchange moved the focus
    }
    if (ExchangeSamplingTime(true, controlId)) {
        ExchangeSamplingTime(false, controlId);
    }
}
