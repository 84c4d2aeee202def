/*
 * Writes a readable synopsis of a method: Build expands the method into two gradient tables and an
 * event table, then writes one section for each to a text file. The line builders separate fields
 * with tabs, and the synopsis file turns a run of tabs into padding, so the number of tabs decides
 * how far right a field starts. Individual write results are not checked; Build asks once at the
 * end and removes an incomplete file.
 */
#include "plugin/synopsis/CSynopsisDisplay.h"

#include "plugin/multidim/CMDMethodExpander.h"

#include "plugin/core/ConfigurationStore.h"

#include "platform/afx/MessageBox.h"
#include "platform/base/AsciiCase.h"
#include "platform/hostlibs/inletutil/HostNames.h"
#include "platform/methodlib/CLumoraM48Method.h"
#include "platform/methodlib/CLumoraMultDimMethod.h"
#include "platform/methodlib/MDMethodTypes.h"
#include "platform/text/NumberText.h"

#include <filesystem>

LUMORA_IMPLEMENT_DYNCREATE(CSynopsisDisplay, afx::CObject)

namespace {

constexpr const char* kNoGradient = "No Entries in the gradient timetable.";
constexpr const char* kGradientOne = "The gradient timetable contains %d entry which is :";
constexpr const char* kGradientSeveral = "The gradient timetable contains %d entries which are :";

// A tab, then one more for each of time < 1000, < 100 and < 10, so that
// the times line up on their decimal point.
std::string TimeField(float time) {
    // 5.25 gets four tabs and 125.00 gets two. As a line's first field they become three spaces
    // and one, so both texts end at the same column.
    std::string field = "\t";
    field.append((time < 1000.0f ? 1 : 0) + (time < 100.0f ? 1 : 0) + (time < 10.0f ? 1 : 0), '\t');
    return field + text::FormatFixed(time, 2);
}

// The same scheme for values up to 100: 5.0 gets three tabs, 100.0 one.
std::string PercentField(float value) {
    std::string field = "\t";
    field.append((value < 100.0f ? 1 : 0) + (value < 10.0f ? 1 : 0), '\t');
    return field + text::FormatFixed(value, 1);
}

} // namespace

std::string CSynopsisDisplay::SynopsisPathFor(const std::string& path, int methodType) {
    if (path.empty()) {
        // Without a document path the name depends on the method type alone, so a later synopsis
        // of the same type replaces the earlier one.
        const std::string name = LumoraM41MDMethodTypes::MDMethodTypeToString(
            static_cast<LumoraM41MDMethodTypes::MD_METHOD_TYPE>(methodType));
        return (std::filesystem::path(GetQuorixWorkingDir()) / (name + " Temp Synopsis.TXT"))
            .string();
    }
    // The name in upper case, in the document's own directory: on this
    // platform the directories' letter case is part of their names.
    const std::filesystem::path document(path);
    // The document's extension stays in the name: "runs/Assay.mth" gives "runs/ASSAY.MTH.TXT".
    return (document.parent_path() / (base::ToUpperAscii(document.filename().string()) + ".TXT"))
        .string();
}

// The flow is the last field and so keeps its single tab in the file, while the fields before it
// are padded with spaces.
std::string CSynopsisDisplay::FirstDimLine(const CGradient& entry) {
    return TimeField(entry.GetTime()) + PercentField(entry.GetA()) + PercentField(entry.GetB()) +
           PercentField(entry.GetC()) + PercentField(entry.GetD()) + "\t" +
           text::FormatFixed(entry.GetFlow(), 3);
}

// The entry's A and B values are the ones that appear under the E% and F% headings.
std::string CSynopsisDisplay::SecondDimLine(const CGradient& entry) {
    return TimeField(entry.GetTime()) + PercentField(entry.GetA()) + PercentField(entry.GetB()) +
           "\t" + text::FormatFixed(entry.GetFlow(), 3) + "\t" + std::to_string(entry.GetCurve());
}

std::string CSynopsisDisplay::EventLine(const CExternalEvent& event) {
    std::string line = "\t";
    // A time of exactly -1 marks an event that applies from the start and is shown as a word, not
    // a number.
    if (event.Time() == -1.0f) {
        line += "\tInitial";
    } else {
        line += TimeField(event.Time()).substr(1); // the line's first tab is the field's
    }
    // The blanks after the tab belong to the field and survive the layout. They put the action
    // three places in, matching the header, where two tabs give one space and two blanks follow.
    return line + "\t" + EventTypeToString(event.Event()) + "\t   " +
           ActionToString(event.Action()) + "\t" + event.GetParameterString();
}

