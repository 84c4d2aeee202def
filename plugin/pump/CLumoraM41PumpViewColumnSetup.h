// The "Column" page of the pump view: the column position the method runs
// on, the equilibration time after a column change, and the column
// temperature with its tolerance. The position list offers only the
// positions of the configured column-switching valve, as the configured
// column type was when the page's window was set up.
#pragma once

#include "platform/afx/controls/Controls.h"
#include "platform/hostlibs/propertyview/CGenericPropertyPage.h"
#include "platform/methodlib/CPumpColumnSetupM48.h"

#include <cstdint>
#include <string>
#include <vector>

class CLumoraM41PumpViewColumnSetup : public CGenericPropertyPage {
    LUMORA_DECLARE_DYNCREATE(CLumoraM41PumpViewColumnSetup)
public:
    static constexpr const char* s_pszCaption = "Column";
    static constexpr float s_fEquilibrationTimeMin = 0.0f;
    static constexpr float s_fEquilibrationTimeMax = 999.99f;
    static constexpr int s_nSetTemperatureMin = 4;
    static constexpr int s_nSetTemperatureMax = 65;
    static constexpr int s_nTemperatureLimitMin = 1;
    static constexpr int s_nTemperatureLimitMax = 20;

    CLumoraM41PumpViewColumnSetup();

    // The names the position list holds for a column type, in list order.
    static std::vector<std::string> PositionNames(std::int32_t columnType);
    // The position kept for a column type: the stored one when the type
    // accepts it, else 1.
    static std::int32_t ValidatePosition(std::int32_t columnType, std::int32_t position);

    // Load (false) or store (true) of the column set-up section.
    bool DoDocDataExchange(bool store) override;

    // The working copy.
    const CPumpColumnSetupM48& GetColumnSetup() const { return m_ColumnSetup; }

protected:
    bool OnInitDialog() override;
    void DoDataExchange(afx::CDataExchange* pDX) override;
    void DeclareMessageMap(afx::MessageMap& map) override;

    // Fills the position list for the column type read now.
    void BuildColumnList();
    // Selects the working copy's position in the list, or "Column 1" (and
    // position 1) when the list lacks it; then ShowEdits.
    void UpdateCBIndex();
    // Takes the position from the selected item and enables the fields
    // that apply to it.
    void ShowEdits();
    void OnSelchangeColumnPosition();

private:
    // The column type the list was built for; read afresh until then.
    std::int32_t ColumnType() const;
    static bool IsSwitchingValve(std::int32_t columnType);

    CPumpColumnSetupM48 m_ColumnSetup;
    afx::CComboBox m_cbPosition;
    std::int32_t m_nListColumnType = 0;
    bool m_bListBuilt = false;
};
