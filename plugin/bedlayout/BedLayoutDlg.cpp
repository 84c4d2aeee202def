/*
 * Holds the working copy that both pages edit: Initialise copies the layouts and plate names in
 * and builds the pages, and Status copies the layouts out. This class owns the pages while its
 * base works with raw pointers to them, so each page is taken out with RemovePage before it is
 * destroyed.
 */
#include "plugin/bedlayout/BedLayoutDlg.h"

#include "plugin/bedlayout/BedLayoutEdit.h"
#include "plugin/bedlayout/BedLayoutSelect.h"

LUMORA_IMPLEMENT_DYNAMIC(BedLayoutDlg, afx::CPropertySheet)

BedLayoutDlg::BedLayoutDlg(std::string caption, afx::CWnd* parent, int selectPage)
    : afx::CPropertySheet(std::move(caption), parent, selectPage) {}

BedLayoutDlg::~BedLayoutDlg() {
    // The pages go before the sheet's window, which points at them.
    if (m_pSelectPage) {
        RemovePage(m_pSelectPage.get());
    }
    if (m_pEditPage) {
        RemovePage(m_pEditPage.get());
    }
}

int BedLayoutDlg::Initialise(const BedLayoutDB& database,
                             const std::vector<std::string>& plateNames) {
    m_Database = database;
    // An index into the earlier database could point at a different layout in the new one.
    m_nSelected = -1;
    PlateNamesLoad(plateNames);
    if (m_pSelectPage) {
        RemovePage(m_pSelectPage.get());
    }
    if (m_pEditPage) {
        RemovePage(m_pEditPage.get());
    }
    m_pSelectPage = std::make_unique<BedLayoutSelect>();
    m_pEditPage = std::make_unique<BedLayoutEdit>();
    AddPage(m_pSelectPage.get());
    AddPage(m_pEditPage.get());
    return 1;
}

void BedLayoutDlg::PlateNamesLoad(const std::vector<std::string>& plateNames) {
    m_PlateNames = plateNames;
}

void BedLayoutDlg::Status(BedLayoutDB& database) const {
    database = m_Database;
}
