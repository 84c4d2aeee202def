#include "editor/plot/PlotCommand.h"

#include "editor/plot/ProfileExport.h"

#include "host/app/PluginLibrary.h"

#include "platform/archive/CArchiveS.h"
#include "platform/methodlib/CLumoraM48Method.h"

#include <QGuiApplication>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>

namespace plot {
namespace {

constexpr const char* kUsage = "usage: lumora-editor plot FILE.l48 -o OUT.svg|OUT.png\n"
                               "Draws the gradient profiles of the method (for a comprehensive\n"
                               "method also the expanded run) into an SVG or PNG picture.\n";

int Fail(const std::string& message) {
    std::cerr << "lumora-editor plot: " << message << '\n';
    return 1;
}

int Misused(const std::string& message) {
    std::cerr << "lumora-editor plot: " << message << '\n' << kUsage;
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

std::optional<std::string> ReadMethodFile(const std::string& path, CLumoraM48Method& method) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (error || !std::filesystem::exists(status)) {
        return "cannot read the method " + path + ": there is no such file";
    }
    if (!std::filesystem::is_regular_file(status)) {
        return "cannot read the method " + path + ": it is not a regular file";
    }
    CArchiveS archive = CArchiveS::FromFile(path);
    CLumoraM48Method read;
    if (!archive.IsOk() || !read.Load(archive)) {
        return "cannot open " + path + ": " + archive.GetError();
    }
    if (!archive.IsAtEnd()) {
        return "cannot open " + path + ": the file holds " +
               std::to_string(archive.GetRemaining()) + " bytes after its data";
    }
    method = read;
    return std::nullopt;
}

std::optional<std::string> MethodProfiles(const CLumoraM48Method& method,
                                          std::vector<Profile>& profiles) {
    std::vector<Profile> made = MethodTableProfiles(method);
    if (IsComprehensive(method)) {
        static hostapp::PluginLibrary plugin; // stays loaded, as in the host
        std::string error;
        if (!plugin.Load(error)) {
            return error;
        }
        ExpandedRun run;
        if (!plugin.ExpandMethod(method, run.firstDim, run.secondDim, run.events, run.runTime)) {
            return std::string("the method cannot be expanded into the timetables it runs");
        }
        made.push_back(ExpandedRunProfile(run, method));
    }
    profiles = std::move(made);
    return std::nullopt;
}

int RunPlotCommand(int argc, char** argv) {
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
                return Misused(arg + " needs the picture's file name");
            }
            if (output) {
                return Misused("give only one picture");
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
        return Misused("give the picture with -o OUT.svg or -o OUT.png");
    }
    CLumoraM48Method method;
    if (auto error = ReadMethodFile(*input, method)) {
        return Fail(*error);
    }
    std::vector<Profile> profiles;
    if (auto error = MethodProfiles(method, profiles)) {
        return Fail(*error);
    }
    auto application = EnsureApplication(argc, argv);
    std::string error;
    if (!ExportProfiles(profiles, *output, error)) {
        return Fail(error);
    }
    std::cout << "wrote " << *output << '\n';
    return 0;
}

} // namespace plot
