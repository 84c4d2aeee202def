// Pictures of the editor: every page of every view of a new method of one
// type, each as the window shows it, saved as PNG files. Runs on any Qt
// platform, the offscreen one included.
#pragma once

#include "platform/base/Status.h"

#include <filesystem>
#include <string>
#include <vector>

namespace editor {

class EditorWindow;

// Makes a new method of the type ("single", "custom", "step" or
// "sampling"), shows each page and saves the window as
// DIR/<type>-<view>-<page>.png. The files written, in order; a failure
// when the method cannot be made or a file not written.
base::Result<std::vector<std::filesystem::path>>
RenderPages(EditorWindow& window, const std::string& type, const std::filesystem::path& dir);

} // namespace editor
