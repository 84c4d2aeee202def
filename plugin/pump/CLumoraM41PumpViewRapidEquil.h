// The "Rapid Equil" page of the pump view: the path, flow and time of a
// rapid system equilibration, and the column's re-equilibration time and
// pre-column volume. The path list offers only the paths of the configured
// column-switching valve, as the configured column type was when the
// page's window was set up. The pump view finds the page by its caption.
#pragma once

#include "platform/afx/controls/Controls.h"
#include "platform/hostlibs/propertyview/CGenericPropertyPage.h"
#include "platform/methodlib/CPumpRapidEquilM48.h"

#include <cstdint>
#include <string>
#include <vector>

class CLumoraM41PumpViewRapidEquil : public CGenericPropertyPage {
    LUMORA_DECLARE_DYNCREATE(CLumoraM41PumpViewRapidEquil)
public:
    // The page's caption.
    static constexpr const char* RAPIDEQUIL_CAPTION = "Rapid Equil";

    static constexpr float s_fTimeMin = 0.0f;
    static constexpr float s_fTimeMax = 999.99f;
    static constexpr float s_fPreColumnVolumeMin = 0.0f;
    static constexpr float s_fPreColumnVolumeMax = 10000.0f;
    // The flow is 0, or lies between these two.
    static constexpr float s_fFlowMin = 0.01f;
    static constexpr float s_fFlowMax = 10.0f;

    CLumoraM41PumpViewRapidEquil();

    // The names the path list holds for a column type, in list order.
    static std::vector<std::string> PathNames(std::int32_t columnType);
    // The path kept for a column type: the stored one when the type accepts
    // it, else -3 ("Off").
    static std::int32_t ValidatePath(std::int32_t columnType, std::int32_t path);

    // Load (false) or store (true) of the rapid equilibration section.
    bool DoDocDataExchange(bool store) override;

    // The working copy.
    const CPumpRapidEquilM48& GetRapidEquil() const { return m_RapidEquil; }

protected:
    bool OnInitDialog() override;
    void DoDataExchange(afx::CDataExchange* pDX) override;
    void DeclareMessageMap(afx::MessageMap& map) override;

    // Fills the path list for the column type read now.
    void BuildColumnList();
    // Selects the working copy's path in the list, or "Off" (and path -3)
    // when the list lacks it; then ShowEdits.
    void UpdateCBIndex();
    // Takes the path from the selected item; flow and time apply unless the
    // path is "Off".
    void ShowEdits();
    void OnSelchangePath();

private:
    std::int32_t ColumnType() const;

    CPumpRapidEquilM48 m_RapidEquil;
    afx::CComboBox m_cbPath;
    std::int32_t m_nListColumnType = 0;
    bool m_bListBuilt = false;
};
