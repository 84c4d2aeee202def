// Names the host program gives its parts.
#pragma once

#include <string>

// The window class of the inlet kernel's top-level window, to find it by.
std::string GetInletKernelClass();

// The host's working directory: the data root (storage::DataRoot), without
// a trailing separator.
std::string GetQuorixWorkingDir();

// The method file extension of an instrument, with its dot: "LumoraM48"
// gives ".l48". The instrument name is compared ignoring ASCII case; an
// unknown instrument gives an empty text.
std::string GetMethodExtensionForInstrument(const std::string& instrument);
