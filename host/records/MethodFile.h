// Method files as the commands read and write them: the stored form (a
// .l48 file, as the host's document writes it: the method and nothing
// after it) or the text form (a .json file).
#pragma once

#include "host/records/MethodJson.h"

#include "platform/base/Status.h"
#include "platform/methodlib/CLumoraM48Method.h"

#include <string>

namespace records {

// True for a path ending in ".json" (any case).
bool IsJsonPath(const std::string& path);

// The stored form of method; a failure when it breaks a limit.
base::Result<std::string> StoredMethodBytes(const CLumoraM48Method& method);
// Reads stored bytes: the whole of them must be one method.
base::Result<CLumoraM48Method> MethodFromStoredBytes(const std::string& bytes);

// Reads either form by the path's extension; the failure names the file.
base::Result<CLumoraM48Method> ReadMethodFile(const std::string& path,
                                              const ImportOptions& options);

// Reads the text form whatever the path's extension.
base::Result<CLumoraM48Method> ReadJsonMethodFile(const std::string& path,
                                                  const ImportOptions& options);

} // namespace records
