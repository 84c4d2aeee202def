// Sending and posting messages, the posted-message queue and registered
// messages.
#pragma once

#include "platform/win/Types.h"

#include <cstddef>
#include <optional>
#include <string>

namespace win {

// Delivers the message at once and returns the handler's answer; 0 when the
// window does not exist or nothing handles the message.
LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);

// Queues the message for later delivery. False when the window does not exist.
bool PostMessage(HWND hwnd, UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);

// Delivers queued messages in order, also those posted meanwhile, until the
// queue is empty; returns how many were delivered. A runaway loop of
// messages that keep posting each other stops after `limit` deliveries.
std::size_t PumpMessages(std::size_t limit = 100000);

// Removes the queued messages of one kind for one window; returns how many.
std::size_t RemoveQueuedMessages(HWND hwnd, UINT msg);
std::size_t CountQueuedMessages(HWND hwnd, UINT msg);
std::size_t QueuedMessageCount();
void ClearMessageQueue();

// The message number for a name: the same number for the same name
// (compared ignoring ASCII case) for the life of the process, in 0xC000 to
// 0xFFFF. 0 for an empty name or when the range is used up.
UINT RegisterWindowMessage(const std::string& name);
// The name a registered message was first registered under; nullopt for
// any other number.
std::optional<std::string> GetRegisteredMessageName(UINT msg);

} // namespace win
