/*
 * Edits a working copy of the pump's column set-up and keeps its position in step with a list of
 * position names. The list is built at window set-up and must be filled before a position is
 * selected in it. The method exchange checks the position against the column type, UpdateCBIndex
 * selects it, and ShowEdits reads the selection back and enables the fields that apply.
 */
#include "plugin/pump/CLumoraM41PumpViewColumnSetup.h"

#include "plugin/pump/ColumnsIoResource.h"

#include "plugin/core/CLumoraM48ViewsData.h"
#include "plugin/core/ColumnPosition.h"
#include "plugin/core/ConfigurationStore.h"
#include "plugin/core/RecordFieldExchange.h"
#include "plugin/core/StoreMethodSection.h"

#include "platform/afx/DataExchange.h"

#include <algorithm>
#include <initializer_list>

LUMORA_IMPLEMENT_DYNCREATE(CLumoraM41PumpViewColumnSetup, CGenericPropertyPage)

namespace {

bool IsOneOf(std::int32_t value, std::initializer_list<std::int32_t> codes) {
    return std::find(codes.begin(), codes.end(), value) != codes.end();
}

} // namespace

CLumoraM41PumpViewColumnSetup::CLumoraM41PumpViewColumnSetup()
    : CGenericPropertyPage(IDD_PUMPVIEW_COLUMNS, s_pszCaption) {}

std::vector<std::string> CLumoraM41PumpViewColumnSetup::PositionNames(std::int32_t columnType) {
    switch (columnType) {
    case 2:
        return {"Column 1", "Column 2", "Column 3", "No Change"};
    case 3:
        return {"Column 1", "Column 2", "Column 3", "Column 4",
                "Column 5", "Column 6", "No Change"};
    case 4:
        return {"Column 1", "Column 2", "Auto regeneration", "No Change"};
    default:
        return {"Column 1"};
    }
}

// The accepted numbers depend on the type, so a position can be lost when the valve changes: 3 is
// kept for type 2, but becomes 1 for type 4, which takes 1, 2, 7, 8 and -1.
std::int32_t CLumoraM41PumpViewColumnSetup::ValidatePosition(std::int32_t columnType,
                                                             std::int32_t position) {
    bool kept = false;
    switch (columnType) {
    case 2:
        kept = IsOneOf(position, {1, 2, 3, -1});
        break;
    case 3:
        kept = (position >= 1 && position <= 6) || position == -1;
        break;
    case 4:
        kept = IsOneOf(position, {1, 2, 7, 8, -1});
        break;
    default:
        kept = position == 1;
        break;
    }
    return kept ? position : 1;
}

bool CLumoraM41PumpViewColumnSetup::IsSwitchingValve(std::int32_t columnType) {
    return columnType != 0 && columnType != 1;
}

std::int32_t CLumoraM41PumpViewColumnSetup::ColumnType() const {
    // Validation and enabling stay with the type of the built list even if the configuration
    // changes while the page is open; otherwise a position could pass the check and still be
    // missing from the list.
    return m_bListBuilt ? m_nListColumnType : GetColumnType();
}

bool CLumoraM41PumpViewColumnSetup::OnInitDialog() {
    const bool result = CGenericPropertyPage::OnInitDialog();
    BuildColumnList();
    // The list starts with the working copy's position selected, so that
    // ShowEdits reads it back rather than an empty selection.
    UpdateCBIndex();
    return result;
}

void CLumoraM41PumpViewColumnSetup::DeclareMessageMap(afx::MessageMap& map) {
    CGenericPropertyPage::DeclareMessageMap(map);
    map.OnControl(IDC_COLSETUP_POSITION, win::CBN_SELCHANGE,
                  [this] { OnSelchangeColumnPosition(); });
}

