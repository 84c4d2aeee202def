// The indicator controls of status displays: a lamp that lights in a
// colour while its state is nonzero and reports clicks, and a value label
// that shows a caption in fixed colours and font.
#pragma once

#include "platform/win/Control.h"

#include <cstdint>
#include <string>

namespace win {

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Colour&, const Colour&) = default;
};

// "#RRGGBB".
std::string ColourText(Colour colour);

class Lamp final : public Control {
public:
    explicit Lamp(HWND hwnd) : Control(hwnd) {}

    // The lamp's label is its window text.
    void SetLitColour(Colour colour);
    Colour GetLitColour() const { return m_lit; }
    // 0 unlit, any other value lit.
    void SetState(std::int16_t state);
    std::int16_t GetState() const { return m_state; }
    bool IsLit() const { return m_state != 0; }
    void SetToolTip(const std::string& text) { m_toolTip = text; }
    const std::string& GetToolTip() const { return m_toolTip; }
    void SetBackColour(Colour colour) { m_back = colour; }
    Colour GetBackColour() const { return m_back; }
    void SetFontName(const std::string& font) { m_font = font; }
    const std::string& GetFontName() const { return m_font; }

    // A person clicks the lamp: BN_CLICKED goes to the parent.
    void Click() { NotifyParent(0); }

private:
    Colour m_lit{0, 255, 0};
    Colour m_back{192, 192, 192};
    std::int16_t m_state = 0;
    std::string m_toolTip;
    std::string m_font;
};

class ValueLabel final : public Control {
public:
    explicit ValueLabel(HWND hwnd) : Control(hwnd) {}

    // The caption is the window text.
    void SetTextColour(Colour colour) { m_text = colour; }
    Colour GetTextColour() const { return m_text; }
    void SetBackColour(Colour colour) { m_back = colour; }
    Colour GetBackColour() const { return m_back; }
    void SetFontName(const std::string& font) { m_font = font; }
    const std::string& GetFontName() const { return m_font; }

private:
    Colour m_text{0, 0, 128};
    Colour m_back{192, 192, 192};
    std::string m_font;
};

} // namespace win
