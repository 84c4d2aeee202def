// CSecDimPumpInitConsPage: the panel of the second-dimension pump's
// initial conditions: the names of its solvents E and F and its high and
// low pressure limits (0 to 5000 psi each, read from at most the first five
// characters of their edits). The second-dimension view owns it; it is
// shown inside the "Mobile Phase" page, which runs its checks and its
// exchanges from its own.
#pragma once

#include "plugin/core/CPanelPage.h"

#include "platform/afx/controls/Controls.h"
#include "platform/methodlib/CSecDimPumpInitCons.h"

#include <cstdint>

class CSecDimPumpInitConsPage : public CPanelPage {
    LUMORA_DECLARE_DYNAMIC(CSecDimPumpInitConsPage)
public:
    static constexpr std::int32_t s_nPressureMin = 0;
    static constexpr std::int32_t s_nPressureMax = 5000;
    // The caption of the only page the panel goes into.
    static constexpr const char* s_pszHostCaption = "Mobile Phase";

    // The template SECONDDIMPUMPINITCOND, caption "Initial Conditions".
    CSecDimPumpInitConsPage();

    // Makes the panel's window as a child of the page offered; only a page
    // captioned "Mobile Phase" takes it. False when no window was made (or
    // the panel has one already).
    bool CreatePanel(CGenericPropertyPage* parent) override;

    // Load (false) copies the method's second-dimension initial conditions;
    // store (true) writes a changed record into the method and sets the
    // modified flag. The data object is the one set with SetData, else the
    // view's.
    bool DoDocDataExchange(bool store) override;
    // The store-direction check of the two pressure limits (the edits as
    // they read now); false, with the framework's range message shown and
    // the focus on the field, when one lies outside 0 to 5000. Changes
    // nothing.
    bool ValidateLimits() override;

    // The working copy.
    const CSecDimPumpInitCons& GetInitCons() const { return m_InitCons; }

protected:
    bool OnInitDialog() override;
    void DoDataExchange(afx::CDataExchange* pDX) override;

private:
    void ExchangeLimits(afx::CDataExchange* pDX, std::int32_t& high, std::int32_t& low);

    CSecDimPumpInitCons m_InitCons;
    afx::CEdit m_edHighLimit;
    afx::CEdit m_edLowLimit;
};
