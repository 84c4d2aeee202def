// Scratch places for tests: a fresh directory removed with everything in
// it, a fresh data root (LUMORA_ROOT points into one for the life of the
// object), and whole-file reads and writes that bypass the libraries.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>

namespace testsupport {

class ScratchDir {
public:
    ScratchDir() {
        const char* base = std::getenv("TMPDIR");
        std::string pattern =
            std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/lumora-test-XXXXXX";
        if (::mkdtemp(pattern.data()) != nullptr) {
            m_path = pattern;
        }
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    ~ScratchDir() {
        std::error_code ignored;
        if (!m_path.empty()) {
            std::filesystem::remove_all(m_path, ignored);
        }
    }
    const std::filesystem::path& Path() const { return m_path; }
    std::string File(const std::string& name) const { return (m_path / name).string(); }

private:
    std::filesystem::path m_path;
};

// A scratch directory that is the data root while the object lives.
class ScratchRoot : public ScratchDir {
public:
    ScratchRoot() {
        if (const char* old = std::getenv("LUMORA_ROOT")) {
            m_old = old;
        }
        ::setenv("LUMORA_ROOT", Path().c_str(), 1);
    }
    ~ScratchRoot() {
        if (m_old) {
            ::setenv("LUMORA_ROOT", m_old->c_str(), 1);
        } else {
            ::unsetenv("LUMORA_ROOT");
        }
    }

private:
    std::optional<std::string> m_old;
};

inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    std::string bytes(in ? static_cast<std::size_t>(in.tellg()) : 0, '\0');
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path());
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

} // namespace testsupport
