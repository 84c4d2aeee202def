/*
 * Gathers a method, its file's bytes and its trail status into a report of header, pages and
 * profiles. Lists of field specs drive it: each spec gives a field's page, label, key and getter,
 * and the same specs make the columns of the timetables. BuildMethodReport sends the sections one
 * by one through CReportPages, which makes a page when its caption is first used, so the order of
 * the calls is the order of the pages. Fields without a page are held back and written by
 * StoredValues, which must therefore follow the last call of Fields.
 */
#include "editor/report/MethodReport.h"

#include "host/records/MethodDiff.h"
#include "host/records/MethodFields.h"
#include "host/records/Sha256.h"

#include "platform/methodlib/MDMethodTypes.h"
#include "platform/methodlib/MethodLimits.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <span>

namespace report {
namespace {

using records::CFieldSpec;

// A value as the report shows it: texts as they are, everything else as
// the comparison writes it.
template <class S> std::string ValueOf(const CFieldSpec<S>& field, const S& section) {
    const records::FieldValue value = field.m_pfnGet(section);
    if (const std::string* text = std::get_if<std::string>(&value)) {
        return *text;
    }
    return records::FieldValueText(value, field.m_eKind, field.m_pfnName);
}

// A field's name where its page shows no label of its own: its key in
// words ("preparationMode" as "Preparation mode").
std::string KeyWords(const char* key) {
    std::string words;
    for (const char* c = key; *c != '\0'; ++c) {
        if (words.empty() && *c >= 'a' && *c <= 'z') {
            words += static_cast<char>(*c - 'a' + 'A');
        } else if (*c >= 'A' && *c <= 'Z') {
            words += ' ';
            // A capital is lowered only when a small letter follows, so a single letter at the end
            // stays: "flowA" becomes "Flow A". Reading c[1] is in range, as the last character is
            // followed by the closing zero.
            words += c[1] >= 'a' && c[1] <= 'z' ? static_cast<char>(*c - 'A' + 'a') : *c;
        } else {
            words += *c;
        }
    }
    return words;
}

template <class S> std::string Heading(const CFieldSpec<S>& field) {
    return field.m_szLabel != nullptr ? records::ShownLabel(field.m_szLabel)
                                      : KeyWords(field.m_szKey);
}

// Eight small hex digits with leading zeros: 0x1a2b gives "00001a2b".
std::string Hex32(std::uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "%08x", value);
    return text;
}

// The stored checksum: the last four bytes of the stored form, when the
// file is long enough to hold a header, a payload and it.
std::string StoredCrc(const std::string& bytes) {
    if (bytes.size() < 16) {
        return "not stored";
    }
    std::uint32_t crc = 0;
    // The lowest byte comes first: 78 56 34 12 at the end of the file gives "12345678". The cast
    // to unsigned char keeps a byte of 0x80 or more from spreading its sign into the higher bits.
    // The value is only read here, not compared with the contents.
    for (std::size_t i = 0; i < 4; ++i) {
        crc |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[bytes.size() - 4 + i]))
               << (8 * i);
    }
    return Hex32(crc);
}

// Fills a vector of pages that it refers to but does not own, so the report has to outlive it.
class CReportPages {
public:
    explicit CReportPages(std::vector<ReportPage>& pages) : m_Pages(pages) {}

    // Finds the page by its exact caption or appends it, so sections that name the same caption
    // share one page. The reference holds only until another page is added, as the vector may then
    // move its elements; callers use it at once.
    ReportPage& Page(const std::string& caption) {
        for (ReportPage& page : m_Pages) {
            if (page.m_strCaption == caption) {
                return page;
            }
        }
        m_Pages.push_back({caption, {}, {}});
        return m_Pages.back();
    }

    // Each field under its page's caption; fields no page shows go to the
    // stored values, named by their JSON path.
    template <class S>
    void Fields(const S& section, std::span<const CFieldSpec<S>> fields, const std::string& path) {
        for (const CFieldSpec<S>& field : fields) {
            if (field.m_szPage == nullptr) {
                m_Stored.push_back({path + "." + field.m_szKey, ValueOf(field, section)});
                continue;
            }
            Page(field.m_szPage).m_Fields.push_back({Heading(field), ValueOf(field, section)});
        }
    }

    void StoredValues() {
        // Makes no page when nothing was held back. The assignment replaces that page's fields
        // instead of adding to them, so a second call would not double them.
        if (!m_Stored.empty()) {
            Page(s_szStoredValuesPage).m_Fields = m_Stored;
        }
    }

private:
    std::vector<ReportPage>& m_Pages;
    std::vector<ReportField> m_Stored;
};

