/*
 * Supplies the host's window class name, working directory and method file extensions.
 */
#include "platform/hostlibs/inletutil/HostNames.h"

#include "platform/base/AsciiCase.h"
#include "platform/storage/DataRoot.h"

std::string GetInletKernelClass() {
    return "QuorixInletKernel";
}

std::string GetQuorixWorkingDir() {
    std::string dir = storage::DataRoot().string();
    // The size test keeps a root of "/" from becoming empty; "/data//" gives "/data".
    while (dir.size() > 1 && dir.back() == '/') {
        dir.pop_back();
    }
    return dir;
}

std::string GetMethodExtensionForInstrument(const std::string& instrument) {
    struct Known {
        const char* instrument;
        const char* extension;
    };
    static constexpr Known kKnown[] = {
        {"LumoraM48", ".l48"},
        {"LumoraM41", ".l41"},
    };
    for (const Known& known : kKnown) {
        if (base::EqualsIgnoreCase(instrument, known.instrument)) {
            return known.extension;
        }
    }
    // Callers must expect an empty text here, which adds no extension when appended to a path.
    return {};
}
