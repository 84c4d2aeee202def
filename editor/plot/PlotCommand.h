// The plot command: `plot FILE.l48 -o OUT.svg|png` draws the gradient
// profiles of a method file into a picture, headless: the tables a person
// edits (the gradient timetable, or the step table or sampling gradient
// with each second-dimension table) and, for a comprehensive method, the
// run the instrument will make, expanded by the instrument plug-in.
#pragma once

#include "editor/plot/model/GradientProfile.h"
#include "platform/base/Status.h"
#include "platform/methodlib/CLumoraM48Method.h"

#include <string>
#include <vector>

namespace plot {

// A failure when path names no file or not a regular one.
base::Status CheckMethodPath(const std::string& path);

// Reads a method file as the host's document writes it; a failure when it
// is missing, not a method or damaged (also when bytes follow the method).
base::Result<CLumoraM48Method> ReadMethodFile(const std::string& path);

// The profiles the command draws for the method: its tables and, for a
// comprehensive method, its expanded run (expanded by the plug-in, loaded
// as the host loads it). A failure when the expansion cannot be made.
base::Result<std::vector<Profile>> MethodProfiles(const CLumoraM48Method& method);

// argv[0] names the command; then FILE.l48 and -o OUT (--output OUT), or
// --help. Writes the picture and says where; 0 on success, 1 with the
// reason on stderr, 2 for a command line that is not understood. Makes a
// Qt application on the offscreen platform when there is none.
int RunPlotCommand(int argc, char** argv);

} // namespace plot