void CLumoraM41PumpViewColumnSetup::BuildColumnList() {
    m_nListColumnType = GetColumnType();
    m_bListBuilt = true;
    m_cbPosition.ResetContent();
    for (const std::string& name : PositionNames(m_nListColumnType)) {
        m_cbPosition.AddString(name);
    }
}

void CLumoraM41PumpViewColumnSetup::UpdateCBIndex() {
    // The method exchange can get here before the list is filled. Searching an empty list would
    // find nothing, and the branch below would overwrite a good position with 1.
    if (!m_cbPosition.HasWindow() || !m_bListBuilt) {
        return; // the window's set-up selects the position
    }
    // The match goes through text, so ColumnPositionToString must spell the names as PositionNames
    // does; a position whose text is not listed is replaced by 1.
    const int index =
        m_cbPosition.FindStringExact(-1, ColumnPositionToString(m_ColumnSetup.GetPosition()));
    if (index >= 0) {
        m_cbPosition.SetCurSel(index);
    } else {
        m_ColumnSetup.SetPosition(1);
        m_cbPosition.SetCurSel(0);
    }
    ShowEdits();
}

void CLumoraM41PumpViewColumnSetup::ShowEdits() {
    const bool switching = IsSwitchingValve(ColumnType());
    EnableControl(switching, IDC_COLSETUP_POSITION);
    // With nothing selected the working copy keeps its position.
    if (const int selected = m_cbPosition.GetCurSel(); selected >= 0) {
        m_ColumnSetup.SetPosition(StringToColumnPosition(m_cbPosition.GetLBText(selected)));
    }
    const std::int32_t position = m_ColumnSetup.GetPosition();
    // For type 2, position 2 enables the equilibration time and -1 disables it; a type without a
    // switching valve leaves both fields disabled.
    EnableControl(switching && !IsOneOf(position, {-1, 7, -3}), IDC_COLSETUP_EQUIL_TIME);
}

void CLumoraM41PumpViewColumnSetup::OnSelchangeColumnPosition() {
    ShowEdits();
}

void CLumoraM41PumpViewColumnSetup::DoDataExchange(afx::CDataExchange* pDX) {
    CGenericPropertyPage::DoDataExchange(pDX);
    // The position moves through ShowEdits, not through the exchange.
    afx::DDX_Control(pDX, IDC_COLSETUP_POSITION, m_cbPosition);

    DDX_FloatField(pDX, IDC_COLSETUP_EQUIL_TIME, m_ColumnSetup,
                   &CPumpColumnSetupM48::GetEquilibrationTime,
                   &CPumpColumnSetupM48::SetEquilibrationTime, 2, s_fEquilibrationTimeMin,
                   s_fEquilibrationTimeMax);

    DDX_IntField(pDX, IDC_COLSETUP_SET_TEMP, m_ColumnSetup, &CPumpColumnSetupM48::GetSetTemperature,
                 &CPumpColumnSetupM48::SetSetTemperature, s_nSetTemperatureMin,
                 s_nSetTemperatureMax);

    DDX_IntField(
        pDX, IDC_COLSETUP_TEMP_LIMIT, m_ColumnSetup, &CPumpColumnSetupM48::GetTemperatureLimit,
        &CPumpColumnSetupM48::SetTemperatureLimit, s_nTemperatureLimitMin, s_nTemperatureLimitMax);
}

bool CLumoraM41PumpViewColumnSetup::DoDocDataExchange(bool store) {
    if (!CGenericPropertyPage::DoDocDataExchange(store)) {
        return false;
    }
    return ExchangeMethodSection(
        *this, store, m_ColumnSetup, &CLumoraM48Method::GetPumpColumnSetup,
        &CLumoraM48Method::SetPumpColumnSetup, [this] {
            // Checked before the selection, since UpdateCBIndex returns at once while there is no
            // window; the position is then already valid when the set-up selects it.
            m_ColumnSetup.SetPosition(ValidatePosition(ColumnType(), m_ColumnSetup.GetPosition()));
            UpdateCBIndex();
        });
}
