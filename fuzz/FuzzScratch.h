// A private data root for a fuzz target: a fresh directory in /dev/shm (or
// the system's temporary directory where there is none), made the data root ($LUMORA_ROOT) for the
// whole run so that nothing a target writes lands in a real installation.
#pragma once

#include <filesystem>

namespace fuzzsupport {

// Made and set on the first call; the same directory afterwards.
const std::filesystem::path& ScratchDataRoot();

// The data root, emptied: an input starts from what no earlier input left
// (a registry grown by earlier inputs would slow every later one).
const std::filesystem::path& EmptyScratchDataRoot();

} // namespace fuzzsupport
