// The editor's help topics: one text a page ("pump-gradient.md" for the
// pump view's Gradient page; every second-dimension table shares
// "pump-2d-table.md") in the help folder, which is share/lumora/help beside
// the installed program or, in a build tree, the source tree's docs/help.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace editor {

// The folders the help texts are looked for in, first one first:
// LUMORA_HELP_DIR when set, <program>/../share/lumora/help,
// <program>/help, then the source tree's docs/help.
std::vector<std::filesystem::path> HelpFolders();

// The topic of a page of a view ("pump", "autosampler", "status") by its
// caption: "pump" and "1D Sampling Gradient" give
// "pump-1d-sampling-gradient", "2D-3" gives "pump-2d-table".
std::string PageHelpTopic(const std::string& view, const std::string& pageCaption);

} // namespace editor
