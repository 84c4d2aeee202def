// The fields a script gives the instrument stand-in's status messages:
// words FIELD=VALUE (a whole word may be quoted to hold blanks, as in
// "statusinfo=Scan Mode"), applied to the record or block sent last, so
// that fields not given keep their value.
#pragma once

#include "platform/hostlibs/status/CInletSystemStatus.h"
#include "platform/hostlibs/status/CMulDimStatusBlock.h"

#include <string>
#include <vector>

namespace hostapp {

// The system status record's fields: running, ready, error, runtime,
// injector, sampletemp, flow, a, b, c, d, pressure, pumpon, scan, coltemp1,
// coltemp2, statusinfo, notready, errorinfo. Empty when every word was
// applied, else why not (the record is then unchanged).
std::string ApplyStatusFields(const std::vector<std::string>& words, CInletSystemStatus& status);

// The multi-dimensional block's fields: step, id, a, b, c, d, flow,
// pressure, error, ready, running2d, pumpon2d, errorinfo, notready,
// runtime2d, e, f, flow2d, pressure2d, kind.
std::string ApplyBlockFields(const std::vector<std::string>& words, CMulDimStatusBlock& block);

} // namespace hostapp
