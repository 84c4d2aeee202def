#include "editor/report/ReportCommand.h"

#include "editor/plot/PlotCommand.h"
#include "editor/report/ReportWriter.h"

#include "platform/base/AtomicFile.h"

#include <QGuiApplication>

#include <cstdlib>
#include <iostream>
#include <memory>

namespace report {
namespace {

constexpr const char* kUsage = "usage: lumora-editor report FILE.l48 -o REPORT.pdf\n"
                               "Prints the method's report (header with checksums and the last\n"
                               "audit record, every page's fields, the tables and the gradient\n"
                               "profiles) to a PDF document.\n";

int Fail(const std::string& message) {
    std::cerr << "lumora-editor report: " << message << '\n';
    return 1;
}

int Misused(const std::string& message) {
    std::cerr << "lumora-editor report: " << message << '\n' << kUsage;
    return 2;
}

// The application the painting needs for its fonts: the one running, or a
// headless one made for the command.
std::unique_ptr<QGuiApplication> EnsureApplication(int& argc, char** argv) {
    if (QCoreApplication::instance() != nullptr) {
        return nullptr;
    }
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace

std::optional<std::string> ReadReportSource(const std::string& path, ReportSource& source) {
    ReportSource read;
    read.m_strPath = path;
    if (auto error = plot::ReadMethodFile(path, read.m_Method)) {
        return error;
    }
    const auto bytes = base::ReadFileBytes(path);
    if (!bytes.IsOk() || !bytes.Value()) {
        return "cannot read the method " + path;
    }
    read.m_strBytes = *bytes.Value();
    if (auto error = plot::MethodProfiles(read.m_Method, read.m_Profiles)) {
        return error;
    }
    read.m_Trail = ReadTrailStatus(path);
    read.m_strMadeAt = UtcNow();
    source = std::move(read);
    return std::nullopt;
}

int RunReportCommand(int argc, char** argv) {
    std::optional<std::string> input;
    std::optional<std::string> output;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        }
        if (arg == "-o" || arg == "--output") {
            if (i + 1 >= argc) {
                return Misused(arg + " needs the report's file name");
            }
            if (output) {
                return Misused("give only one report");
            }
            output = argv[++i];
        } else if (!arg.empty() && arg[0] == '-') {
            return Misused("unknown option " + arg);
        } else if (input) {
            return Misused("give only one method file");
        } else {
            input = arg;
        }
    }
    if (!input) {
        return Misused("give the method file");
    }
    if (!output) {
        return Misused("give the report with -o REPORT.pdf");
    }
    ReportSource source;
    if (auto error = ReadReportSource(*input, source)) {
        return Fail(*error);
    }
    auto application = EnsureApplication(argc, argv);
    std::string error;
    if (!WriteReportPdf(BuildMethodReport(source), *output, error)) {
        return Fail(error);
    }
    std::cout << "wrote " << *output << '\n';
    return 0;
}

} // namespace report
