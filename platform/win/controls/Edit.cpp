/*
 * Adds typing rules, soft line breaks and parent notifications to a control whose text lives in
 * the window text, not in this class. Typing is filtered, cut to the limit and then stored;
 * reading can wrap a copy while the stored text stays unbroken. The setters don't send EN_CHANGE
 * themselves, as OnTextChanged does that.
 */
#include "platform/win/controls/Edit.h"

#include "platform/base/Utf8.h"
#include "platform/win/Messages.h"
#include "platform/win/Styles.h"
#include "platform/win/Window.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace win {
namespace {

std::string Join(const std::vector<std::string_view>& chars, std::size_t from, std::size_t to) {
    std::string out;
    for (std::size_t i = from; i < to; ++i) {
        out.append(chars[i]);
    }
    return out;
}

// Counts UTF-8 characters, not bytes, and expects a line without hard breaks. At width 5, "ab cde
// f" is cut after the blank at index 2 and gives "ab ", the break text and "cde f"; no character
// is lost.
std::string WrapLine(std::string_view line, std::size_t width, const std::string& breakText) {
    const auto chars = base::Utf8Characters(line);
    const std::size_t n = chars.size();
    std::string out;
    std::size_t start = 0;
    while (n - start > width) {
        // Break after the last blank that fits, or that stands right at the
        // edge (it hangs at the line's end); a longer word breaks at the edge.
        std::size_t cut = start + width;
        for (std::size_t b = start + width; b > start; --b) {
            if (chars[b] == " ") {
                cut = b + 1;
                break;
            }
        }
        // Only a hanging blank is left over: "abc " at width 3 gives cut 4, which equals n, and a
        // break here would add an empty line.
        if (cut >= n) {
            break;
        }
        out += Join(chars, start, cut);
        out += breakText;
        start = cut;
    }
    out += Join(chars, start, n);
    return out;
}

} // namespace

std::string InsertSoftBreaks(const std::string& text, std::size_t width,
                             const std::string& breakText) {
    // At width 0 the cut would equal start and WrapLine would loop forever.
    width = std::max<std::size_t>(width, 1);
    std::string out;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        const std::size_t lf = text.find('\n', pos);
        std::size_t end = lf == std::string::npos ? text.size() : lf;
        std::size_t contentEnd = end;
        // The CR of a CR LF pair must not count towards the width; it is copied back together with
        // the LF below.
        if (contentEnd > pos && text[contentEnd - 1] == '\r') {
            --contentEnd;
        }
        out += WrapLine(std::string_view(text).substr(pos, contentEnd - pos), width, breakText);
        if (lf == std::string::npos) {
            break;
        }
        out.append(text, contentEnd, end + 1 - contentEnd);
        pos = end + 1;
    }
    return out;
}

std::string Edit::GetText() const {
    std::string text = GetWindowText(Handle());
    if (m_softBreaks && IsMultiLine()) {
        return InsertSoftBreaks(text, LineWidthInCharacters(), "\r\r\n");
    }
    return text;
}

void Edit::SetText(const std::string& text) {
    SetWindowText(Handle(), text);
}

std::string Edit::Type(const std::string& text) {
    if (IsReadOnly()) {
        return GetWindowText(Handle());
    }
    std::string accepted;
    // Filtering comes before the cut: with limit 3, "12ab34" becomes 1234 and then 123, while
    // cutting first would leave just 12.
    if (IsDigitsOnly()) {
        for (char c : text) {
            if (c >= '0' && c <= '9') {
                accepted += c;
            }
        }
    } else {
        accepted = text;
    }
    if (m_limit > 0) {
        accepted = base::Utf8Prefix(accepted, m_limit);
    }
    SetWindowText(Handle(), accepted);
    return accepted;
}

void Edit::SetLimitText(std::size_t limit) {
    m_limit = limit;
}

// From the first call on, the override decides and the ES_READONLY style is no longer consulted,
// even after SetReadOnly(false).
void Edit::SetReadOnly(bool readOnly) {
    m_readOnlySet = true;
    m_readOnlyOverride = readOnly;
    ContentChanged();
}

bool Edit::IsReadOnly() const {
    return m_readOnlySet ? m_readOnlyOverride : HasStyle(Handle(), ES_READONLY);
}

bool Edit::IsMultiLine() const {
    return HasStyle(Handle(), ES_MULTILINE);
}

bool Edit::IsDigitsOnly() const {
    return HasStyle(Handle(), ES_NUMBER);
}

std::size_t Edit::LineWidthInCharacters() const {
    const int width = GetWindowRect(Handle()).Width();
    // The lower bound is applied before the cast, so a width of 3 (3 / 4 = 0) or a negative one
    // gives 1 and not 0 or a huge unsigned number.
    return static_cast<std::size_t>(std::max(1, width / 4));
}

void Edit::OnTextChanged() {
    NotifyParent(EN_CHANGE);
}

std::optional<LRESULT> Edit::DefaultProc(UINT msg, WPARAM, LPARAM) {
    if (msg == WM_KILLFOCUS) {
        NotifyParent(EN_KILLFOCUS);
        return 0;
    }
    if (msg == WM_SETFOCUS) {
        NotifyParent(EN_SETFOCUS);
        return 0;
    }
    return std::nullopt;
}

} // namespace win
