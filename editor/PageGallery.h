// Pictures of the editor: every page of every view, each as the window
// shows it (with the plot beside a timetable page), saved as PNG files,
// of a new method of one type or of a method file. Runs on any Qt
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
// when the method cannot be made, a file not written, or showing a page
// gave the method changes (named by the page shown before; nothing is
// edited, so the next method would ask whether to save it).
base::Result<std::vector<std::filesystem::path>>
RenderPages(EditorWindow& window, const std::string& type, const std::filesystem::path& dir);

// Opens the method file as File > Open does and saves each page as
// DIR/<name>-<view>-<page>.png; the name is the file's stem when empty.
// The method is left open unchanged. A failure when the file cannot be
// opened (the reason the editor would show) or a picture not written.
base::Result<std::vector<std::filesystem::path>>
RenderMethodPages(EditorWindow& window, const std::filesystem::path& method, std::string name,
                  const std::filesystem::path& dir);

} // namespace editor
