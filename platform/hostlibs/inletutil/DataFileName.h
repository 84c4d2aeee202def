// Names that become file names in the installation's data directories
// (rack layouts, plates): a name is usable when it is not empty, not
// longer than 200 bytes, valid UTF-8 without control characters, has no
// '/' or '\', and does not begin with '.' (such files are hidden from
// listings). Anything else is refused rather than allowed to reach a file
// outside its directory.
#pragma once

#include <string>

bool IsUsableDataFileName(const std::string& name);

// An index file given by name or path: a bare file name lies in the
// directory (which ends with a separator), a path with a directory part is
// taken as it is.
std::string ResolveIndexFile(const std::string& directory, const std::string& fileName);
