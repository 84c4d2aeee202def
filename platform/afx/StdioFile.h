// A buffered file of lines, the framework's text file: opened for reading or
// for writing, in text or binary mode.
//
// In text mode WriteString writes each "\n" as "\r\n" (a "\r\n" already in
// the text therefore becomes "\r\r\n"), and ReadString strips a line's
// "\r\n" or "\n". In binary mode bytes are written as given and ReadString
// strips only the "\n". Failures are answered as values, never thrown; the
// destructor closes the file.
#pragma once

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

    // Opens the file, closing one that is open. On failure answers false and,
    // when error is given, fills it with the reason.
    bool Open(const std::filesystem::path& path, unsigned flags, std::string* error = nullptr);
    bool IsOpen() const { return m_file != nullptr; }

    // Answers false when the file is not open for writing or the write fails.
    bool WriteString(const std::string& text);
    // Reads the next line into line. Answers false, with line empty, at the
    // end of the file or when it is not open for reading; a last line
    // without a line end is still a line.
    bool ReadString(std::string& line);

    // Answers false when buffered output could not be written.
    bool Close();
    // The path given to Open; empty before the first Open.
    const std::filesystem::path& GetFilePath() const { return m_path; }

private:
    std::FILE* m_file = nullptr;
    std::filesystem::path m_path;
    bool m_text = true;
    bool m_writing = false;
};

} // namespace afx
