/*
 * Stores handlers in four lists, one each for messages, commands, notifications and updates, and
 * finds the one to call. The dispatchers walk their list from the back, so the latest matching
 * entry wins and only that one runs.
 */
#include "platform/afx/MessageMap.h"

#include "platform/win/MessageQueue.h"

namespace afx {

void MessageMap::On(UINT msg, MessageHandler handler) {
    m_messages.push_back({msg, std::move(handler)});
}

void MessageMap::OnRegistered(const std::string& name, MessageHandler handler) {
    // When registration yields 0, no entry is added.
    if (UINT msg = win::RegisterWindowMessage(name)) {
        On(msg, std::move(handler));
    }
}

void MessageMap::OnCommand(int id, CommandHandler handler) {
    OnControl(id, win::BN_CLICKED, std::move(handler));
}

void MessageMap::OnControl(int id, std::uint16_t code, CommandHandler handler) {
    // Stored as a range of one id, with a wrapper that drops the id the handler doesn't take.
    m_commands.push_back({id, id, code, [h = std::move(handler)](int) { h(); }});
}

void MessageMap::OnControlRange(int first, int last, std::uint16_t code, RangeHandler handler) {
    m_commands.push_back({first, last, code, std::move(handler)});
}

void MessageMap::OnNotify(int id, UINT code, NotifyHandler handler) {
    m_notifies.push_back({id, code, std::move(handler)});
}

void MessageMap::OnUpdateCommand(int id, UpdateHandler handler) {
    m_updates.push_back({id, std::move(handler)});
}

// An empty result means no entry matched; a handler that returns 0 still counts as an answer.
std::optional<LRESULT> MessageMap::Dispatch(UINT msg, WPARAM wParam, LPARAM lParam) const {
    for (auto it = m_messages.rbegin(); it != m_messages.rend(); ++it) {
        if (it->msg == msg) {
            return it->handler(wParam, lParam);
        }
    }
    return std::nullopt;
}

bool MessageMap::DispatchCommand(int id, std::uint16_t code) const {
    for (auto it = m_commands.rbegin(); it != m_commands.rend(); ++it) {
        // With a range 100 to 109 and a later entry for 105 under the same code, 105 goes to the
        // later entry and 104 to the range.
        if (it->code == code && id >= it->first && id <= it->last) {
            // Copy: the handler may destroy the object that owns this map.
            RangeHandler handler = it->handler;
            handler(id);
            return true;
        }
    }
    return false;
}

// Order doesn't matter here, as nothing is called.
bool MessageMap::HasCommand(int id, std::uint16_t code) const {
    for (const CommandEntry& entry : m_commands) {
        if (entry.code == code && id >= entry.first && id <= entry.last) {
            return true;
        }
    }
    return false;
}

bool MessageMap::DispatchNotify(win::NotifyHeader* header, LRESULT* result) const {
    for (auto it = m_notifies.rbegin(); it != m_notifies.rend(); ++it) {
        if (it->id == header->idFrom && it->code == header->code) {
            // Copied for the same reason as in DispatchCommand.
            NotifyHandler handler = it->handler;
            handler(header, result);
            return true;
        }
    }
    return false;
}

bool MessageMap::DispatchUpdate(CCmdUI& ui) const {
    for (auto it = m_updates.rbegin(); it != m_updates.rend(); ++it) {
        if (it->id == ui.m_nID) {
            UpdateHandler handler = it->handler;
            handler(ui);
            // Set even if the handler changed nothing, so the caller can tell a mapped command
            // from an unmapped one.
            ui.m_handled = true;
            return true;
        }
    }
    return false;
}

} // namespace afx
