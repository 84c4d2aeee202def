// Where the bed layouts are stored: the instrument family key that names
// their rack files, the layout index (a section of the rack index file), its
// "Current Bed" entry, the deletion of a layout's rack file, and which
// layout names can be stored at all.
#pragma once

#include <string>

// The instrument family of the rack files ("LUMORAM41").
extern const char* const kBedLayoutFamilyKey;
// The section of the rack index file that lists the layouts.
extern const char* const kLayoutIndexSection;
// The key of the layout index naming the current bed.
extern const char* const kCurrentBedKey;

// The full path of the rack index file.
std::string GetLayoutIndexFile();

// Reads "Current Bed"; nonzero when it exists (then `name` holds it,
// otherwise `name` is left as it was).
int ReadCurrentBed(std::string& name);
// Writes "Current Bed"; nonzero on success.
[[nodiscard]] int WriteCurrentBed(const std::string& name);

// Deletes the rack file of the layout; nonzero when it is gone afterwards
// (also when there was none).
[[nodiscard]] int DeleteLayoutRackFile(const std::string& layoutName);

// Whether a layout name survives being stored: it can name a rack file
// (IsUsableDataFileName) and reads back from the index as it was written
// (no blank at either end, which the index would drop).
bool IsStorableLayoutName(const std::string& name);
