// Where the plate descriptions are listed: the plate index (a section of the
// plate index file, a stored name list as in StoredNameList.h), and which
// plate names can be stored at all.
#pragma once

#include <string>
#include <vector>

// The section of the plate index file that lists the plate types.
extern const char* const kPlateIndexSection;

// The full path of the plate index file.
std::string GetPlateIndexFile();

// The plate names of the index, in index order (a damaged index reads for
// what it holds, StoredNameList.h).
std::vector<std::string> ReadPlateIndex();

// Adds the name at the end of the index unless the index lists it already
// (exact comparison). Answers its position (from 1), 0 when it could not be
// registered; a name that cannot be stored is refused and touches nothing.
[[nodiscard]] int RegisterPlateName(const std::string& name);

// Rebuilds the index from the plate files present, in listing order. A file
// whose title cannot be stored as a plate name (IsStorablePlateName), or
// whose extension differs from the plate file extension but for case, is
// left out. Nonzero when the index was written.
[[nodiscard]] int RebuildPlateIndexFile();

// Whether a plate name survives being stored: it can name a plate file
// (IsUsableDataFileName) and reads back from the index as it was written
// (no blank at either end, which the index would drop).
bool IsStorablePlateName(const std::string& name);

// Whether a bed position can hold the plate: its name can be stored and
// holds no comma, which separates the plates of a rack file's column.
bool CanStandInBedPosition(const std::string& name);
