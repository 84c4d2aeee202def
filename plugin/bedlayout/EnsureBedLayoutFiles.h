// The bed-layout start-up check, run before the autosampler view is first
// shown: it makes sure that plate descriptions and a current bed layout
// exist.
#pragma once

#include "platform/base/Status.h"

// With rack files of the instrument family present, rebuilds the plate
// index and the layout index from the files (CM41RackControl,
// CBedRecordSet). Without any (a fresh installation), writes the ten
// standard plate types (StandardPlates.h; a plate file already there is
// kept), the default layout "Four Position 96 Well 700uL Plate" with its
// index entry, and makes it the current bed. The files are written together
// at the end (storage::WriteBatch), the rack file last: when one cannot be
// written, the set-up leaves no rack file and runs again at the next start.
// A failure, whose message names what could not be stored, unless
// everything was.
[[nodiscard]] base::Status EnsureBedLayoutFiles();
