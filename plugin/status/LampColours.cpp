/*
 * Maps a lamp state to its table colour and to the 16-bit number the lamp takes; both functions
 * accept any 32-bit state.
 */
#include "plugin/status/LampColours.h"

#include <algorithm>
#include <limits>

const std::array<win::Colour, kLampColourCount> kLampColourTable{{
    {128, 128, 128},
    {0, 255, 0},
    {255, 0, 0},
    {255, 255, 0},
    {255, 150, 0},
    {255, 150, 100},
    {0, 150, 100},
    {50, 155, 155},
    {155, 25, 180},
    {90, 35, 180},
    {0, 0, 255},
}};

win::Colour LampColour(std::int32_t state) {
    if (state < 0 || static_cast<std::size_t>(state) >= kLampColourTable.size()) {
        return kLampColourTable[0];
    }
    return kLampColourTable[static_cast<std::size_t>(state)];
}

std::int16_t LampState(std::int32_t state) {
    // A plain cast would turn 65536 into 0, an unlit lamp; clamped, it becomes 32767 and stays
    // lit.
    return static_cast<std::int16_t>(std::clamp<std::int32_t>(
        state, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}
