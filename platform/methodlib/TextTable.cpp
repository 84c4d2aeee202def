/*
 * Collects rows of text cells and prints them as aligned columns. Print goes over the header and
 * rows twice, first to find the widest cell of each column and then to write the lines to
 * CGenericPrint.
 */
#include "platform/methodlib/TextTable.h"

#include "platform/archive/CGenericPrint.h"
#include "platform/base/Utf8.h"

#include <algorithm>
#include <utility>

CTextTable::CTextTable(std::vector<std::string> header) : m_Header(std::move(header)) {}

void CTextTable::AddRow(std::vector<std::string> cells) {
    m_Rows.push_back(std::move(cells));
}

void CTextTable::AddField(const std::string& label, const std::string& value) {
    AddRow({label + ":", value});
}

void CTextTable::Print(CGenericPrint& print, const std::string& indent) const {
    std::vector<std::size_t> widths(m_Header.size(), 0);
    auto measure = [&widths](const std::vector<std::string>& cells) {
        // Rows may be longer than the header or than each other, so the widths grow to the longest
        // row.
        if (widths.size() < cells.size()) {
            widths.resize(cells.size(), 0);
        }
        for (std::size_t i = 0; i < cells.size(); ++i) {
            widths[i] = std::max(widths[i], base::Utf8Length(cells[i]));
        }
    };
    measure(m_Header);
    for (const auto& row : m_Rows) {
        measure(row);
    }
    auto emit = [&](const std::vector<std::string>& cells) {
        std::string line = indent;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            line += cells[i];
            // The last cell gets no padding, which adds no blanks at the line's end. In a column 8
            // wide, a cell of length 5 gets 3 + 2 blanks.
            if (i + 1 < cells.size()) {
                line.append(widths[i] - base::Utf8Length(cells[i]) + 2, ' ');
            }
        }
        print.PrintLine(line);
    };
    if (!m_Header.empty()) {
        emit(m_Header);
    }
    for (const auto& row : m_Rows) {
        emit(row);
    }
}
