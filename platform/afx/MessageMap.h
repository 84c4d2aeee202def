// A message map: which handler answers which message, command or
// notification. Each class adds its entries in one place, its
// DeclareMessageMap override, after calling its base's; later entries for
// the same message take precedence, so a derived class can override.
#pragma once

#include "platform/win/Messages.h"
#include "platform/win/Types.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace afx {

using win::LPARAM;
using win::LRESULT;
using win::UINT;
using win::WPARAM;

// What a command-update handler sets for a menu item or button.
class CCmdUI {
public:
    explicit CCmdUI(int id) : m_nID(id) {}
    void Enable(bool on = true) { m_enabled = on; }
    void SetCheck(int check = 1) { m_check = check; }
    void SetText(const std::string& text) { m_text = text; }

    int m_nID;
    bool m_enabled = true;
    int m_check = 0;
    std::optional<std::string> m_text;
    bool m_handled = false;
};

class MessageMap {
public:
    using MessageHandler = std::function<LRESULT(WPARAM, LPARAM)>;
    using CommandHandler = std::function<void()>;
    using RangeHandler = std::function<void(int id)>;
    using NotifyHandler = std::function<void(win::NotifyHeader* header, LRESULT* result)>;
    using UpdateHandler = std::function<void(CCmdUI&)>;

    void On(UINT msg, MessageHandler handler);
    // A registered message, by name.
    void OnRegistered(const std::string& name, MessageHandler handler);
    // A command: a button click (BN_CLICKED) or a menu command with that id.
    void OnCommand(int id, CommandHandler handler);
    // A control's notification carried by WM_COMMAND.
    void OnControl(int id, std::uint16_t code, CommandHandler handler);
    void OnControlRange(int first, int last, std::uint16_t code, RangeHandler handler);
    // A notification carried by WM_NOTIFY.
    void OnNotify(int id, UINT code, NotifyHandler handler);
    void OnUpdateCommand(int id, UpdateHandler handler);

    std::optional<LRESULT> Dispatch(UINT msg, WPARAM wParam, LPARAM lParam) const;
    bool DispatchCommand(int id, std::uint16_t code) const;
    // Whether a command handler (id and code) is mapped.
    bool HasCommand(int id, std::uint16_t code) const;
    bool DispatchNotify(win::NotifyHeader* header, LRESULT* result) const;
    bool DispatchUpdate(CCmdUI& ui) const;

private:
    struct MessageEntry {
        UINT msg;
        MessageHandler handler;
    };
    struct CommandEntry {
        int first;
        int last;
        std::uint16_t code;
        RangeHandler handler;
    };
    struct NotifyEntry {
        int id;
        UINT code;
        NotifyHandler handler;
    };
    struct UpdateEntry {
        int id;
        UpdateHandler handler;
    };
    std::vector<MessageEntry> m_messages;
    std::vector<CommandEntry> m_commands;
    std::vector<NotifyEntry> m_notifies;
    std::vector<UpdateEntry> m_updates;
};

} // namespace afx
