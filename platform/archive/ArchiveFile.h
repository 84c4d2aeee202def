// Whole-file reads and atomic whole-file replacement for archives.
//
// WriteFileAtomic writes the bytes to a temporary file beside the target,
// flushes it to disk, renames it over the target and flushes the directory,
// so that the target holds either its old bytes or the new ones, never a mix.
// On failure the target is left as it was and the temporary file is removed.
// A replaced file keeps its permission bits; a new one gets 0666 less the
// umask.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

bool WriteFileAtomic(const std::string& path, const std::vector<std::uint8_t>& bytes,
                     std::string& error);

// Reads the whole regular file at path; refuses files larger than maxBytes.
bool ReadWholeFile(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t>& bytes,
                   std::string& error);
