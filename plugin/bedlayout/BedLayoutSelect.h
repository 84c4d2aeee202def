// "Select/Create Bed Layout", the first page of the bed layout sheet: the
// layouts being edited ("Bed Layouts:", with the name field below it), the
// buttons that rename ("U"), add ("A") and delete ("D") a layout, and the
// stored layouts in "Current Layout:", which chooses the current bed and
// stores it at once. Opening the page rebuilds the layout index and the
// plate index from the files present. The selection of "Bed Layouts:" is
// the sheet's selected layout, which the edit page shows.
#pragma once

#include "platform/afx/PropertyPage.h"
#include "platform/afx/controls/Controls.h"

#include <string>

class BedLayoutDlg;

class BedLayoutSelect : public afx::CPropertyPage {
    LUMORA_DECLARE_DYNAMIC(BedLayoutSelect)
public:
    BedLayoutSelect();

    // The name of the selected layout, or what was last read from the name
    // field: the name that add and rename give.
    const std::string& GetNameText() const { return m_strName; }

    // The tooltip of a button of the page by its id; empty for other ids.
    static std::string GetToolTipText(int id);

protected:
    bool OnInitDialog() override;
    bool OnSetActive() override;
    void DoDataExchange(afx::CDataExchange* pDX) override;
    void DeclareMessageMap(afx::MessageMap& map) override;

private:
    // "Bed Layouts:" anew from the sheet's layouts, selecting the name text
    // (or the first entry, which then gives the name text); the sheet's
    // selection follows.
    void FillLayoutList();
    void OnSelChangeLayoutList();
    // Add and rename refuse a name the layout name rule forbids
    // (LayoutIndexFile.h) with a message naming the rule, and change nothing.
    void OnAdd();
    void OnDelete();
    void OnRename();
    // "Current Layout:" from the stored layouts, after rebuilding the
    // indexes; an index that cannot be written is reported to the person.
    void FillCurrentListFromStore();
    // "Current Layout:" takes the entries of "Bed Layouts:", keeping its
    // selected name when it is still there.
    void CopyLayoutListToCurrentList();
    // These two report a current bed that cannot be stored.
    void SelectCurrentBed();
    void OnSelChangeCurrentList();
    void TurnToolTipsOn();

    BedLayoutDlg* m_pSheet = nullptr;
    std::string m_strName;
    afx::CListBox m_LayoutList;
    afx::CEdit m_NameEdit;
    afx::CComboBox m_CurrentList;
    afx::CBitmapButton m_RenameButton;
    afx::CBitmapButton m_AddButton;
    afx::CBitmapButton m_DeleteButton;
    afx::CToolTipCtrl m_ToolTips;
};
