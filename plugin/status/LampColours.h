// The colours of the status lamps whose state is an index into the lamp
// colour table (the ready and error lamps, and the second-dimension pump's
// lamp on the pump-only page).
#pragma once

#include "platform/win/controls/Lamp.h"

#include <array>
#include <cstddef>
#include <cstdint>

// The eleven colours of states 0 to 10: 0 grey, 1 green, 2 red (not ready,
// error), 3 yellow, then further colours.
inline constexpr std::size_t kLampColourCount = 11;
extern const std::array<win::Colour, kLampColourCount> kLampColourTable;

// The colour of a lamp state; a state outside the table shows grey, as
// state 0 does.
win::Colour LampColour(std::int32_t state);

// A state as the lamp takes it (16 bits): states beyond that range are
// clamped to it, so that a lit state never reads as unlit.
std::int16_t LampState(std::int32_t state);
