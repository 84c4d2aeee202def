// "Modify Bed Layout", the second page of the bed layout sheet: the name of
// the layout selected on the first page and its drawing in the rack
// drawing control (CBedLayout). Clicking a position opens the plate dialog
// (CPlateDesc) for it; on "OK" the position takes the chosen plate and
// plate-login flag. The page draws the selected layout afresh each time it
// becomes active.
#pragma once

#include "plugin/bedlayout/CBedLayout.h"

#include "platform/afx/PropertyPage.h"

#include <string>

class BedLayoutDlg;

class BedLayoutEdit : public afx::CPropertyPage {
    LUMORA_DECLARE_DYNAMIC(BedLayoutEdit)
public:
    BedLayoutEdit();

    // The name shown: the selected layout's, "Layout" before there was one.
    const std::string& GetNameText() const { return m_strName; }
    const CBedLayout& GetRack() const { return m_Rack; }

protected:
    bool OnInitDialog() override;
    bool OnSetActive() override;
    void DoDataExchange(afx::CDataExchange* pDX) override;
    void DeclareMessageMap(afx::MessageMap& map) override;

private:
    // Shows the sheet's selected layout (without one, an empty drawing).
    void Refresh();
    // A position (column and row from 1) of the selected layout was
    // clicked; anything outside it is ignored.
    void OnPositionClick(int column, int row);

    BedLayoutDlg* m_pSheet = nullptr;
    std::string m_strName = "Layout";
    CBedLayout m_Rack;
};
