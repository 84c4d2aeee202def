// The "Inject" dialog: before a direct injection the person confirms the
// vial reference and the injection volume of the method. With the fill
// mode "Full Loop" the volume shows but cannot be edited; its range check
// still applies.
#pragma once

#include "platform/afx/Dialog.h"

#include <cstdint>
#include <string>

class CRunMethod : public afx::CDialog {
public:
    CRunMethod();

    std::string m_strVialReference;
    float m_fInjectionVolume = 0.0f; // µL
    std::int32_t m_nFillMode = 0;    // 0 "Full Loop", 1 "Partial Loop"; input only

    static constexpr float s_fVolumeMin = 0.1f;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(afx::CDataExchange* pDX) override;
};
