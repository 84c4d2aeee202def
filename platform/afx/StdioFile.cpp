#include "platform/afx/StdioFile.h"

#include <cerrno>
#include <system_error>

namespace afx {

CStdioFile::~CStdioFile() {
    Close();
}

bool CStdioFile::Open(const std::filesystem::path& path, unsigned flags, std::string* error) {
    Close();
    m_path = path;
    const bool read = (flags & modeRead) != 0;
    const bool write = (flags & modeWrite) != 0;
    const auto fail = [error](const std::string& reason) {
        if (error != nullptr) {
            *error = reason;
        }
        return false;
    };
    if (read == write) {
        return fail("open either for reading or for writing");
    }
    if ((flags & typeText) != 0 && (flags & typeBinary) != 0) {
        return fail("open either in text or in binary mode");
    }
    const char* mode = read ? "rb" : ((flags & modeCreate) != 0 ? "wb" : "r+b");
    m_file = std::fopen(path.c_str(), mode);
    if (m_file == nullptr) {
        return fail("cannot open " + path.string() + ": " +
                    std::error_code(errno, std::generic_category()).message());
    }
    m_text = (flags & typeBinary) == 0;
    m_writing = write;
    return true;
}

bool CStdioFile::WriteString(const std::string& text) {
    if (m_file == nullptr || !m_writing) {
        return false;
    }
    if (!m_text) {
        return std::fwrite(text.data(), 1, text.size(), m_file) == text.size();
    }
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t newline = text.find('\n', start);
        const std::size_t end = newline == std::string::npos ? text.size() : newline;
        if (std::fwrite(text.data() + start, 1, end - start, m_file) != end - start) {
            return false;
        }
        if (newline == std::string::npos) {
            break;
        }
        if (std::fwrite("\r\n", 1, 2, m_file) != 2) {
            return false;
        }
        start = newline + 1;
    }
    return true;
}

bool CStdioFile::ReadString(std::string& line) {
    line.clear();
    if (m_file == nullptr || m_writing) {
        return false;
    }
    bool any = false;
    for (int c = std::fgetc(m_file); c != EOF; c = std::fgetc(m_file)) {
        any = true;
        if (c == '\n') {
            if (m_text && !line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            return true;
        }
        line += static_cast<char>(c);
    }
    return any;
}

bool CStdioFile::Close() {
    if (m_file == nullptr) {
        return true;
    }
    const bool ok = std::fclose(m_file) == 0;
    m_file = nullptr;
    return ok;
}

} // namespace afx
