/*
 * Keeps a short list of paths without duplicates and mirrors it to a text file. The constructor
 * reads the file once; from then on the list in memory leads, and Write replaces the whole file
 * with it. A Put lasts beyond the program only if a Write follows.
 */
#include "editor/RecentFiles.h"

#include "platform/base/AtomicFile.h"
#include "platform/storage/DataRoot.h"

#include <algorithm>
#include <sstream>
#include <system_error>

namespace editor {
namespace {

// A list file larger than this is not ours.
constexpr std::size_t kMaxListBytes = 64 * 1024;

} // namespace

std::filesystem::path RecentFiles::DefaultPath() {
    return storage::DataRoot() / "editor" / "recent-files.txt";
}

RecentFiles::RecentFiles(std::filesystem::path file) : m_file(std::move(file)) {
    const auto bytes = base::ReadFileBytes(m_file, kMaxListBytes);
    if (!bytes.IsOk() || !bytes.Value().has_value()) {
        return;
    }
    std::istringstream lines(*bytes.Value());
    std::string line;
    while (std::getline(lines, line) && m_files.size() < s_nMaxFiles) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        // The first of two equal lines wins, which keeps the newer position.
        if (!line.empty() && std::find(m_files.begin(), m_files.end(), line) == m_files.end()) {
            m_files.push_back(line);
        }
    }
}

bool RecentFiles::Add(const std::string& path) {
    return Put(path) && Write();
}

bool RecentFiles::Put(const std::string& path) {
    // A line break inside a path would come back as two entries at the next read.
    if (path.empty() || path.find('\n') != std::string::npos) {
        return false;
    }
    std::erase(m_files, path);
    m_files.insert(m_files.begin(), path);
    if (m_files.size() > s_nMaxFiles) {
        m_files.resize(s_nMaxFiles);
    }
    return true;
}

bool RecentFiles::Remove(const std::string& path) {
    // Nothing was removed, so the file needs no write and this counts as success.
    if (std::erase(m_files, path) == 0) {
        return true;
    }
    return Write();
}

bool RecentFiles::Write() const {
    std::error_code error;
    std::filesystem::create_directories(m_file.parent_path(), error);
    std::string text;
    for (const std::string& file : m_files) {
        text += file + "\n";
    }
    return base::WriteFileAtomically(m_file, text).IsOk();
}

} // namespace editor
