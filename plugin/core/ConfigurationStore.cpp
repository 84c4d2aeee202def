/*
 * Gives typed access to the instrument configuration in the registry, under one common key.
 * Nothing is cached: each getter reads afresh, so a stored change counts from the next call.
 * Reading can also write, because a missing value is created with its default. The Set functions
 * drop the result of a write, while the Store functions report it.
 */
#include "plugin/core/ConfigurationStore.h"

#include "platform/hostlibs/inletutil/RegistryPath.h"

const char* const kLumoraM48ConfigurationKey = "Inlets\\InletKernel\\LumoraM48Control";

namespace {

// The key has no trailing backslash, so the relative part must begin with one:
// "\Configuration\Loop Size" is joined on as it stands.
std::string PathOf(const std::string& relative) {
    return kLumoraM48ConfigurationKey + relative;
}

// Writes back the default of a missing value. The default is the answer
// whether or not it could be stored; the next read tries again.
template <typename Value> void WriteBack(const std::string& relative, const Value& fallback) {
    [[maybe_unused]] const int stored = WriteRegistryPath(PathOf(relative), fallback);
}

// Reads an integer; a missing or unreadable value is written with the
// default, which is the answer.
std::int32_t ReadInt(const std::string& relative, std::int32_t fallback) {
    std::int32_t value = 0;
    // Success is judged by the read itself and not by the value, so a stored 0 is returned as 0
    // and is not replaced by the default.
    if (ReadRegistryPath(PathOf(relative), value)) {
        return value;
    }
    WriteBack(relative, fallback);
    return fallback;
}

bool ReadFlag(const std::string& relative) {
    // Any nonzero number counts as set. A missing flag is created as 0 and answers false.
    return ReadInt(relative, 0) != 0;
}

bool WriteInt(const std::string& relative, std::int32_t value) {
    return WriteRegistryPath(PathOf(relative), value) != 0;
}

// The writers that answer nothing: a failed write changes nothing for the
// caller. A caller that reports a failed save uses the Store forms.
void WriteUnanswered(bool /*written*/) {}

std::string AuxValvePath(int n) {
    // The number goes into the value name unchecked, so 2 gives "\Configuration\Auxiliary Valve 2
    // Present" and an unknown number gets an entry of its own once it is read.
    return "\\Configuration\\Auxiliary Valve " + std::to_string(n) + " Present";
}

std::string ColumnNamePath(int n) {
    return "\\Configuration\\Column " + std::to_string(n);
}

} // namespace

std::int32_t GetLoopSize() {
    // This is also the upper limit of the injection volume in the "Inject" dialog, so a changed
    // loop size moves that limit at the dialog's next exchange.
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
    // An empty name counts as missing, so storing one brings the default back at the next read:
    // column 3 becomes "Column 3" again, and that text is written to the registry.
    if (ReadRegistryPath(PathOf(ColumnNamePath(n)), stored) && !stored.empty()) {
        name = stored;
        return;
    }
    name = "Column " + std::to_string(n);
    WriteBack(ColumnNamePath(n), name);
}

void SetColumnName(int n, const std::string& name) {
    // The Set forms go through the Store forms where one exists, so value name and encoding are
    // written down once for both.
    WriteUnanswered(StoreColumnName(n, name));
}

bool StoreColumnName(int n, const std::string& name) {
    return WriteRegistryPath(PathOf(ColumnNamePath(n)), name) != 0;
}

bool IsDegasserTypeConfigured() {
    // This must be asked before GetDegasserType, which creates a missing value and would make the
    // answer true from then on. The call has the same effect itself: the first one on a missing
    // value answers false, and later ones answer true if the 0 could be stored.
    std::int32_t value = 0;
    if (ReadRegistryPath(PathOf("\\Configuration\\Degasser Type"), value)) {
        return true;
    }
    // The explicit type makes the stored value a 32-bit integer, the type in which it is read.
    WriteBack("\\Configuration\\Degasser Type", std::int32_t{0});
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
    WriteUnanswered(WriteInt("\\Configuration\\Degasser Type", value));
}

void SetAuxValvePresent(int n, bool present) {
    WriteUnanswered(StoreAuxValvePresent(n, present));
}

void SetMDP84Present(bool present) {
    WriteUnanswered(StoreMDP84Present(present));
}

void SetP84FlowPrimary(bool primary) {
    WriteUnanswered(StoreP84FlowPrimary(primary));
}

void SetLastMethodTypeInEditor(std::int32_t type) {
    WriteUnanswered(WriteInt("\\Configuration\\temp\\Last Method Type in Editor", type));
}

bool StoreAuxValvePresent(int n, bool present) {
    // Flags are stored as exactly 1 or 0, which ReadFlag turns back into true or false.
    return WriteInt(AuxValvePath(n), present ? 1 : 0);
}

bool StoreMDP84Present(bool present) {
    return WriteInt("\\Configuration\\MD P84 Present", present ? 1 : 0);
}

bool StoreLastMethodTypeInEditor(std::int32_t type) {
    // The type is stored as given, without a range check, so a reader has to cope with any
    // integer.
    return WriteInt("\\Configuration\\temp\\Last Method Type in Editor", type);
}

bool StoreP84FlowPrimary(bool primary) {
    return WriteInt("\\Configuration\\P84 Flow Primary", primary ? 1 : 0);
}
