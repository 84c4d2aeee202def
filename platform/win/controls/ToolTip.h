// Tooltips: a help text for each tool (a control of the owner window).
#pragma once

#include "platform/win/Control.h"

#include <map>
#include <optional>
#include <string>

namespace win {

class ToolTip final : public Control {
public:
    explicit ToolTip(HWND hwnd) : Control(hwnd) {}

    void AddTool(HWND tool, const std::string& text);
    void RemoveTool(HWND tool);
    std::optional<std::string> GetToolText(HWND tool) const;
    void Activate(bool on) { m_active = on; }
    bool IsActive() const { return m_active; }

private:
    std::map<std::uint32_t, std::string> m_texts;
    bool m_active = true;
};

} // namespace win
