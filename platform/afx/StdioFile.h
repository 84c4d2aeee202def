// A buffered file of lines, the framework's text file: opened for reading or
// for writing, in text or binary mode.
//
// In text mode WriteString writes each "\n" as "\r\n" (a "\r\n" already in
// the text therefore becomes "\r\r\n"), and ReadString strips a line's
// "\r\n" or "\n". In binary mode bytes are written as given and ReadString
// strips only the "\n". Failures are answered as values, never thrown; the
// destructor closes the file but cannot tell whether that worked, so a
// writer that must know closes the file itself.
//
// A failed write is also remembered until the next Open (HasWriteFailed),
// so that a writer of many lines can ask once, before it trusts the file.
#pragma once

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <string>

namespace afx {

class CStdioFile {
public:
    enum OpenFlags : unsigned {
        modeRead = 0x0001,
        // Write an existing file from its start, without truncating it; with
        // modeCreate, create the file or truncate an existing one.
        modeWrite = 0x0002,
        modeCreate = 0x0004,
        typeText = 0x0010, // the default
        typeBinary = 0x0020,
    };

    CStdioFile() = default;
    CStdioFile(const CStdioFile&) = delete;
    CStdioFile& operator=(const CStdioFile&) = delete;
    ~CStdioFile();

    // Opens the file, closing one that is open (without telling whether that
    // worked: close it first to know). On failure answers false and,
    // when error is given, fills it with the reason.
    [[nodiscard]] bool Open(const std::filesystem::path& path, unsigned flags,
                            std::string* error = nullptr);
    bool IsOpen() const { return m_file != nullptr; }

    // Answers false when the file is not open for writing or the write fails
    // (then the file may hold a part of the text).
    [[nodiscard]] bool WriteString(const std::string& text);
    // Whether a WriteString since the last Open failed.
    bool HasWriteFailed() const { return m_writeFailed; }
    // Reads the next line into line. Answers false, with line empty, at the
    // end of the file or when it is not open for reading; a last line
    // without a line end is still a line.
    bool ReadString(std::string& line);

    // Answers false when buffered output could not be written.
    [[nodiscard]] bool Close();
    // The path given to Open; empty before the first Open.
    const std::filesystem::path& GetFilePath() const { return m_path; }

    // Test seams, process-wide, each for the next file opened for writing
    // and cleared by it. FailWritesAfter: the file takes `bytes` bytes and
    // every write past them fails, as on a full disk (a write that crosses
    // the limit leaves its first part in the file). FailNextClose: the
    // writes succeed and Close fails, as when buffered output cannot be
    // written out.
    static void FailWritesAfter(std::size_t bytes);
    static void FailNextClose();

private:
    // Closes an open file without answering (the destructor, a reopen).
    void Abandon();
    bool Put(const char* data, std::size_t size);

    std::FILE* m_file = nullptr;
    std::filesystem::path m_path;
    bool m_text = true;
    bool m_writing = false;
    bool m_writeFailed = false;
    bool m_failClose = false;
    // The bytes the file may still take; unlimited without a seam.
    std::size_t m_room = static_cast<std::size_t>(-1);
};

} // namespace afx
