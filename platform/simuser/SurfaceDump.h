// A readable picture of what a person sees on a surface: one line a window,
// indented by depth, in template order. Each line gives the control's kind
// and its place among the controls of that kind (the "KIND:N" target), its
// id, its text and its state (disabled, hidden, focus, checked, read-only,
// ...), then items, tabs, columns and rows where the control has them.
// Rows count from 1, as scripts count them.
#pragma once

#include "platform/win/Types.h"

#include <string>
#include <string_view>
#include <vector>

namespace simuser {

std::string DumpSurface(win::HWND surface);

// The text in double quotes with backslash, quote, CR, LF and tab escaped.
std::string Quoted(std::string_view text);
// Quoted, for a message: a text past 120 bytes is cut (at a character's
// start) and its length said, so that a message stays readable.
std::string QuotedWord(std::string_view text);
// The part of a text a message shows: all of it up to 120 bytes, else its
// first 120 bytes (at a character's start); `cut` says whether it was cut.
std::string_view MessagePart(std::string_view text, bool& cut);
// Quoted texts joined by " | ".
std::string QuotedList(const std::vector<std::string>& texts);

} // namespace simuser