bool CSynopsisDisplay::Build(const std::string& path, const CLumoraM48Method& method) {
    const int type = method.GetMultiDimMethod()->GetMDMethodType();
    const std::string file = SynopsisPathFor(path, type);
    // This form of remove does not throw on a file system error, and a file that does not exist is
    // no error to it.
    std::error_code ignored;
    std::filesystem::remove(file, ignored); // an old synopsis is replaced, not appended to
    if (!m_File.Open(file, afx::CStdioFile::modeWrite | afx::CStdioFile::modeCreate |
                               afx::CStdioFile::typeText)) {
        afx::AfxMessageBox("Failed to create synopsis file: " + file, win::MB_ICONWARNING);
        return false;
    }
    CMDMethodExpander expander;
    expander.Expand(method, IsAuxValvePresent(kSaltDivertValve));
    // The tables are members, so they are emptied first to keep entries of an earlier Build out of
    // this synopsis.
    m_FirstDim = CGradientTable();
    m_SecondDim = CGradientTable();
    m_Events = CEventTable();
    expander.GetTables(m_FirstDim, m_SecondDim, m_Events);
    WriteFirstDimension(m_FirstDim);
    WriteSecondDimension(m_SecondDim);
    WriteEvents(m_Events);
    // A failed line stays recorded with the file, so one question covers all three sections.
    const bool linesWritten = !m_File.HasWriteFailed();
    // Close stands first in the condition so that it runs even when a line has failed; the file is
    // then closed before it is removed.
    if (!m_File.Close() || !linesWritten) {
        // A part of a synopsis would read as the whole of it: it goes, and
        // no viewer shows it.
        std::filesystem::remove(file, ignored);
        afx::AfxMessageBox("Failed to write synopsis file: " + file, win::MB_ICONWARNING);
        return false;
    }
    // Set only once the file is complete; after a failure the previous name remains.
    m_strFileName = file;
    return true;
}

void CSynopsisDisplay::WriteHeading(const std::string& heading, int entries,
                                    const std::string& none, const std::string& one,
                                    const std::string& several, const std::string& header) {
    m_File.WriteLine(heading);
    // WriteLine adds its own line feed, so a count of 1 leaves two empty lines and a count of 2
    // leaves three.
    m_File.WriteBlankLines(1);
    // An empty table gets no column header, and the callers test the count again to skip their
    // rows.
    if (entries == 0) {
        m_File.WriteLine(none);
        m_File.WriteBlankLines(1);
        return;
    }
    m_File.WriteCountLine(entries == 1 ? one : several, static_cast<std::uint32_t>(entries));
    m_File.WriteBlankLines(1);
    m_File.WriteLine(header);
}

void CSynopsisDisplay::WriteFirstDimension(CGradientTable& table) {
    // Sorts the caller's table in place, so the member table stays sorted after the file is
    // written.
    table.Sort();
    WriteHeading("Lumora M48 Meridan Bio Gradient Timetable", table.GetCount(), kNoGradient,
                 kGradientOne, kGradientSeveral,
                 "\t\t\tTime\t\t\tA%\t\t\tB%\t\t\tC%\t\t\tD%\tFlow");
    if (table.GetCount() == 0) {
        return;
    }
    for (const CGradient& entry : table.GetEntries()) {
        m_File.WriteLine(FirstDimLine(entry));
    }
    m_File.WriteBlankLines(2);
}

void CSynopsisDisplay::WriteSecondDimension(CGradientTable& table) {
    table.Sort();
    WriteHeading("Lumora P84 LC Second Dimension Gradient Timetable", table.GetCount(), kNoGradient,
                 kGradientOne, kGradientSeveral, "\t\t\tTime\t\t\tE%\t\t\tF%\tFlow\tCurve");
    if (table.GetCount() == 0) {
        return;
    }
    for (const CGradient& entry : table.GetEntries()) {
        m_File.WriteLine(SecondDimLine(entry));
    }
    m_File.WriteBlankLines(2);
}

void CSynopsisDisplay::WriteEvents(CEventTable& table) {
    table.Sort();
    // Each header uses the tab runs of its rows, so a change to EventLine's fields must be made
    // here too.
    WriteHeading("Lumora M48 Meridan Bio External Event Timetable", table.GetCount(),
                 "No Entries in the Pump External Event Timetable.",
                 "The Timetable contains %d entry which is :",
                 "The Timetable contains %d entries which are :",
                 "\t\t\tTime\tEvent\t\t  Action\tParameter");
    if (table.GetCount() == 0) {
        return;
    }
    for (const CExternalEvent& event : table.GetEntries()) {
        m_File.WriteLine(EventLine(event));
    }
    m_File.WriteBlankLines(2);
}
