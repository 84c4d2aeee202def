/*
 * Keeps one process-wide map from atom number to name and reference count, which every function
 * here reaches through the same accessor. Adding looks the name up first, so a name that differs
 * only in ASCII case shares the entry and raises its count.
 */
#include "platform/win/Atoms.h"

#include "platform/base/AsciiCase.h"

#include <map>

namespace win {
namespace {

inline constexpr unsigned kFirstAtom = 0xC000;
inline constexpr unsigned kLastAtom = 0xFFFF;

struct AtomEntry {
    std::string name;
    unsigned references = 0;
};

std::map<ATOM, AtomEntry>& Atoms() {
    static std::map<ATOM, AtomEntry> atoms;
    return atoms;
}

bool ValidName(const std::string& name) {
    return !name.empty() && name.size() <= kMaxAtomLength;
}

} // namespace

ATOM GlobalFindAtom(const std::string& name) {
    if (!ValidName(name)) {
        return 0;
    }
    // The map is ordered by number and not by name, so a lookup has to scan the entries.
    for (const auto& [atom, entry] : Atoms()) {
        if (base::EqualsIgnoreCase(entry.name, name)) {
            return atom;
        }
    }
    return 0;
}

ATOM GlobalAddAtom(const std::string& name) {
    if (ATOM existing = GlobalFindAtom(name)) {
        ++Atoms()[existing].references;
        return existing;
    }
    if (!ValidName(name)) {
        return 0;
    }
    auto& atoms = Atoms();
    // Takes the lowest free number, so a deleted atom's number is handed out again: with 0xC000
    // and 0xC002 in use, the next new name gets 0xC001. The counter is wider than ATOM because a
    // 16-bit one would wrap from 0xFFFF to 0 and never end the loop.
    for (unsigned candidate = kFirstAtom; candidate <= kLastAtom; ++candidate) {
        const ATOM atom = static_cast<ATOM>(candidate);
        if (!atoms.contains(atom)) {
            atoms.emplace(atom, AtomEntry{name, 1});
            return atom;
        }
    }
    return 0;
}

std::optional<std::string> GlobalGetAtomName(ATOM atom) {
    const auto& atoms = Atoms();
    auto it = atoms.find(atom);
    if (it == atoms.end()) {
        return std::nullopt;
    }
    return it->second.name;
}

bool GlobalDeleteAtom(ATOM atom) {
    auto& atoms = Atoms();
    auto it = atoms.find(atom);
    if (it == atoms.end()) {
        return false;
    }
    if (--it->second.references == 0) {
        atoms.erase(it);
    }
    return true;
}

std::size_t GlobalAtomCount() {
    return Atoms().size();
}

void ClearGlobalAtoms() {
    Atoms().clear();
}

} // namespace win
