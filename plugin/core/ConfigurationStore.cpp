#include "plugin/core/ConfigurationStore.h"

#include "platform/hostlibs/inletutil/RegistryPath.h"

const char* const kLumoraM48ConfigurationKey = "Inlets\\InletKernel\\LumoraM48Control";

namespace {

std::string PathOf(const std::string& relative) {
    return kLumoraM48ConfigurationKey + relative;
}

// Reads an integer; a missing or unreadable value is written with the
// default, which is the answer.
std::int32_t ReadInt(const std::string& relative, std::int32_t fallback) {
    std::int32_t value = 0;
    if (ReadRegistryPath(PathOf(relative), value)) {
        return value;
    }
    WriteRegistryPath(PathOf(relative), fallback);
    return fallback;
}

bool ReadFlag(const std::string& relative) {
    return ReadInt(relative, 0) != 0;
}

void WriteInt(const std::string& relative, std::int32_t value) {
    WriteRegistryPath(PathOf(relative), value); // a failed write is not reported
}

std::string AuxValvePath(int n) {
    return "\\Configuration\\Auxiliary Valve " + std::to_string(n) + " Present";
}

std::string ColumnNamePath(int n) {
    return "\\Configuration\\Column " + std::to_string(n);
}

} // namespace

std::int32_t GetLoopSize() {
    return ReadInt("\\Configuration\\Loop Size", 50);
}

std::int32_t GetSyringeSize() {
    return ReadInt("\\Configuration\\Syringe Size", 500);
}

std::int32_t GetColumnType() {
    return ReadInt("\\Configuration\\Column Type", 0);
}

std::int32_t GetDegasserType() {
    return ReadInt("\\Configuration\\Degasser Type", 0);
}

std::int32_t GetLastMethodTypeInEditor() {
    return ReadInt("\\Configuration\\temp\\Last Method Type in Editor", 0);
}

void GetColumnName(int n, std::string& name) {
    std::string stored;
    if (ReadRegistryPath(PathOf(ColumnNamePath(n)), stored) && !stored.empty()) {
        name = stored;
        return;
    }
    name = "Column " + std::to_string(n);
    WriteRegistryPath(PathOf(ColumnNamePath(n)), name);
}

void SetColumnName(int n, const std::string& name) {
    WriteRegistryPath(PathOf(ColumnNamePath(n)), name);
}

bool IsDegasserTypeConfigured() {
    std::int32_t value = 0;
    if (ReadRegistryPath(PathOf("\\Configuration\\Degasser Type"), value)) {
        return true;
    }
    WriteInt("\\Configuration\\Degasser Type", 0);
    return false;
}

bool IsAuxValvePresent(int n) {
    return ReadFlag(AuxValvePath(n));
}

bool IsMDP84Present() {
    return ReadFlag("\\Configuration\\MD P84 Present");
}

bool IsP84FlowPrimary() {
    return ReadFlag("\\Configuration\\P84 Flow Primary");
}

void SetDegasserType(std::int32_t value) {
    WriteInt("\\Configuration\\Degasser Type", value);
}

void SetAuxValvePresent(int n, bool present) {
    WriteInt(AuxValvePath(n), present ? 1 : 0);
}

void SetMDP84Present(bool present) {
    WriteInt("\\Configuration\\MD P84 Present", present ? 1 : 0);
}

void SetP84FlowPrimary(bool primary) {
    WriteInt("\\Configuration\\P84 Flow Primary", primary ? 1 : 0);
}

void SetLastMethodTypeInEditor(std::int32_t type) {
    WriteInt("\\Configuration\\temp\\Last Method Type in Editor", type);
}
