// Where the bed layouts are stored: the instrument family key that names
// their rack files, the layout index (a section of the rack index file), its
// "Current Bed" entry, the deletion of a layout's rack file, and which
// layout names can be stored at all.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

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

// The longest layout name, in bytes.
constexpr std::size_t kMaxLayoutNameBytes = 200;

// The one rule for layout names, used where a person types one and where
// one is read from a file. A name is allowed when it can name a rack file in
// the rack directory and reads back from the index exactly as it was
// written: not empty, at most 200 bytes of valid UTF-8, no blank at either
// end, no '.' or ';' at the start, no "..", no control character, and none
// of '/', '\', '[', ']', '='. Answers empty for an allowed name, otherwise
// the rule it breaks as a sentence for the person ("A bed layout name cannot
// contain '/'.").
std::string FindLayoutNameProblem(const std::string& name);
// Whether FindLayoutNameProblem allows the name.
bool IsStorableLayoutName(const std::string& name);
// The name quoted for a note: control bytes, '"', '\' and (in a name that
// is not UTF-8) bytes from 0x80 as \xNN; cut at 200 bytes.
std::string ShownLayoutName(const std::string& name);

// The names of the layout index, in order, without those the name rule
// refuses; each of those is noted on standard error.
std::vector<std::string> ReadLayoutIndexNames(const std::string& section = kLayoutIndexSection);
