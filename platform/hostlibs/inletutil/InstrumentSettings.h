// Installation settings of the host that the plug-in reads, from the
// machine-wide configuration registry (RegistryPath.h). Missing values
// answer the defaults below and are not written.
//
//   Inlets\InletKernel\Instruments\<device kind>\Make        text
//       the configured instrument make of a device kind ("OVEN", ...);
//       missing: no make
//   Inlets\InletKernel\Instruments\AUTOSAMPLER\Temperature Controlled  integer
//       nonzero when the autosampler has temperature control; missing: 0
#pragma once

#include <string>

// Fills `make` and answers nonzero when a make is configured for the device
// kind; otherwise answers 0 and empties `make`.
int RegGetInstrumentMake(const std::string& deviceKind, std::string& make);

// Nonzero when the autosampler is temperature controlled.
int GetHasTempControlledAutosampler();

// The registry paths of the two settings.
std::string InstrumentMakePath(const std::string& deviceKind);
std::string TempControlledAutosamplerPath();
