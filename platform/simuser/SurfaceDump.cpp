/*
 * Writes the widget tree of a window as text and supplies the quoting that both this text and the
 * failure messages use. DumpSurface checks the window and makes a fresh Dumper, which writes a
 * heading for the surface and then walks its descendants depth first, one entry per control,
 * indented by its depth. An entry is put together from the kind, the control id, the text, the
 * state flags and, for lists and tabs, the contents. The Dumper carries the output and the running
 * numbers through the whole walk, so it serves for one surface only.
 */
#include "platform/simuser/SurfaceDump.h"
#include "platform/simuser/Visibility.h"

#include "platform/simuser/ControlKind.h"
#include "platform/win/Messages.h"
#include "platform/win/Styles.h"
#include "platform/win/Window.h"
#include "platform/win/controls/Button.h"
#include "platform/win/controls/ComboBox.h"
#include "platform/win/controls/Edit.h"
#include "platform/win/controls/Lamp.h"
#include "platform/win/controls/ListView.h"
#include "platform/win/controls/TabControl.h"

#include <algorithm>
#include <map>

namespace simuser {
namespace {

class Dumper {
public:
    // Moves the text out, so call it once, at the end.
    std::string Take() { return std::move(m_out); }

    // The surface gets its class name instead of a kind, and no number or id, so it does not shift
    // the numbering of the controls inside it.
    void Surface(win::HWND surface) {
        m_out += win::GetClassName(surface) + " " + Quoted(win::GetWindowText(surface));
        m_out += Flags(surface, KindOf(surface));
        m_out += '\n';
        Children(surface, 1);
    }

private:
    // A parent's line comes before those of its children, and a child's whole subtree before its
    // next sibling. The numbers given out in Line follow this order.
    void Children(win::HWND parent, int depth) {
        for (win::HWND child : win::GetChildren(parent)) {
            Line(child, depth);
            Children(child, depth + 1);
        }
    }

    void Line(win::HWND hwnd, int depth) {
        const ControlKind kind = KindOf(hwnd);
        const std::string indent(static_cast<std::size_t>(depth) * 2, ' ');
        m_out += indent;
        m_out += KindName(kind);
        if (kind == ControlKind::Other) {
            m_out += " " + win::GetClassName(hwnd);
        } else if (kind != ControlKind::Panel) {
            // Counted per kind over the whole surface, from 1, with hidden controls included. The
            // second edit, directly below the surface, with id 1001 and text abc gives: edit:2
            // #1001 "abc", indented by two spaces.
            m_out += ":" + std::to_string(++m_seen[kind]);
        }
        m_out += " #" + std::to_string(win::GetDlgCtrlID(hwnd));
        m_out += " " + Quoted(win::GetWindowText(hwnd));
        m_out += Flags(hwnd, kind);
        m_out += Content(hwnd, indent);
        m_out += '\n';
    }

    // The flags come in a fixed order, so equal states give equal text. For example, a disabled
    // edit for digits with a limit of 5 ends in " [disabled, digits, limit 5]".
    static std::string Flags(win::HWND hwnd, ControlKind kind) {
        std::vector<std::string> flags;
        if (!win::IsWindowEnabled(hwnd)) {
            flags.emplace_back("disabled");
        }
        // A control whose own visible flag is off is only called hidden; "out of view" is for one
        // that has the flag but still cannot be seen.
        if (!win::GetVisibleFlag(hwnd)) {
            flags.emplace_back("hidden");
        } else if (IsOutOfView(hwnd)) {
            flags.emplace_back("out of view");
        }
        if (win::GetFocus() == hwnd) {
            flags.emplace_back("focus");
        }
        if (const auto* button = win::GetControlAs<win::Button>(hwnd)) {
            // The kind is asked too because push buttons share this class and should not show a
            // check.
            if ((kind == ControlKind::Radio || kind == ControlKind::Check) &&
                button->GetCheck() == win::BST_CHECKED) {
                flags.emplace_back("checked");
            }
            if (button->Kind() == win::ButtonKind::DefaultPush) {
                flags.emplace_back("default");
            }
            if (button->IsBitmap()) {
                flags.emplace_back("bitmap");
            }
        }
        if (const auto* lamp = win::GetControlAs<win::Lamp>(hwnd)) {
            flags.emplace_back(lamp->IsLit() ? "lit " + win::ColourText(lamp->GetLitColour())
                                             : std::string("unlit"));
        }
        if (const auto* edit = win::GetControlAs<win::Edit>(hwnd)) {
            if (edit->IsReadOnly()) {
                flags.emplace_back("read-only");
            }
            if (edit->IsMultiLine()) {
                flags.emplace_back("multi-line");
            }
            if (edit->IsDigitsOnly()) {
                flags.emplace_back("digits");
            }
            // A limit of 0 gets no flag.
            if (edit->GetLimitText() > 0) {
                flags.emplace_back("limit " + std::to_string(edit->GetLimitText()));
            }
        }
        if (kind == ControlKind::Panel && win::HasStyle(hwnd, win::DS_CHILD_PANEL)) {
            flags.emplace_back("panel");
        }
        if (flags.empty()) {
            return {};
        }
        std::string out = " [";
        for (std::size_t i = 0; i < flags.size(); ++i) {
            out += (i == 0 ? "" : ", ") + flags[i];
        }
        return out + "]";
    }

