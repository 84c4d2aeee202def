// CMulDimSamplGradPage: the "1D Sampling Gradient" page of a comprehensive
// two-dimension sampling method. The first dimension runs the pump's
// ordinary gradient timetable, edited here exactly as on the gradient page
// this one derives from; the page adds the two times that place the
// sampling cycles: the salt-divert time of the sampling method and the
// sampling delay time, both 0.00 to 99.00 minutes with two decimals, kept
// in the method's multi-dimensional part.
//
// Both times are checked before the gradient's own fields wherever the form
// is read (the standard exchange, the entry exchange of ADD, the read that
// DELETE and CLEAR make), so a time out of range also stops those; leaving
// either field checks it and rewrites it with two decimals.
#pragma once

#include "plugin/pump/CLumoraM41PumpViewGradient.h"

class CLumoraM48Method;

class CMulDimSamplGradPage : public CLumoraM41PumpViewGradient {
    LUMORA_DECLARE_DYNCREATE(CMulDimSamplGradPage)
public:
    static constexpr float s_fSamplingTimeMin = 0.0f;
    static constexpr float s_fSamplingTimeMax = 99.0f;

    // The template 2DSAMPLGRADIENTTABLE and the caption "1D Sampling
    // Gradient"; both times 0.0.
    CMulDimSamplGradPage();

    // The gradient page's exchange with the method first; then load copies
    // both times from the method, and store writes changed times into it
    // and sets the modified flag. A store the gradient page refuses stores
    // no time either.
    bool DoDocDataExchange(bool store) override;
    // The standard exchange: storing reads and checks both times before the
    // gradient page's fields; loading shows them after the gradient page's.
    void DoDataExchange(afx::CDataExchange* pDX) override;
    // The entry exchange: both times (checked when storing), then the
    // gradient page's entry exchange, whose result it answers.
    bool DoDataExchange(bool store) override;

    // The working copies of the two times, minutes.
    float GetSamplingSaltDivertTime() const { return m_Times.saltDivert; }
    float GetSamplingDelayTime() const { return m_Times.delay; }

protected:
    void DeclareMessageMap(afx::MessageMap& map) override;

    // The focus left one of the two times: check it, then show it again.
    void OnKillfocusSamplingTime(int controlId);

private:
    // Exchanges one time in the direction of the exchange, range-checked
    // when storing; the working copy changes only when the check passes.
    // False when it failed (message shown, focus on the field).
    bool ExchangeSamplingTime(bool store, int controlId);
    // Both times, for the standard exchange: a failure ends that exchange.
    void ExchangeSamplingTimes(afx::CDataExchange* pDX);
    float& SamplingTime(int controlId);

    // The page's part of the method's multi-dimensional part.
    struct SamplingTimes {
        float saltDivert = 0.0f;
        float delay = 0.0f;
        bool operator==(const SamplingTimes&) const = default;
    };
    static SamplingTimes SamplingTimesOf(const CLumoraM48Method& method);
    static void PutSamplingTimes(CLumoraM48Method& method, const SamplingTimes& times);

    SamplingTimes m_Times;
};
