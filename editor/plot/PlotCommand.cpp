/*
 * Turns a method file into a picture of its gradient profiles. RunPlotCommand goes through fixed
 * steps: parse the arguments, read the method, build the profiles, export them. The first step
 * that fails ends the command with its message, and the Qt application is made only once there are
 * profiles to paint.
 */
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

base::Status CheckMethodPath(const std::string& path) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (error || !std::filesystem::exists(status)) {
        return base::Status::Failure("cannot read the method " + path + ": there is no such file");
    }
    // status follows symbolic links, so a link to a regular file passes while a directory or a
    // pipe is refused.
    if (!std::filesystem::is_regular_file(status)) {
        return base::Status::Failure("cannot read the method " + path +
                                     ": it is not a regular file");
    }
    return {};
}

base::Result<CLumoraM48Method> ReadMethodFile(const std::string& path) {
    // Checked before the archive is opened, so a wrong path gets a plain reason instead of an
    // archive error.
    if (base::Status refused = CheckMethodPath(path); !refused.IsOk()) {
        return refused;
    }
    CArchiveS archive = CArchiveS::FromFile(path);
    CLumoraM48Method read;
    if (!archive.IsOk() || !read.Load(archive)) {
        return base::Status::Failure("cannot open " + path + ": " + archive.GetError());
    }
    // Bytes left over mean the file was not understood in full, so it is refused even though the
    // load succeeded.
    if (!archive.IsAtEnd()) {
        return base::Status::Failure("cannot open " + path + ": the file holds " +
                                     std::to_string(archive.GetRemaining()) +
                                     " bytes after its data");
    }
    return read;
}

base::Result<std::vector<Profile>> MethodProfiles(const CLumoraM48Method& method) {
    // The table profiles come first and the expanded run, if there is one, goes last.
    std::vector<Profile> made = MethodTableProfiles(method);
    if (IsComprehensive(method)) {
        // Constructed at the first comprehensive method and shared by later calls; other methods
        // never need the plug-in.
        static hostapp::PluginLibrary plugin; // stays loaded, as in the host
        if (base::Status loaded = plugin.Load(); !loaded.IsOk()) {
            return loaded;
        }
        ExpandedRun run;
        // Stricter than PageProfiles, which just omits the second plot: here a failed expansion
        // fails the whole result, so no incomplete picture is written.
        if (!plugin.ExpandMethod(method, run.firstDim, run.secondDim, run.events, run.runTime)) {
            return base::Status::Failure(
                "the method cannot be expanded into the timetables it runs");
        }
        made.push_back(ExpandedRunProfile(run, method));
    }
    return made;
}

int RunPlotCommand(int argc, char** argv) {
    FileCommandLine line;
    // Tests whether there is a code, not its value: --help yields 0 and must still end the command
    // here.
    if (const auto exit = ParseFileCommandLine(kCommand, argc, argv, line)) {
        return *exit;
    }
    const base::Result<CLumoraM48Method> method = ReadMethodFile(line.m_strInput);
    if (!method.IsOk()) {
        return FileCommandFailed(kCommand, method.GetStatus());
    }
    const base::Result<std::vector<Profile>> profiles = MethodProfiles(method.Value());
    if (!profiles.IsOk()) {
        return FileCommandFailed(kCommand, profiles.GetStatus());
    }
    // Held in a local variable so that an application made here lives until the export is done; it
    // is null when one was already running.
    auto application = EnsureGuiApplication(argc, argv);
    if (const base::Status written = ExportProfiles(profiles.Value(), line.m_strOutput);
        !written.IsOk()) {
        return FileCommandFailed(kCommand, written);
    }
    std::cout << "wrote " << line.m_strOutput << '\n';
    return 0;
}

} // namespace plot
