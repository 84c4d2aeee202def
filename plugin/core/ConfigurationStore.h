// The instrument configuration: hardware values the instrument-control side
// shares and one value the editor keeps. One reader (and usually one
// writer) per value under the key "Inlets\InletKernel\LumoraM48Control".
// Nothing is cached: every call goes to the storage. A reader that finds a
// value missing writes its default back and answers the default; a value
// that cannot be read behaves as missing. The Set writers answer nothing (a
// failed write changes nothing for the caller); a caller that reports a
// failed save uses the Store form of the writer, which answers.
#pragma once

#include <cstdint>
#include <string>

// Integers: the loop and syringe sizes in µL, the column type code, the
// degasser type code and the multi-dimensional type of the method last
// opened in the editor.
std::int32_t GetLoopSize();
std::int32_t GetSyringeSize();
std::int32_t GetColumnType();
std::int32_t GetDegasserType();
std::int32_t GetLastMethodTypeInEditor();

// The name of column n (1 to 6); an empty or missing name reads as
// "Column n" and is written back.
void GetColumnName(int n, std::string& name);
void SetColumnName(int n, const std::string& name);

// True when the degasser type existed before this call; a missing value is
// created with 0 and the answer is false.
bool IsDegasserTypeConfigured();

// The auxiliary valve that diverts the salt of a transfer to waste.
inline constexpr int kSaltDivertValve = 2;

// Flags (stored as 1 or 0, true when nonzero). Auxiliary valves n 1 to 3.
bool IsAuxValvePresent(int n);
bool IsMDP84Present();
// Missing: 0 is written and false is answered, so that the first read and
// every later one agree.
bool IsP84FlowPrimary();

void SetDegasserType(std::int32_t value);
void SetAuxValvePresent(int n, bool present);
void SetMDP84Present(bool present);
void SetP84FlowPrimary(bool primary);
void SetLastMethodTypeInEditor(std::int32_t type);

// The writers above that answer: true when the value was written; false
// when it could not be, and it is then as it was.
[[nodiscard]] bool StoreColumnName(int n, const std::string& name);
[[nodiscard]] bool StoreAuxValvePresent(int n, bool present);
[[nodiscard]] bool StoreMDP84Present(bool present);
[[nodiscard]] bool StoreP84FlowPrimary(bool primary);
[[nodiscard]] bool StoreLastMethodTypeInEditor(std::int32_t type);

// The key below the machine-wide root under which the values lie.
extern const char* const kLumoraM48ConfigurationKey;