    // Adds something for combo and list boxes, tab strips and report lists; other controls give an
    // empty string.
    static std::string Content(win::HWND hwnd, const std::string& indent) {
        std::string out;
        if (const auto* items = win::GetControlAs<win::ItemListControl>(hwnd)) {
            out += " items: " + QuotedList(items->Items().Texts());
            // No selection leaves this part out, while a selected item with empty text still shows
            // as selected: "".
            if (const auto selected = items->Items().Text(items->GetCurSel())) {
                out += " selected: " + Quoted(*selected);
            }
        } else if (const auto* tabs = win::GetControlAs<win::TabControl>(hwnd)) {
            out += " tabs: " + QuotedList(tabs->Captions());
            if (const auto selected = tabs->GetItemText(tabs->GetCurSel())) {
                out += " selected: " + Quoted(*selected);
            }
        } else if (const auto* grid = win::GetControlAs<win::ListView>(hwnd)) {
            out += " columns: " + QuotedList(grid->ColumnHeadings());
            // At least one column is read, so the rows of a list without columns still show their
            // first cell.
            const int columns = std::max(grid->ColumnCount(), 1);
            for (int row = 0; row < grid->GetItemCount(); ++row) {
                std::vector<std::string> cells;
                for (int column = 0; column < columns; ++column) {
                    cells.push_back(grid->GetItemText(row, column));
                }
                // Each row starts a new line, indented like a child of the list. Rows are numbered
                // from 1 here, but SelectRow and Cell count from 0.
                out +=
                    "\n" + indent + "  row " + std::to_string(row + 1) + ": " + QuotedList(cells);
                if (grid->GetItemState(row, win::LVIS_SELECTED) != 0) {
                    out += " [selected]";
                }
            }
        }
        return out;
    }

    std::string m_out;
    // How many controls of each kind have been written; a kind not met before starts at 0.
    std::map<ControlKind, int> m_seen;
};

} // namespace

// Line breaks are escaped so that a text cannot split its line in the dump, and quotes and
// backslashes so that its end stays clear. A text of a, a quote and b becomes "a\"b". Other bytes,
// UTF-8 included, pass unchanged.
std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '"':
            out += "\\\"";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            out += c;
        }
    }
    return out + "\"";
}

// Gives the start of a long text for a message and sets `cut` in either case. The result points
// into the caller's text and must not outlive it.
std::string_view MessagePart(std::string_view text, bool& cut) {
    constexpr std::size_t kShown = 120;
    cut = text.size() > kShown;
    if (!cut) {
        return text;
    }
    std::size_t end = kShown;
    // text[end] is the first byte left out, and it exists because the text is longer than kShown.
    // If a three-byte character fills bytes 119 to 121, byte 120 is a continuation byte, so `end`
    // drops to 119 and the character is left out whole.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
        --end; // not inside a UTF-8 character
    }
    return text.substr(0, end);
}

// The byte count is that of the full text: 200 plain letters give the first 120 in quotes, then
// "... (200 bytes)". A text of up to 120 bytes is only quoted.
std::string QuotedWord(std::string_view text) {
    bool cut = false;
    const std::string_view shown = MessagePart(text, cut);
    return Quoted(shown) + (cut ? "... (" + std::to_string(text.size()) + " bytes)" : "");
}

// Two texts give "A" | "B". Each is quoted by itself, so a bar inside a text cannot pass for a
// separator; an empty list gives an empty string.
std::string QuotedList(const std::vector<std::string>& texts) {
    std::string out;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        out += (i == 0 ? "" : " | ") + Quoted(texts[i]);
    }
    return out;
}

std::string DumpSurface(win::HWND surface) {
    // A window that is gone or was never set still gives a line of text, so a dump can be asked
    // for at any time.
    if (!win::IsWindow(surface)) {
        return "(no window)\n";
    }
    Dumper dumper;
    dumper.Surface(surface);
    return dumper.Take();
}

} // namespace simuser
