// The commands of lumora-host that treat methods as records: export,
// import, diff and history. Each prints its result to out and what went
// wrong to err ("lumora-host: ..."), and returns the exit code.
#pragma once

#include "platform/base/Status.h"

#include <functional>
#include <optional>
#include <ostream>
#include <string>

class CLumoraM48Method;

namespace records {

struct CommandOptions {
    bool m_bForce = false;  // replace an existing output file
    bool m_bJson = false;   // diff: the differences as JSON
    float m_fLoopSize = 50; // the configured loop, for reading JSON methods
};

// The method as JSON, to out or (atomically) to the output file; 0 or 1.
int ExportCommand(const std::string& method, const std::optional<std::string>& output,
                  const CommandOptions& options, std::ostream& out, std::ostream& err);
// Saves a method to a method file: the host's secure save of its document.
using SaveMethod = std::function<base::Status(const CLumoraM48Method&, const std::string& path)>;

// A method file from JSON, checked field by field, written by save (so it
// writes a backup and appends to the audit trail as every save does). 0 or
// 1.
int ImportCommand(const std::string& json, const std::string& method, const CommandOptions& options,
                  const SaveMethod& save, std::ostream& out, std::ostream& err);
// 0 when the methods are equal, 1 when they differ (the differences are
// printed), 2 when either cannot be read.
int DiffCommand(const std::string& a, const std::string& b, const CommandOptions& options,
                std::ostream& out, std::ostream& err);
// The audit trail of a method file, then "trail intact" (0) or what broke
// it (1); 1 also when the file does not match the last record.
int HistoryCommand(const std::string& method, std::ostream& out, std::ostream& err);

} // namespace records
