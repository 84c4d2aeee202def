// The data root: the one directory under which the machine-wide
// configuration registry and the installation's data files (rack and plate
// files and their indexes) live.
//
// Resolution, afresh at every call:
//   1. $LUMORA_ROOT when set and not empty;
//   2. else $XDG_DATA_HOME/lumora when XDG_DATA_HOME is an absolute path;
//   3. else $HOME/.local/share/lumora when HOME is set and not empty;
//   4. else ./lumora-data (relative to the working directory).
//
// Nothing is created by asking for the root or by reading below it; the
// directories are created by the first write that needs them.
#pragma once

#include <filesystem>

namespace storage {

std::filesystem::path DataRoot();

} // namespace storage
