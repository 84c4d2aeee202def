// The bed layout sheet: the layouts being edited, with the layout selected
// on its first page, and the plate names a position may hold. Its pages
// are "Select/Create Bed Layout" (BedLayoutSelect: add, rename, delete and
// choose the current bed) and "Modify Bed Layout" (BedLayoutEdit: the
// plates of the selected layout's positions). The sheet edits a copy of the
// layouts; only the current bed is stored while it runs, by the first page.
// The caller loads and saves around it (CBedLayoutEdit): Initialise, the
// modal run, then Status after OK.
#pragma once

#include "plugin/bedlayout/BedLayoutDB.h"

#include "platform/afx/PropertySheet.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class BedLayoutSelect;
class BedLayoutEdit;

class BedLayoutDlg : public afx::CPropertySheet {
    LUMORA_DECLARE_DYNAMIC(BedLayoutDlg)
public:
    explicit BedLayoutDlg(std::string caption = {}, afx::CWnd* parent = nullptr,
                          int selectPage = 0);
    ~BedLayoutDlg() override;
    BedLayoutDlg(const BedLayoutDlg&) = delete;
    BedLayoutDlg& operator=(const BedLayoutDlg&) = delete;

    // Takes copies of the layouts and the plate names, no layout selected,
    // and makes the two pages, select page first (pages of an earlier
    // Initialise are replaced). Answers 1.
    int Initialise(const BedLayoutDB& database, const std::vector<std::string>& plateNames);
    // Replaces the plate names by a copy.
    void PlateNamesLoad(const std::vector<std::string>& plateNames);
    // Copies the edited layouts out.
    void Status(BedLayoutDB& database) const;

    BedLayoutDB& GetDatabase() { return m_Database; }
    const BedLayoutDB& GetDatabase() const { return m_Database; }
    // The index of the selected layout in the database; -1 for none.
    int GetSelected() const { return m_nSelected; }
    void SetSelected(int index) { m_nSelected = index; }
    // The selected layout; null when none is selected.
    BedLayout* GetSelectedLayout() { return m_Database.GetLayout(m_nSelected); }
    const std::vector<std::string>& GetPlateNames() const { return m_PlateNames; }

    // Null before Initialise.
    BedLayoutSelect* GetSelectPage() const { return m_pSelectPage.get(); }
    BedLayoutEdit* GetEditPage() const { return m_pEditPage.get(); }

private:
    BedLayoutDB m_Database;
    std::int32_t m_nSelected = -1;
    std::vector<std::string> m_PlateNames;
    std::unique_ptr<BedLayoutSelect> m_pSelectPage;
    std::unique_ptr<BedLayoutEdit> m_pEditPage;
};
