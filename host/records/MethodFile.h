// Method files as the commands read and write them: the stored form (a
// .l48 file, as the host's document writes it: the method and nothing
// after it) or the text form (a .json file).
#pragma once

#include "host/records/MethodJson.h"

#include "platform/methodlib/CLumoraM48Method.h"

#include <string>

namespace records {

// True for a path ending in ".json" (any case).
bool IsJsonPath(const std::string& path);

// The stored form of method; false with the reason when it breaks a limit.
bool StoredMethodBytes(const CLumoraM48Method& method, std::string& bytes, std::string& error);
// Reads stored bytes; method unchanged on failure.
bool MethodFromStoredBytes(const std::string& bytes, CLumoraM48Method& method, std::string& error);

// Reads either form by the path's extension; the error names the file.
bool ReadMethodFile(const std::string& path, const ImportOptions& options, CLumoraM48Method& method,
                    std::string& error);

// Reads the text form whatever the path's extension.
bool ReadJsonMethodFile(const std::string& path, const ImportOptions& options,
                        CLumoraM48Method& method, std::string& error);

} // namespace records
