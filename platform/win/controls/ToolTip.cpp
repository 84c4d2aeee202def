/*
 * Maps each tool's handle value to one help text; adding a tool again replaces its text, and
 * removing an unknown tool leaves the map unchanged.
 */
#include "platform/win/controls/ToolTip.h"

namespace win {

void ToolTip::AddTool(HWND tool, const std::string& text) {
    m_texts[tool.Value()] = text;
    ContentChanged();
}

void ToolTip::RemoveTool(HWND tool) {
    m_texts.erase(tool.Value());
    ContentChanged();
}

std::optional<std::string> ToolTip::GetToolText(HWND tool) const {
    auto it = m_texts.find(tool.Value());
    if (it == m_texts.end()) {
        return std::nullopt;
    }
    return it->second;
}

} // namespace win
