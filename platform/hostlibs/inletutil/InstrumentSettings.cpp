/*
 * Builds registry paths for two inlet settings and reads them, turning a failed read into the
 * default answer.
 */
#include "platform/hostlibs/inletutil/InstrumentSettings.h"

#include "platform/hostlibs/inletutil/RegistryPath.h"

#include <cstdint>

std::string InstrumentMakePath(const std::string& deviceKind) {
    return "Inlets\\InletKernel\\Instruments\\" + deviceKind + "\\Make";
}

std::string TempControlledAutosamplerPath() {
    return "Inlets\\InletKernel\\Instruments\\AUTOSAMPLER\\Temperature Controlled";
}

int RegGetInstrumentMake(const std::string& deviceKind, std::string& make) {
    std::string value;
    // The empty device kind is tested first, so no path without a kind is read. A stored empty
    // make counts as none.
    if (deviceKind.empty() || ReadRegistryPath(InstrumentMakePath(deviceKind), value) == 0 ||
        value.empty()) {
        make.clear();
        return 0;
    }
    make = value;
    return 1;
}

int GetHasTempControlledAutosampler() {
    std::int32_t value = 0;
    // Any nonzero stored number, such as 5 or -1, answers 1.
    return ReadRegistryPath(TempControlledAutosamplerPath(), value) != 0 && value != 0 ? 1 : 0;
}
