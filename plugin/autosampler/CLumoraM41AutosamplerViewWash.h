// The "Wash Parameters" page of the autosampler view: needle and inject
// port washing and the syringe purge, from the method's wash section.
#pragma once

#include "platform/afx/controls/Controls.h"
#include "platform/hostlibs/propertyview/CGenericPropertyPage.h"
#include "platform/methodlib/CAutosamplerWashM48.h"

#include <string>
#include <vector>

class CLumoraM41AutosamplerViewWash : public CGenericPropertyPage {
    LUMORA_DECLARE_DYNCREATE(CLumoraM41AutosamplerViewWash)
public:
    static constexpr int s_nWashTimeMin = 0;
    static constexpr int s_nWashTimeMax = 99;
    static constexpr int s_nWashCyclesMin = 0;
    static constexpr int s_nWashCyclesMax = 10;
    static constexpr float s_fReplacementVolumeMin = 0.0f;
    static constexpr float s_fReplacementVolumeMax = 9999.0f;

    CLumoraM41AutosamplerViewWash();

    // The items of the two lists, in list order. The frequency is the
    // position in its list; the sequence is the position plus one.
    static std::vector<std::string> WashFrequencyNames();
    static std::vector<std::string> WashSequenceNames();

    // Load (false) or store (true) of the wash section.
    bool DoDocDataExchange(bool store) override;

    // Selects the list items of the working copy's values; a value without
    // an item leaves its list unselected. Nothing before the page's window
    // exists.
    void UpdateCBIndex();

    // The working copy.
    const CAutosamplerWashM48& GetWash() const { return m_Wash; }

protected:
    bool OnInitDialog() override;
    void DoDataExchange(afx::CDataExchange* pDX) override;
    void DeclareMessageMap(afx::MessageMap& map) override;

    // A person's choice sets the working copy's value at once.
    void OnSelchangeWashFrequency();
    void OnSelchangeWashSequence();

private:
    CAutosamplerWashM48 m_Wash;
    afx::CComboBox m_cbWashFrequency;
    afx::CComboBox m_cbWashSequence;
};
