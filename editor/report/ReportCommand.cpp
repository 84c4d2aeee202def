/*
 * Runs the report command from its command line to the finished PDF. ReadReportSource gathers the
 * method, its trail, its profiles and the time into one ReportSource, and RunReportCommand passes
 * that through BuildMethodReport to WriteReportPdf. Each step can fail, and the first failure ends
 * the run with its message before a later step starts.
 */
#include "editor/report/ReportCommand.h"

#include "editor/plot/FileCommand.h"
#include "editor/plot/PlotCommand.h"
#include "editor/report/ReportWriter.h"

#include "host/records/MethodFile.h"

#include "platform/base/AtomicFile.h"

#include <iostream>

namespace report {
namespace {

constexpr const char* kUsage = "usage: lumora-editor report FILE.l48 -o REPORT.pdf\n"
                               "Prints the method's report (header with checksums and the last\n"
                               "audit record, every page's fields, the tables and the gradient\n"
                               "profiles) to a PDF document.\n";

constexpr plot::FileCommand kCommand{"report", kUsage, "report", "-o REPORT.pdf"};

} // namespace

base::Result<ReportSource> ReadReportSource(const std::string& path) {
    // The method, its checksums and the check of its trail all come from
    // the one reading of the file.
    if (base::Status refused = plot::CheckMethodPath(path); !refused.IsOk()) {
        return refused;
    }
    // Two cases fail here: a reading that went wrong, which has a message to add, and one that
    // succeeded but holds no bytes, which has none.
    const auto bytes = base::ReadFileBytes(path);
    if (!bytes.IsOk() || !bytes.Value()) {
        return base::Status::Failure("cannot read the method " + path +
                                     (bytes.IsOk() ? std::string() : ": " + bytes.Message()));
    }
    ReportSource read;
    read.m_strPath = path;
    read.m_strBytes = *bytes.Value();
    base::Result<CLumoraM48Method> method = records::MethodFromStoredBytes(read.m_strBytes);
    if (!method.IsOk()) {
        return base::Status::Failure("cannot open " + path + ": " + method.Message());
    }
    // The method has to be in place before the next step, which makes the profiles from it.
    read.m_Method = std::move(method).Value();
    base::Result<std::vector<plot::Profile>> profiles = plot::MethodProfiles(read.m_Method);
    if (!profiles.IsOk()) {
        return profiles.GetStatus();
    }
    read.m_Profiles = std::move(profiles).Value();
    read.m_Trail = ReadTrailStatus(path, read.m_strBytes);
    read.m_strMadeAt = UtcNow();
    return read;
}

int RunReportCommand(int argc, char** argv) {
    plot::FileCommandLine line;
    // A value here means the command line has already settled the run, and it is the exit code.
    if (const auto exit = plot::ParseFileCommandLine(kCommand, argc, argv, line)) {
        return *exit;
    }
    const base::Result<ReportSource> source = ReadReportSource(line.m_strInput);
    if (!source.IsOk()) {
        return plot::FileCommandFailed(kCommand, source.Message());
    }
    // Fonts and painting need the application, so it is made before the report is written and held
    // until the function returns.
    auto application = plot::EnsureGuiApplication(argc, argv);
    if (const base::Status written =
            WriteReportPdf(BuildMethodReport(source.Value()), line.m_strOutput);
        !written.IsOk()) {
        return plot::FileCommandFailed(kCommand, written.Message());
    }
    std::cout << "wrote " << line.m_strOutput << '\n';
    return 0;
}

} // namespace report
