// The edit control: single or multi-line text, optionally read-only,
// digits only or limited in length.
#pragma once

#include "platform/win/Control.h"

#include <cstddef>
#include <string>

namespace win {

class Edit final : public Control {
public:
    explicit Edit(HWND hwnd) : Control(hwnd) {}

    // The text as the program reads it. With soft breaks on (multi-line
    // only), every point where the text wraps in the control's width reads
    // as CR CR LF.
    std::string GetText() const;
    // Sets the text as a program does; the limit does not apply. Sends
    // EN_CHANGE.
    void SetText(const std::string& text);

    // Replaces the text as a person typing does: refused when read-only;
    // digits-only drops every other character; the limit cuts the rest.
    // Sends EN_CHANGE when the text changed. Returns the text now held.
    std::string Type(const std::string& text);

    // Maximum number of characters a person can type; 0 means no limit.
    void SetLimitText(std::size_t limit);
    std::size_t GetLimitText() const { return m_limit; }

    void SetReadOnly(bool readOnly);
    bool IsReadOnly() const;
    bool IsMultiLine() const;
    bool IsDigitsOnly() const;

    // Whether GetText marks soft line breaks.
    void SetSoftBreaks(bool on) { m_softBreaks = on; }
    bool GetSoftBreaks() const { return m_softBreaks; }

    // Characters that fit on one line: the width in layout units over the
    // average character width of 4 units.
    std::size_t LineWidthInCharacters() const;

    std::optional<LRESULT> DefaultProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnTextChanged() override;

private:
    std::size_t m_limit = 0;
    bool m_softBreaks = false;
    bool m_readOnlyOverride = false;
    bool m_readOnlySet = false;
};

// Word-wraps text at `width` characters and joins the lines with `breakText`.
// Hard line breaks (CR LF or LF) stay as they are.
std::string InsertSoftBreaks(const std::string& text, std::size_t width,
                             const std::string& breakText);

} // namespace win
