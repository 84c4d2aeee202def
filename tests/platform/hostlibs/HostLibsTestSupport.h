// Helpers for the host library tests: a scratch data root (LUMORA_ROOT
// points into a fresh directory for the life of the object) and whole-file
// reads and writes that bypass the libraries.
#pragma once

#include "tests/support/Scratch.h"

namespace hostlibs::test {

using testsupport::ReadBytes;
using testsupport::ScratchRoot;
using testsupport::WriteBytes;

} // namespace hostlibs::test
