// Writes gradient profiles to a picture file, drawn by the one painting
// routine (ProfilePainter.h) at their page size: SVG for a name ending in
// ".svg", PNG for ".png" (either case). The file is written whole or not at
// all: a failure leaves what was there before.
#pragma once

#include "editor/plot/model/GradientProfile.h"

#include "platform/base/Status.h"

#include <string>
#include <vector>

namespace plot {

// Writes the picture, or fails with the reason. Needs a Qt application
// object (QGuiApplication or QApplication) for its fonts.
base::Status ExportProfiles(const std::vector<Profile>& profiles, const std::string& path);

} // namespace plot
