// The text file of a method synopsis. Callers hand it whole lines whose
// fields are separated by tabs; it turns each run of tabs into spaces so
// that the fields of successive lines stand in fixed columns in any plain
// text viewer. Lines without a tab pass through unchanged. The last field
// of a line keeps its single tab.
//
// A line that cannot be written (a full disk) stays failed with the file
// until it is opened again (HasWriteFailed); its owner asks, and closes the
// file itself, before it takes the file for whole.
#pragma once

#include "platform/afx/StdioFile.h"

#include <cstdint>
#include <string>

class CMDSynopsisFile : public afx::CStdioFile {
public:
    // Lays the line out, appends a line feed and writes it; nothing is
    // written while the file is not open. Returns 1, or 0 when the line
    // could not be written.
    int WriteLine(const std::string& text);
    // n line feeds through WriteLine, which adds one more.
    void WriteBlankLines(std::uint32_t n);
    // The format with its first "%d" replaced by n. A format holding a tab
    // first gets one more tab before its first tab for each of n < 1000,
    // n < 100 and n < 10.
    void WriteCountLine(const std::string& format, std::uint32_t n);

    // The laid-out text of a line, without its line feed.
    static std::string LayOut(const std::string& text);
};
