/*
 * Moves column names between the configuration, the page's name vector and its edits. Fill loads
 * the vector, the field exchange carries it to and from the edits, and Save writes it back, so
 * edits must be saved into the vector before Save. Each loop runs from 1 to the vector's size,
 * which the derived class fixes.
 */
#include "plugin/pump/CColumnNamePage.h"

#include "plugin/pump/ColumnConfigResource.h"

#include "plugin/core/ConfigurationStore.h"

#include "platform/afx/DataExchange.h"

CColumnNamePage::CColumnNamePage(const char* templateName, int columns)
    : CPropertyPage(templateName), m_strNames(static_cast<std::size_t>(columns)) {}

void CColumnNamePage::Fill() {
    for (int n = 1; n <= GetColumnCount(); ++n) {
        std::string name;
        GetColumnName(n, name);
        SetName(n, name);
    }
}

int CColumnNamePage::Save() const {
    for (int n = 1; n <= GetColumnCount(); ++n) {
        if (!StoreColumnName(n, GetName(n))) {
            return n;
        }
    }
    return 0;
}

void CColumnNamePage::DoDataExchange(afx::CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    afx::DDX_Text(pDX, IDC_COLUMN_SWITCH, m_strSwitch);
    for (int n = 1; n <= GetColumnCount(); ++n) {
        std::string& name = m_strNames[static_cast<std::size_t>(n - 1)];
        // The edits' control IDs must be consecutive: column 3 uses IDC_COLUMN_NAME_1 + 2.
        afx::DDX_Text(pDX, IDC_COLUMN_NAME_1 + n - 1, name);
        afx::DDV_MaxChars(pDX, name, s_nMaxNameLength);
    }
}

CColumns::CColumns() : CColumnNamePage(IDD_COLUMNS_6, 6) {}

CRegenConfig::CRegenConfig() : CColumnNamePage(IDD_COLUMNS_REGEN, 2) {}

CBypassConfig::CBypassConfig() : CColumnNamePage(IDD_COLUMNS_BYPASS, 3) {}

CNoColumnConfig::CNoColumnConfig() : CColumnNamePage(IDD_COLUMNS_NONE, 0) {}
