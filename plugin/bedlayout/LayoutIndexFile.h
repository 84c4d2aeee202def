// Where the bed layouts are stored: the instrument family key that names
// their rack files, the layout index (a section of the rack index file), its
// "Current Bed" entry, and which layout names can be stored at all.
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
int WriteCurrentBed(const std::string& name);

// Whether a layout name survives being stored: it can name a rack file
// (IsUsableDataFileName) and reads back from the index as it was written
// (no blank at either end, which the index would drop).
bool IsStorableLayoutName(const std::string& name);
