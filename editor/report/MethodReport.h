// The contents of a printed method report, as text ready to lay out: the
// header a lab files with a validation (name, type, checksums, date, the
// last audit record), every page's fields under the page's caption in the
// order the editor shows the pages, the tables with their column headings,
// and the gradient profiles to plot.
//
// Fields are named by the pages' captions and labels and their values
// written as the comparison writes them (codes by their names), so that a
// report and a comparison of two methods name a field alike.
#pragma once

#include "editor/plot/model/GradientProfile.h"
#include "editor/report/TrailStatus.h"

#include "platform/methodlib/CLumoraM48Method.h"

#include <string>
#include <vector>

namespace report {

struct ReportField {
    std::string m_strLabel;
    std::string m_strValue;
};

struct ReportTable {
    std::string m_strTitle;
    std::vector<std::string> m_Headings;
    // Each row holds one cell a heading.
    std::vector<std::vector<std::string>> m_Rows;
};

struct ReportPage {
    std::string m_strCaption;
    std::vector<ReportField> m_Fields;
    std::vector<ReportTable> m_Tables;
};

struct MethodReport {
    // The method's file name, shown on every page.
    std::string m_strName;
    // When it was made (UTC, ISO 8601), also shown on every page.
    std::string m_strMadeAt;
    std::vector<ReportField> m_Header;
    std::vector<ReportPage> m_Pages;
    std::vector<plot::Profile> m_Profiles;
};

// What the report is made from: the method as read from its file, the
// file's bytes, its trail and the time the report is made (UTC, ISO 8601).
struct ReportSource {
    std::string m_strPath;
    CLumoraM48Method m_Method;
    std::string m_strBytes;
    TrailStatus m_Trail;
    std::string m_strMadeAt;
    std::vector<plot::Profile> m_Profiles;
};

// The page that shows values no page shows, named by their JSON paths.
inline constexpr const char* s_szStoredValuesPage = "Stored values not shown on a page";

MethodReport BuildMethodReport(const ReportSource& source);

// The current time, UTC, ISO 8601 to the second.
std::string UtcNow();

} // namespace report
