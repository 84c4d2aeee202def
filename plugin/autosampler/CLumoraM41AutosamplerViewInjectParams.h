// The "Injection Parameters" page of the autosampler view: injection mode,
// loop filling, aspirated air, loop off-line time and overfill factor of
// the method's injection section. The injection volume and the vial
// reference of that section belong to the "Inject" dialog of the data
// object; the page never changes them.
//
// The loop off-line time may reach the loop off-line bound: one value for
// the whole program, 1.0 min until an injection page first exchanges a
// method and from then on the run time of the method last exchanged by any
// injection page.
#pragma once

#include "platform/afx/controls/Controls.h"
#include "platform/hostlibs/propertyview/CGenericPropertyPage.h"
#include "platform/methodlib/CAutosamplerInjectM48.h"

#include <string>
#include <vector>

class CLumoraM41AutosamplerViewInjectParams : public CGenericPropertyPage {
    LUMORA_DECLARE_DYNCREATE(CLumoraM41AutosamplerViewInjectParams)
public:
    static constexpr float s_fAirMin = 0.0f;
    static constexpr float s_fAirMax = 10.0f;
    static constexpr float s_fLoopOfflineTimeMin = 0.0f;
    static constexpr float s_fOverfillFactorMin = 1.0f;
    static constexpr float s_fOverfillFactorMax = 99.9f;
    // The loop off-line bound before any method was exchanged.
    static constexpr float s_fLoopOfflineBoundInitial = 1.0f;

    CLumoraM41AutosamplerViewInjectParams();

    // The items of the two lists, in list order.
    static std::vector<std::string> InjectTypeNames();
    static std::vector<std::string> FillModeNames();
    // Inject Type list position to injection mode: 0 sequential, 1
    // parallel, 2 manual; any other position is sequential.
    static INJECTION_MODE TranslateSelectionToInjectMode(int selection);
    // Injection mode to list position; a mode without an item of its own
    // shows as sequential (position 0).
    static int TranslateInjectModeToSelection(INJECTION_MODE mode);

    // The program-wide upper limit of the loop off-line time, in minutes.
    static float GetLoopOfflineBound();
    static void SetLoopOfflineBound(float bound);

    // Load (false) or store (true) of the injection section; both set the
    // loop off-line bound to the method's run time first.
    bool DoDocDataExchange(bool store) override;

    // Selects the list items of the working copy's values (a value without
    // an item leaves its list unselected), then ShowEdits. Nothing before
    // the page's window exists.
    void UpdateCBIndex();
    // Every field of the page stays enabled, whatever the modes.
    void ShowEdits();

    // The working copy.
    const CAutosamplerInjectM48& GetInject() const { return m_Inject; }

protected:
    bool OnInitDialog() override;
    void DoDataExchange(afx::CDataExchange* pDX) override;
    void DeclareMessageMap(afx::MessageMap& map) override;

    // A person's choice in a list sets the working copy's value at once.
    void OnSelchangeInjectType();
    void OnSelchangeMode();

private:
    CAutosamplerInjectM48 m_Inject;
    afx::CComboBox m_cbInjectType;
    afx::CComboBox m_cbFillMode;
};