// A timetable: a "Row" column first unless numbered is false, then a column
// a field.
template <class Row>
ReportTable Table(const std::string& title, const std::vector<Row>& rows,
                  std::span<const CFieldSpec<Row>> fields, bool numbered = true) {
    ReportTable table{title, {}, {}};
    // The extra heading and the extra cell below depend on the same flag, and both loops walk the
    // fields in the same order; this keeps every cell under its heading.
    if (numbered) {
        table.m_Headings.emplace_back("Row");
    }
    for (const CFieldSpec<Row>& field : fields) {
        table.m_Headings.push_back(Heading(field));
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::vector<std::string> cells;
        if (numbered) {
            cells.push_back(std::to_string(i + 1));
        }
        for (const CFieldSpec<Row>& field : fields) {
            cells.push_back(ValueOf(field, rows[i]));
        }
        table.m_Rows.push_back(std::move(cells));
    }
    return table;
}

// The step table with each step's places: its 2D table, salt-divert time
// and information line.
ReportTable StepTable(const CLumoraMultDimMethod& md) {
    const std::vector<CGradient>& steps = md.GetFirstDimGradient().GetEntries();
    ReportTable table =
        Table("Step table", steps, records::GradientRowFields(records::GradientRows::Steps), false);
    const records::StepPlaceLabels& places = records::StepPlaces();
    for (const char* label :
         {places.m_szRpIdentifier, places.m_szSaltDivertTime, places.m_szInfo}) {
        table.m_Headings.push_back(records::ShownLabel(label));
    }
    // The per-step places are asked for only below s_nMaxSteps, so a row beyond it gets none of
    // these three cells.
    for (std::size_t i = 0; i < table.m_Rows.size() && i < CMethodLimits::s_nMaxSteps; ++i) {
        const int step = static_cast<int>(i);
        const std::int32_t rp = md.GetRPIdentifier(step);
        std::vector<std::string>& cells = table.m_Rows[i];
        // The cells follow the order of the three labels added above. Identifiers 0 and 1 both
        // show as "2D-1", and 3 shows as "2D-3".
        cells.push_back("2D-" + std::to_string(rp == 0 ? 1 : rp));
        cells.push_back(records::FloatText(md.GetSaltDivertTime(step)));
        cells.push_back(md.GetMDInfo().GetInfoEntry(step));
    }
    return table;
}

void AddHeader(const ReportSource& source, MethodReport& report) {
    const CLumoraMultDimMethod& md = *source.m_Method.GetMultiDimMethod();
    std::vector<ReportField>& header = report.m_Header;
    header.push_back({"Method", report.m_strName});
    // A relative path is completed from the current directory; "." and ".." are then removed from
    // the text without following links.
    header.push_back(
        {"File", std::filesystem::absolute(source.m_strPath).lexically_normal().string()});
    header.push_back({"Type", LumoraM41MDMethodTypes::MDMethodTypeToString(md.GetMDMethodType())});
    // Hash and checksum both come from the bytes handed in; the file is not read again, so they
    // describe exactly those bytes.
    header.push_back({"SHA-256", records::Sha256Hex(source.m_strBytes)});
    header.push_back({"Stored CRC-32", StoredCrc(source.m_strBytes)});
    header.push_back({"Report made", source.m_strMadeAt});
    const TrailStatus& trail = source.m_Trail;
    // Without a trail the header ends here, with neither a reason nor a summary of the trail.
    if (!trail.m_bPresent) {
        header.push_back({"Last audit record", "no audit trail"});
        return;
    }
    const std::vector<records::AuditRecord>& records = trail.m_Check.m_Records;
    if (records.empty()) {
        header.push_back({"Last audit record", "none (the trail holds no record)"});
    } else {
        const records::AuditRecord& last = records.back();
        header.push_back({"Last audit record",
                          "record " + std::to_string(last.m_nSequence) + ", " + RecordWho(last)});
        // Only a reason that is absent becomes "none asked"; an empty one that was recorded shows
        // as empty.
        header.push_back({"Reason", last.m_strReason ? *last.m_strReason : "none asked"});
    }
    header.push_back({"Audit trail", trail.m_strSummary});
}

} // namespace

