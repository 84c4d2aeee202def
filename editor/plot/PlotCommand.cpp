#include "editor/plot/PlotCommand.h"

#include "editor/plot/FileCommand.h"
#include "editor/plot/ProfileExport.h"

#include "host/app/PluginLibrary.h"

#include "platform/archive/CArchiveS.h"
#include "platform/methodlib/CLumoraM48Method.h"

#include <filesystem>
#include <iostream>

namespace plot {
namespace {

constexpr const char* kUsage = "usage: lumora-editor plot FILE.l48 -o OUT.svg|OUT.png\n"
                               "Draws the gradient profiles of the method (for a comprehensive\n"
                               "method also the expanded run) into an SVG or PNG picture.\n";

constexpr FileCommand kCommand{"plot", kUsage, "picture", "-o OUT.svg or -o OUT.png"};

} // namespace

std::optional<std::string> CheckMethodPath(const std::string& path) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (error || !std::filesystem::exists(status)) {
        return "cannot read the method " + path + ": there is no such file";
    }
    if (!std::filesystem::is_regular_file(status)) {
        return "cannot read the method " + path + ": it is not a regular file";
    }
    return std::nullopt;
}

std::optional<std::string> ReadMethodFile(const std::string& path, CLumoraM48Method& method) {
    if (auto refused = CheckMethodPath(path)) {
        return refused;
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
        if (const base::Status loaded = plugin.Load(); !loaded.IsOk()) {
            return loaded.Message();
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
    FileCommandLine line;
    if (const auto exit = ParseFileCommandLine(kCommand, argc, argv, line)) {
        return *exit;
    }
    CLumoraM48Method method;
    if (auto error = ReadMethodFile(line.m_strInput, method)) {
        return FileCommandFailed(kCommand, *error);
    }
    std::vector<Profile> profiles;
    if (auto error = MethodProfiles(method, profiles)) {
        return FileCommandFailed(kCommand, *error);
    }
    auto application = EnsureGuiApplication(argc, argv);
    if (const base::Status written = ExportProfiles(profiles, line.m_strOutput); !written.IsOk()) {
        return FileCommandFailed(kCommand, written);
    }
    std::cout << "wrote " << line.m_strOutput << '\n';
    return 0;
}

} // namespace plot
