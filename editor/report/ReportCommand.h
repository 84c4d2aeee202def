// The report command: `report FILE.l48 -o REPORT.pdf` prints a method
// report a lab files with a validation (MethodReport.h), headless.
#pragma once

#include "editor/report/MethodReport.h"

#include "platform/base/Status.h"

#include <string>

namespace report {

// Reads the method file, its trail and its profiles (for a comprehensive
// method also its expanded run); a failure when the file is missing, not a
// method or damaged, or the expansion cannot be made.
base::Result<ReportSource> ReadReportSource(const std::string& path);

// argv[0] names the command; then FILE.l48 and -o REPORT.pdf (--output
// REPORT.pdf), or --help. Writes the report and says where; 0 on success,
// 1 with the reason on stderr (nothing written), 2 for a command line that
// is not understood. Makes a Qt application on the offscreen platform when
// there is none.
int RunReportCommand(int argc, char** argv);

} // namespace report
