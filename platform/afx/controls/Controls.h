// Framework objects for the built-in controls. Each is a CWnd bound to a
// control window (usually through DDX_Control) whose members forward to
// the control; on a window of another class they do nothing and answer
// "none" (-1, empty, false).
#pragma once

#include "platform/afx/Wnd.h"
#include "platform/win/controls/Button.h"
#include "platform/win/controls/ComboBox.h"
#include "platform/win/controls/Edit.h"
#include "platform/win/controls/ListView.h"
#include "platform/win/controls/TabControl.h"
#include "platform/win/controls/ToolTip.h"

#include <string>
#include <vector>

namespace afx {

class CStatic : public CWnd {
    LUMORA_DECLARE_DYNAMIC(CStatic)
};

class CEdit : public CWnd {
    LUMORA_DECLARE_DYNAMIC(CEdit)
public:
    void SetLimitText(std::size_t limit);
    std::size_t GetLimitText() const;
    void SetReadOnly(bool readOnly = true);
    // Makes the text read by programs mark soft line breaks as CR CR LF.
    void FmtLines(bool on);
    std::string GetText() const;

private:
    win::Edit* Get() const { return win::GetControlAs<win::Edit>(m_hWnd); }
};

class CButton : public CWnd {
    LUMORA_DECLARE_DYNAMIC(CButton)
public:
    int GetCheck() const;
    void SetCheck(int state);

protected:
    win::Button* Get() const { return win::GetControlAs<win::Button>(m_hWnd); }
};

// A push button drawn from bitmaps named after its caption: caption + "U"
// (up), "D" (down), "F" (focused) and "X" (disabled).
class CBitmapButton : public CButton {
    LUMORA_DECLARE_DYNAMIC(CBitmapButton)
public:
    bool LoadBitmaps(const std::string& up, const std::string& down = {},
                     const std::string& focus = {}, const std::string& disabled = {});
    // Binds to the dialog's button and loads the bitmaps of its caption.
    bool AutoLoad(int id, CWnd* parent);
    std::vector<std::string> BitmapNames() const;
};

// What the combo box and list box wrappers share.
class CItemListWnd : public CWnd {
    LUMORA_DECLARE_DYNAMIC(CItemListWnd)
public:
    int AddString(const std::string& text);
    int InsertString(int index, const std::string& text);
    int DeleteString(int index);
    void ResetContent();
    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int index);
    std::string GetText(int index) const;
    bool SetItemData(int index, win::LPARAM data);
    win::LPARAM GetItemData(int index) const;
    int FindString(int start, const std::string& prefix) const;
    int FindStringExact(int start, const std::string& text) const;
    // Selects the first item from `start` beginning with the prefix.
    int SelectString(int start, const std::string& prefix);

private:
    win::ItemListControl* Get() const;
};

class CComboBox : public CItemListWnd {
    LUMORA_DECLARE_DYNAMIC(CComboBox)
public:
    std::string GetLBText(int index) const { return GetText(index); }
};

class CListBox : public CItemListWnd {
    LUMORA_DECLARE_DYNAMIC(CListBox)
};

class CListCtrl : public CWnd {
    LUMORA_DECLARE_DYNAMIC(CListCtrl)
public:
    int InsertColumn(int index, const std::string& heading, int width = 60);
    int GetColumnCount() const;
    int InsertItem(int index, const std::string& text);
    bool SetItemText(int row, int column, const std::string& text);
    std::string GetItemText(int row, int column) const;
    bool DeleteItem(int row);
    bool DeleteAllItems();
    int GetItemCount() const;
    bool SetItemData(int row, win::LPARAM data);
    win::LPARAM GetItemData(int row) const;
    bool SetItemState(int row, win::UINT state, win::UINT mask);
    win::UINT GetItemState(int row, win::UINT mask) const;
    // The first selected row after `start` (-1: from the top), or -1.
    int GetNextSelectedItem(int start = -1) const;

private:
    win::ListView* Get() const { return win::GetControlAs<win::ListView>(m_hWnd); }
};

class CTabCtrl : public CWnd {
    LUMORA_DECLARE_DYNAMIC(CTabCtrl)
public:
    int InsertItem(int index, const std::string& caption);
    bool SetItemText(int index, const std::string& caption);
    std::string GetItemText(int index) const;
    bool DeleteItem(int index);
    bool DeleteAllItems();
    int GetItemCount() const;
    int GetCurSel() const;
    int SetCurSel(int index);
    void SetMultiLine(bool on);

private:
    win::TabControl* Get() const { return win::GetControlAs<win::TabControl>(m_hWnd); }
};

class CToolTipCtrl : public CWnd {
    LUMORA_DECLARE_DYNAMIC(CToolTipCtrl)
public:
    // Creates the tooltip window as a child of the owner.
    bool Create(CWnd* owner);
    void AddTool(CWnd* tool, const std::string& text);
    std::string GetToolText(CWnd* tool) const;
    void Activate(bool on);

private:
    win::ToolTip* Get() const { return win::GetControlAs<win::ToolTip>(m_hWnd); }
};

} // namespace afx
