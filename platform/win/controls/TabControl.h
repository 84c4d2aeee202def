// The tab strip. A program's selection sends nothing; a person's click
// asks the parent first (TCN_SELCHANGING, a nonzero answer keeps the old
// tab) and then tells it (TCN_SELCHANGE).
#pragma once

#include "platform/win/Control.h"

#include <optional>
#include <string>
#include <vector>

namespace win {

class TabControl final : public Control {
public:
    explicit TabControl(HWND hwnd) : Control(hwnd) {}

    int InsertItem(int index, const std::string& caption);
    bool SetItemText(int index, const std::string& caption);
    std::optional<std::string> GetItemText(int index) const;
    bool DeleteItem(int index);
    void DeleteAllItems();
    int GetItemCount() const { return static_cast<int>(m_tabs.size()); }
    std::vector<std::string> Captions() const { return m_tabs; }

    int GetCurSel() const { return m_selection; }
    int SetCurSel(int index); // returns the previous selection, or -1

    // A person clicks a tab. Returns false when the tab does not exist or
    // the parent refused the change.
    bool ClickTab(int index);

    void SetMultiLine(bool on) { m_multiLine = on; }
    bool IsMultiLine() const { return m_multiLine; }

private:
    std::vector<std::string> m_tabs;
    int m_selection = -1;
    bool m_multiLine = true;
};

} // namespace win
