// The global atom table: reference-counted names of up to 255 characters,
// compared ignoring ASCII case, each known by a 16-bit number in 0xC000 to
// 0xFFFF. Atoms carry texts through message parameters.
#pragma once

#include "platform/win/Types.h"

#include <cstddef>
#include <optional>
#include <string>

namespace win {

inline constexpr std::size_t kMaxAtomLength = 255;

// Adds a reference to the name's atom, creating it; 0 for an empty or too
// long name, or when the table is full.
ATOM GlobalAddAtom(const std::string& name);
// The name's atom without adding a reference; 0 when there is none.
ATOM GlobalFindAtom(const std::string& name);
// The name as first added; nullopt for an unknown atom.
std::optional<std::string> GlobalGetAtomName(ATOM atom);
// Drops one reference; the atom goes when none is left. False for an
// unknown atom.
bool GlobalDeleteAtom(ATOM atom);
std::size_t GlobalAtomCount();
void ClearGlobalAtoms();

} // namespace win