MethodReport BuildMethodReport(const ReportSource& source) {
    MethodReport report;
    report.m_strName = std::filesystem::path(source.m_strPath).filename().string();
    // The time comes from the source, not from the clock, so the caller decides what the report
    // states.
    report.m_strMadeAt = source.m_strMadeAt;
    // The header repeats the report's name, so the name has to be set before this call.
    AddHeader(source, report);

    const CLumoraM48Method& method = source.m_Method;
    const CLumoraMultDimMethod& md = *method.GetMultiDimMethod();
    // True for sampling methods as well; comprehensive without sampling means the step type.
    const bool comprehensive = plot::IsComprehensive(method);
    const bool sampling = md.GetMDMethodType() == LumoraM41MDMethodTypes::MD_COMPREHENSIVE_SAMPLING;
    // A method of another type still gets the second dimension's pages when it holds such tables.
    const bool secondDimension = comprehensive || md.GetNumSecDimGradients() > 0;

    // The autosampler's pages, then the pump's in the order of its view:
    // the table page that changes with the method's type comes last, then
    // the second dimension's tables.
    CReportPages pages(report.m_Pages);
    pages.Fields(method.GetAutosamplerInject(), records::InjectionFields(), "injectionParameters");
    pages.Fields(method.GetAutosamplerParams(), records::AutosamplerFields(),
                 "autosamplerParameters");
    pages.Fields(method.GetAutosamplerWash(), records::WashFields(), "washParameters");
    pages.Fields(method.GetPumpInitConds(), records::InitialConditionsFields(),
                 "initialConditions");
    if (secondDimension) {
        pages.Fields(md.GetSecDimPumpInitCons(), records::SecDimInitialConditionsFields(),
                     "multiDimensional.secondDimensionInitialConditions");
    }
    pages.Fields(method.GetPumpColumnSetup(), records::ColumnSetupFields(), "columnSetup");
    // For a comprehensive method these fields are left out altogether, not moved to the stored
    // values.
    if (!comprehensive) {
        pages.Fields(method.GetPumpRapidEquil(), records::RapidEquilibrationFields(),
                     "rapidEquilibration");
    }
    pages.Fields(method.GetPumpSwitchConds(), records::SwitchFields(), "switchInitialConditions");
    // The page and its headings appear even when the method has no events.
    pages.Page(records::s_szEventsPage)
        .m_Tables.push_back(Table("Event timetable",
                                  method.GetPumpEvents().GetEventTable().GetEntries(),
                                  records::EventRowFields()));
    pages.Fields(method.GetPumpMethodType(), records::MethodTypeFields(), "methodType");
    pages.Page(records::s_szNotePage)
        .m_Fields.push_back(
            {records::s_szNotePage, md.GetNote().empty() ? "(none)" : md.GetNote()});

    const std::vector<CGradient>& gradient =
        method.GetPumpGradient().GetGradientTable().GetEntries();
    const auto gradientRows = records::GradientRowFields(records::GradientRows::Pump);
    if (comprehensive) {
        // Only the fields of the one page the method's type shows.
        const char* other =
            sampling ? records::StepPlaces().m_szPage : records::s_szSamplingGradientPage;
        std::vector<CFieldSpec<CLumoraMultDimMethod>> shown;
        for (const auto& field : records::MultiDimFields()) {
            // The null test has to come first, because a std::string cannot be made from a null
            // pointer. Fields without a page pass the filter and end up among the stored values.
            // Making a string compares the captions' text, not their addresses.
            if (field.m_szPage == nullptr || std::string(field.m_szPage) != other) {
                shown.push_back(field);
            }
        }
        // The span only points into the local vector, which is enough because Fields copies the
        // texts it keeps.
        pages.Fields(md, std::span<const CFieldSpec<CLumoraMultDimMethod>>(shown),
                     "multiDimensional");
        if (sampling) {
            pages.Page(records::s_szSamplingGradientPage)
                .m_Tables.push_back(Table("Gradient timetable", gradient, gradientRows));
        } else {
            pages.Page(records::StepPlaces().m_szPage).m_Tables.push_back(StepTable(md));
        }
    } else {
        pages.Page(records::s_szGradientPage)
            .m_Tables.push_back(Table("Gradient timetable", gradient, gradientRows));
    }
    if (secondDimension) {
        for (int n = 1; n <= md.GetNumSecDimGradients(); ++n) {
            CGradientTable table;
            // A table that cannot be fetched gets no page, and the others keep their numbers in
            // caption and title.
            if (!md.GetSecDimGradient(n, table)) {
                continue;
            }
            const std::string page = records::s_szSecDimPagePrefix + std::to_string(n);
            pages.Page(page).m_Tables.push_back(
                Table(page + " timetable", table.GetEntries(),
                      records::GradientRowFields(records::GradientRows::SecondDimension)));
        }
    }
    // Takes just the first spec of the list, so the type has to stay first there and the list must
    // not be empty. It has to run before StoredValues to be included.
    if (!comprehensive) {
        // The type of a single method's multi-dimensional part still is a
        // stored value.
        pages.Fields(md, records::MultiDimFields().first(1), "multiDimensional");
    }
    pages.StoredValues();
    // The profiles are copied as the caller made them; they are not derived from the method here.
    report.m_Profiles = source.m_Profiles;
    return report;
}

// The time in whole seconds, with a "Z" that holds because gmtime_r breaks the time down in UTC.
// It writes into the caller's own struct, not a shared one. A four-digit year gives 20 characters,
// which fit the buffer with the closing zero.
std::string UtcNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

} // namespace report
