// The methods opened or saved last, newest first, kept in a small file
// under the data root (editor/recent-files.txt, one path a line). A file
// that cannot be read counts as an empty list; a failed write keeps the
// list in memory.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace editor {

class RecentFiles {
public:
    static constexpr std::size_t s_nMaxFiles = 8;

    // The file under the data root as it is now.
    static std::filesystem::path DefaultPath();

    explicit RecentFiles(std::filesystem::path file = DefaultPath());

    const std::vector<std::string>& Files() const { return m_files; }
    // Puts the path first (once), keeps the newest s_nMaxFiles and writes
    // the file; false when it could not be written.
    bool Add(const std::string& path);
    // As Add, without writing the file (Write does, later); false for a
    // path that cannot be listed.
    bool Put(const std::string& path);
    bool Remove(const std::string& path);
    // Writes the list as it is now; false when it could not be written.
    bool Write() const;

private:
    std::filesystem::path m_file;
    std::vector<std::string> m_files;
};

} // namespace editor
