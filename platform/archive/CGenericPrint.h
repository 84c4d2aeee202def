// CGenericPrint: the host's print context. Records print themselves into it
// line by line; the host (or a test) takes the collected lines.
#pragma once

#include <string>
#include <vector>

class CGenericPrint {
public:
    void PrintLine(const std::string& line);
    void PrintBlankLine() { PrintLine(std::string()); }

    const std::vector<std::string>& GetLines() const { return m_Lines; }
    // All lines, each ended by '\n'.
    std::string GetText() const;
    void Clear() { m_Lines.clear(); }

private:
    std::vector<std::string> m_Lines;
};
