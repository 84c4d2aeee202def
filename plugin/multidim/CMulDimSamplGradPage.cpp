/*
 * Carries two sampling times between the method, the working copy m_Times and two edit fields, on
 * top of the gradient page it derives from. Loading runs from the method through DoDocDataExchange
 * into m_Times, and from there into the fields; storing goes the other way. Both DoDataExchange
 * overloads and the focus handler go through ExchangeSamplingTime, where the range check stands
 * between a field and m_Times. The method is written from m_Times and not from the fields, so
 * typed values must be read first.
 */
#include "plugin/multidim/CMulDimSamplGradPage.h"

#include "plugin/multidim/SamplingResource.h"

#include "plugin/core/StoreMethodSection.h"

#include "platform/afx/DataExchange.h"
#include "platform/hostlibs/inletutil/FloatExchange.h"
#include "platform/methodlib/CLumoraM48Method.h"
#include "platform/methodlib/CLumoraMultDimMethod.h"
#include "platform/win/Messages.h"

LUMORA_IMPLEMENT_DYNCREATE(CMulDimSamplGradPage, CLumoraM41PumpViewGradient)

namespace {

// The order is the order of checking: with both times out of range, the salt-divert field is the
// one reported.
constexpr int kSamplingTimes[] = {IDC_SAMPLING_SALT_DIVERT_TIME, IDC_SAMPLING_DELAY_TIME};

} // namespace

CMulDimSamplGradPage::CMulDimSamplGradPage()
    : CLumoraM41PumpViewGradient(IDD_SAMPLING_GRADIENT, SAMPLING_GRADIENT_CAPTION) {}

float& CMulDimSamplGradPage::SamplingTime(int controlId) {
    return controlId == IDC_SAMPLING_DELAY_TIME ? m_Times.delay : m_Times.saltDivert;
}

// The method

CMulDimSamplGradPage::SamplingTimes
CMulDimSamplGradPage::SamplingTimesOf(const CLumoraM48Method& method) {
    const CLumoraMultDimMethod& multiDim = *method.GetMultiDimMethod();
    return {multiDim.GetSamplingSaltDivertTime(), multiDim.GetSamplingDelayTime()};
}

void CMulDimSamplGradPage::PutSamplingTimes(CLumoraM48Method& method, const SamplingTimes& times) {
    CLumoraMultDimMethod& multiDim = *method.GetMultiDimMethod();
    multiDim.SetSamplingSaltDivertTime(times.saltDivert);
    multiDim.SetSamplingDelayTime(times.delay);
}

bool CMulDimSamplGradPage::DoDocDataExchange(bool store) {
    if (!CLumoraM41PumpViewGradient::DoDocDataExchange(store)) {
        return false;
    }
    // After the gradient page's store, which may have replaced the method.
    return ExchangeMethodSection(*this, store, m_Times, SamplingTimesOf, PutSamplingTimes);
}

// Field exchange

bool CMulDimSamplGradPage::ExchangeSamplingTime(bool store, int controlId) {
    // A reference into m_Times, while the exchange works on a copy. With 5.00 held and 120 typed,
    // the check against 99 fails and 5.00 stays.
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
    // The times are taken one after the other: if the salt-divert time passes and the delay fails,
    // the new salt-divert time is already in m_Times when this answers false.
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
        // The id is captured by value, because the handler runs long after the loop variable is
        // gone.
        map.OnControl(id, win::EN_KILLFOCUS, [this, id] { OnKillfocusSamplingTime(id); });
    }
}

void CMulDimSamplGradPage::OnKillfocusSamplingTime(int controlId) {
    if (IsExchanging()) {
        return; // a check of a running exchange moved the focus
    }
    // Showing the value again depends on a passed check, so a refused text stays in the field for
    // correction; an accepted 7.5 comes back as 7.50.
    if (ExchangeSamplingTime(true, controlId)) {
        ExchangeSamplingTime(false, controlId);
    }
}
