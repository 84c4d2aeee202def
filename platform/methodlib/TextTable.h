// CTextTable: rows of text cells printed as aligned columns, used by the
// method records to print themselves.
#pragma once

#include <string>
#include <vector>

class CGenericPrint;

class CTextTable {
public:
    CTextTable() = default;
    explicit CTextTable(std::vector<std::string> header);

    void AddRow(std::vector<std::string> cells);
    // A two-column row "label:" and value.
    void AddField(const std::string& label, const std::string& value);

    // Prints the header (if any) and the rows, every line starting with
    // indent, columns padded to their widest cell and two spaces apart.
    void Print(CGenericPrint& print, const std::string& indent) const;

private:
    std::vector<std::string> m_Header;
    std::vector<std::vector<std::string>> m_Rows;
};
