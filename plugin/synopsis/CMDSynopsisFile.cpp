#include "plugin/synopsis/CMDSynopsisFile.h"

#include <array>

namespace {

// Numbers of spaces; a column starts at an entry of this table.
constexpr std::array<int, 21> kPad{2,  3,  4,  5,  15, 16, 17, 28, 29, 30, 42,
                                   43, 44, 54, 55, 56, 67, 68, 69, 76, 78};
// The pad-table entry where each of the eight columns starts.
constexpr std::array<std::size_t, 8> kColumnStart{0, 4, 7, 10, 13, 16, 19, 20};
constexpr std::size_t kMaxFields = 8;

int Pad(std::size_t index) {
    return kPad[index < kPad.size() ? index : kPad.size() - 1];
}

// Spaces before a field of column c that follows a run of r tabs.
int LeadingPad(std::size_t column, std::size_t run) {
    return Pad(kColumnStart[column] + run - 1) - Pad(kColumnStart[column]);
}

// The width of column c; the last column has none.
std::size_t FieldWidth(std::size_t column) {
    if (column + 1 >= kColumnStart.size()) {
        return 0;
    }
    return static_cast<std::size_t>(Pad(kColumnStart[column + 1]) - Pad(kColumnStart[column]));
}

} // namespace

std::string CMDSynopsisFile::LayOut(const std::string& text) {
    if (text.find('\t') == std::string::npos) {
        return text;
    }
    std::string out;
    std::size_t p = 0;
    std::size_t column = 0;
    // A text that does not begin with a tab keeps what comes before it.
    const std::size_t first = text.find('\t');
    out.append(text, 0, first);
    p = first;
    while (column < kMaxFields) {
        std::size_t runEnd = p;
        while (runEnd < text.size() && text[runEnd] == '\t') {
            ++runEnd;
        }
        const std::size_t run = runEnd - p;
        const std::size_t next = text.find('\t', runEnd);
        if (next == std::string::npos) {
            out += '\t';
            out.append(text, runEnd, std::string::npos);
            return out;
        }
        std::string field(static_cast<std::size_t>(LeadingPad(column, run)), ' ');
        field.append(text, runEnd, next - runEnd);
        const std::size_t width = FieldWidth(column);
        if (field.size() < width) {
            field.append(width - field.size(), ' ');
        }
        out += field;
        ++column;
        p = next;
    }
    out.append(text, p, std::string::npos); // beyond eight fields: as it is
    return out;
}

int CMDSynopsisFile::WriteLine(const std::string& text) {
    if (!IsOpen()) {
        return 1; // nothing to write to, and nothing to report
    }
    return WriteString(LayOut(text) + "\n") ? 1 : 0;
}

// These two answer nothing: a line they could not write stays failed with
// the file (HasWriteFailed).
void CMDSynopsisFile::WriteBlankLines(std::uint32_t n) {
    WriteLine(std::string(n, '\n'));
}

void CMDSynopsisFile::WriteCountLine(const std::string& format, std::uint32_t n) {
    std::string text = format;
    if (const std::size_t tab = text.find('\t'); tab != std::string::npos) {
        const std::size_t extra = (n < 1000 ? 1 : 0) + (n < 100 ? 1 : 0) + (n < 10 ? 1 : 0);
        text.insert(tab, extra, '\t');
    }
    if (const std::size_t conversion = text.find("%d"); conversion != std::string::npos) {
        text.replace(conversion, 2, std::to_string(n));
    }
    WriteLine(text);
}
