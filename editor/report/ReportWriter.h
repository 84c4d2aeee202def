// Writes a method report as a PDF document (A4, Qt's PDF writer): the
// header, each page's fields as label and value, the tables ruled with
// their headings (repeated on every sheet a table runs on), the gradient
// profiles drawn by the plot's painting routine, and on every sheet the
// method's name and "Page N of M". Long values wrap; nothing runs off the
// sheet.
#pragma once

#include "editor/report/MethodReport.h"

#include "platform/base/Status.h"

#include <string>

namespace report {

// The file is written whole or not at all: a failure leaves what was there
// before. Needs a Qt application object (QGuiApplication or QApplication)
// for its fonts.
base::Status WriteReportPdf(const MethodReport& report, const std::string& path);

} // namespace report
