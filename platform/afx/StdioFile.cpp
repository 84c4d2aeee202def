/*
 * Reads and writes files line by line over C streams, which are opened in binary mode so that the
 * class does its own line-end conversion. Open fixes the direction and text mode that later calls
 * check. It also picks up the simulated failures, which are process-wide and used up by the next
 * file opened for writing.
 */
#include "platform/afx/StdioFile.h"

#include <atomic>
#include <cerrno>
#include <limits>
#include <system_error>

namespace afx {

namespace {

constexpr std::size_t kUnlimited = std::numeric_limits<std::size_t>::max();

std::atomic<std::size_t> s_writeLimit{kUnlimited};
std::atomic<bool> s_failNextClose{false};

} // namespace

CStdioFile::~CStdioFile() {
    Abandon();
}

void CStdioFile::Abandon() {
    // Nobody is left to tell whether this worked: a writer that must know
    // closes the file itself first.
    [[maybe_unused]] const bool closed = Close();
}

void CStdioFile::FailWritesAfter(std::size_t bytes) {
    s_writeLimit.store(bytes);
}

void CStdioFile::FailNextClose() {
    s_failNextClose.store(true);
}

bool CStdioFile::Open(const std::filesystem::path& path, unsigned flags, std::string* error) {
    Abandon();
    m_path = path;
    m_writeFailed = false;
    const bool read = (flags & modeRead) != 0;
    const bool write = (flags & modeWrite) != 0;
    const auto fail = [error](const std::string& reason) {
        if (error != nullptr) {
            *error = reason;
        }
        return false;
    };
    // Equal flags mean that both directions or neither were asked for, and both cases are refused.
    if (read == write) {
        return fail("open either for reading or for writing");
    }
    if ((flags & typeText) != 0 && (flags & typeBinary) != 0) {
        return fail("open either in text or in binary mode");
    }
    // Writing without modeCreate needs an existing file and keeps its contents, overwriting from
    // the start; with modeCreate the file is emptied or made.
    const char* mode = read ? "rb" : ((flags & modeCreate) != 0 ? "wb" : "r+b");
    m_file = std::fopen(path.c_str(), mode);
    if (m_file == nullptr) {
        return fail("cannot open " + path.string() + ": " +
                    std::error_code(errno, std::generic_category()).message());
    }
    m_text = (flags & typeBinary) == 0;
    m_writing = write;
    // exchange takes the limit and resets it in one step, so just one file gets it.
    m_room = write ? s_writeLimit.exchange(kUnlimited) : kUnlimited;
    m_failClose = write && s_failNextClose.exchange(false);
    return true;
}

bool CStdioFile::Put(const char* data, std::size_t size) {
    // With room for 5 bytes, a write of 8 puts 5 in the file, leaves no room and reports failure,
    // like a disk that fills up.
    const std::size_t taken = size <= m_room ? size : m_room;
    const bool written = std::fwrite(data, 1, taken, m_file) == taken && taken == size;
    if (m_room != kUnlimited) {
        m_room -= taken;
    }
    return written;
}

bool CStdioFile::WriteString(const std::string& text) {
    if (m_file == nullptr || !m_writing) {
        return false;
    }
    bool written = true;
    if (!m_text) {
        written = Put(text.data(), text.size());
    } else {
        std::size_t start = 0;
        // Each newline goes out as a carriage return and newline: "a\nb" is written as "a", "\r\n"
        // and "b".
        while (written && start < text.size()) {
            const std::size_t newline = text.find('\n', start);
            const std::size_t end = newline == std::string::npos ? text.size() : newline;
            written = Put(text.data() + start, end - start);
            if (!written || newline == std::string::npos) {
                break;
            }
            written = Put("\r\n", 2);
            start = newline + 1;
        }
    }
    if (!written) {
        // Stays set when later writes succeed; the next Open clears it.
        m_writeFailed = true;
    }
    return written;
}

bool CStdioFile::ReadString(std::string& line) {
    line.clear();
    if (m_file == nullptr || m_writing) {
        return false;
    }
    // Tells a last line without a newline, which is still returned, from the end of the file. An
    // empty line also returns true.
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
    // fclose comes first so that the stream is released even when a failure is simulated; the
    // pointer is unusable afterwards whatever the outcome.
    const bool ok = std::fclose(m_file) == 0 && !m_failClose;
    m_file = nullptr;
    m_failClose = false;
    return ok;
}

} // namespace afx
