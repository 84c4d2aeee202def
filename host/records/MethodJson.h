// The text form of a method: every section and field as JSON, with a format
// version, keys in a fixed order, the editors' names next to the codes
// ("degasserMode": 2, "degasserModeName": "Continuous") and floats in their
// shortest form that reads back bit for bit. docs/METHOD-JSON.md describes
// it.
//
// Reading it back checks every field at least as strictly as the binary
// load and the pages: a value a person could not type on the field's page
// is refused, and so is a missing or unknown key, a name that is not the
// code's, or a value of the wrong type. The error names the field by its
// path: "initialConditions.highPressureLimit: 6000 is above 5000", rows by
// their index from 0 ("gradientTimetable[2].flow: ...").
#pragma once

#include "host/records/Json.h"

#include "platform/methodlib/CLumoraM48Method.h"

#include <string>

namespace records {

inline constexpr const char* s_szMethodFormat = "Lumora M48 method";
inline constexpr int s_nMethodFormatVersion = 1;

struct ImportOptions {
    // The configured sample loop (µL): the largest injection volume.
    float m_fLoopSize = 50.0f;
};

Json MethodToJson(const CLumoraM48Method& method);
// The JSON text: two-space indents, a newline at the end.
std::string MethodToJsonText(const CLumoraM48Method& method);

// Reads a method; the failure names the field.
base::Result<CLumoraM48Method> MethodFromJson(const Json& value, const ImportOptions& options);
base::Result<CLumoraM48Method> MethodFromJsonText(const std::string& text,
                                                  const ImportOptions& options);

} // namespace records
