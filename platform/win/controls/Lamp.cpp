/*
 * Writes colours as hex text and stores a lamp's lit colour and state, calling ContentChanged only
 * when the new value differs from the old.
 */
#include "platform/win/controls/Lamp.h"

#include <array>

namespace win {

std::string ColourText(Colour colour) {
    static constexpr std::array<char, 16> kDigits{'0', '1', '2', '3', '4', '5', '6', '7',
                                                  '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};
    std::string out = "#";
    for (std::uint8_t part : {colour.red, colour.green, colour.blue}) {
        // The high four bits come first: 192 is 0xC0 and gives "C", then "0".
        out += kDigits[part >> 4];
        out += kDigits[part & 0x0F];
    }
    return out;
}

void Lamp::SetLitColour(Colour colour) {
    if (!(m_lit == colour)) {
        m_lit = colour;
        ContentChanged();
    }
}

void Lamp::SetState(std::int16_t state) {
    if (m_state != state) {
        m_state = state;
        ContentChanged();
    }
}

} // namespace win
