// The "Autosampler Parameters" page of the autosampler view: the sample
// temperature and how the sample is drawn, from the method's autosampler
// parameters section. It also shows the configured loop and syringe sizes,
// which are not part of the method.
#pragma once

#include "platform/afx/controls/Controls.h"
#include "platform/hostlibs/propertyview/CGenericPropertyPage.h"
#include "platform/methodlib/CAutosamplerParamsM48.h"

#include <cstdint>
#include <string>
#include <vector>

class CLumoraM41AutosamplerViewParams : public CGenericPropertyPage {
    LUMORA_DECLARE_DYNCREATE(CLumoraM41AutosamplerViewParams)
public:
    static constexpr int s_nSetPointMin = 4;
    static constexpr int s_nSetPointMax = 40;
    static constexpr int s_nTempLimitMin = 1;
    static constexpr int s_nTempLimitMax = 20;
    static constexpr int s_nDrawDepthMin = 0;
    static constexpr int s_nDrawDepthMax = 20;
    static constexpr float s_fCustomDrawSpeedMin = 0.4f;
    static constexpr float s_fCustomDrawSpeedMax = 50.0f;
    // The draw speed list position (and value) of "Custom".
    static constexpr int s_nCustomDrawSpeed = 3;

    CLumoraM41AutosamplerViewParams();

    // The items of the draw speed list, in list order.
    static std::vector<std::string> DrawSpeedNames();

    // Load (false) or store (true) of the autosampler parameters section.
    bool DoDocDataExchange(bool store) override;

    // Selects the draw speed of the working copy (a value without an item
    // leaves the list unselected), then ShowEdits. Nothing before the
    // page's window exists.
    void UpdateCBIndex();
    // The custom speed edit is enabled exactly while "Custom" is chosen.
    void ShowEdits();
    // Reads the configured syringe and loop sizes into the page's display
    // fields and shows them.
    void UpdateStaticText();

    // The working copy, and the sizes the page shows.
    const CAutosamplerParamsM48& GetParams() const { return m_Params; }
    int GetLoopSizeShown() const { return m_nLoopSize; }
    int GetSyringeSizeShown() const { return m_nSyringeSize; }

protected:
    bool OnInitDialog() override;
    void DoDataExchange(afx::CDataExchange* pDX) override;
    void DeclareMessageMap(afx::MessageMap& map) override;

    // A person's choice sets the working copy's draw speed at once.
    void OnSelchangeDrawSpeedList();

private:
    void ExchangeCustomDrawSpeed(afx::CDataExchange* pDX);

    CAutosamplerParamsM48 m_Params;
    // Display only, in µL; never part of the method.
    int m_nLoopSize = 50;
    int m_nSyringeSize = 500;
    afx::CComboBox m_cbDrawSpeed;
};
