/*
 * Collects lines in print order; the line ends are added only in GetText.
 */
#include "platform/archive/CGenericPrint.h"

void CGenericPrint::PrintLine(const std::string& line) {
    m_Lines.push_back(line);
}

std::string CGenericPrint::GetText() const {
    std::string text;
    for (const std::string& line : m_Lines) {
        text += line;
        text += '\n';
    }
    return text;
}
