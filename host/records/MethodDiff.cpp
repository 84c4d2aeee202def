/*
 * Compares two methods field by field through the tables of MethodFields.h and words the result as
 * text or JSON. DiffMethods walks the sections in a fixed order and lets one CDiff append to a
 * single list: Fields compares two records, Rows two timetables, and DiffMultiDim the
 * multi-dimensional part, whose per-step values have no field table. A change holds its values
 * twice, as JSON and as readable text. A null JSON value marks the side that lacks a row or table,
 * and ChangesText and ChangeJsonText choose their wording by it.
 */
#include "host/records/MethodDiff.h"

#include "host/records/MethodFields.h"

#include "platform/methodlib/CodeNames.h"
#include "platform/methodlib/MDMethodTypes.h"
#include "platform/methodlib/MethodLimits.h"

#include <span>

namespace records {
namespace {

Json ValueJson(const FieldValue& value) {
    return std::visit([](const auto& v) { return Json(v); }, value);
}

bool Same(const FieldValue& a, const FieldValue& b) {
    // Values are compared exactly, without a tolerance: 12.37 and 12.370001 count as a change.
    return a == b;
}

// Collects the changes of one comparison in the caller's list, in the order of the calls; the list
// must outlive this object, which holds only a reference.
class CDiff {
public:
    explicit CDiff(std::vector<FieldChange>& changes) : m_Changes(changes) {}

    // Every field of two records; page is the section's page (a row's page
    // comes with the row), prefix names the row.
    template <class S>
    void Fields(const S& a, const S& b, const std::string& path,
                std::span<const CFieldSpec<S>> fields, const std::string& page = {},
                const std::string& prefix = {}) {
        for (const CFieldSpec<S>& field : fields) {
            const FieldValue va = field.m_pfnGet(a);
            const FieldValue vb = field.m_pfnGet(b);
            if (Same(va, vb)) {
                continue;
            }
            const std::string where = path + "." + field.m_szKey;
            const std::string shownPage =
                page.empty() && field.m_szPage != nullptr ? std::string(field.m_szPage) : page;
            // The path is the caption of last resort, for a field without a page:
            // initialConditions.initialFlow names itself. With a page the caption is built from
            // page, row prefix and label, as in "Mobile Phase / High Limit (psi)".
            std::string caption = where;
            if (!shownPage.empty()) {
                caption = shownPage + prefix;
                if (field.m_szLabel != nullptr) {
                    caption += " / " + ShownLabel(field.m_szLabel);
                } else if (!prefix.empty()) {
                    // A row's field without a label goes by its key, as in "1D Gradient / Step 2 /
                    // curve"; outside a row the page alone is the caption.
                    caption += " / " + std::string(field.m_szKey);
                }
            }
            m_Changes.push_back({where, caption, ValueJson(va), ValueJson(vb),
                                 FieldValueText(va, field.m_eKind, field.m_pfnName),
                                 FieldValueText(vb, field.m_eKind, field.m_pfnName)});
        }
    }

    // Rows compared by their number; a row on one side only is added or
    // removed as a whole. rowName names row i (0-based) of a table.
    template <class Row, class RowName>
    void Rows(const std::vector<Row>& a, const std::vector<Row>& b, const std::string& path,
              std::span<const CFieldSpec<Row>> fields, const std::string& page, RowName rowName) {
        // Rows are matched by position only, so a row inserted at the top can show as changes in
        // the rows after it and one added row at the end. With 2 rows before and 3 after, rows 0
        // and 1 are compared and row 2 is added.
        const std::size_t common = std::min(a.size(), b.size());
        for (std::size_t i = 0; i < common; ++i) {
            // A row whose time changed is named by its new time, since the name is taken from b.
            Fields(a[i], b[i], path + "[" + std::to_string(i) + "]", fields, page,
                   " / " + rowName(b[i], i));
        }
        for (std::size_t i = common; i < std::max(a.size(), b.size()); ++i) {
            const bool added = i >= a.size();
            const Row& row = added ? b[i] : a[i];
            Json json = Json::object();
            for (const CFieldSpec<Row>& field : fields) {
                json[field.m_szKey] = ValueJson(field.m_pfnGet(row));
            }
            // The missing side is a null value, not an empty object: ChangesText tests for null to
            // print only "added" or "removed".
            FieldChange change{path + "[" + std::to_string(i) + "]",
                               page + " / " + rowName(row, i),
                               added ? Json() : json,
                               added ? json : Json(),
                               added ? "" : "(row)",
                               added ? "added" : "removed"};
            m_Changes.push_back(std::move(change));
        }
    }

    void Add(FieldChange change) { m_Changes.push_back(std::move(change)); }

private:
    std::vector<FieldChange>& m_Changes;
};

// The index counts from 0 and the name from 1: index 2 at 12.37 gives "Row 3 (12.37 min)".
std::string TimedRow(float time, std::size_t index) {
    return "Row " + std::to_string(index + 1) + " (" + FloatText(time) + " min)";
}

std::string GradientRow(const CGradient& row, std::size_t index) {
    return TimedRow(row.GetTime(), index);
}
std::string EventRow(const CExternalEvent& row, std::size_t index) {
    return TimedRow(row.Time(), index);
}
std::string StepRow(const CGradient&, std::size_t index) {
    return "Step " + std::to_string(index + 1);
}

void DiffMultiDim(CDiff& diff, const CLumoraMultDimMethod& a, const CLumoraMultDimMethod& b) {
    const std::string path = "multiDimensional";
    diff.Fields(a, b, path, MultiDimFields());
    const StepPlaceLabels& places = StepPlaces();
    diff.Rows(a.GetFirstDimGradient().GetEntries(), b.GetFirstDimGradient().GetEntries(),
              path + ".stepTable", GradientRowFields(GradientRows::Steps), places.m_szPage,
              &StepRow);

    const int tables = std::max(a.GetNumSecDimGradients(), b.GetNumSecDimGradients());
    // Tables are numbered from 1 in the page and from 0 in the path: table 2 is
    // secondDimensionTables[1].
    for (int n = 1; n <= tables; ++n) {
        CGradientTable ta;
        CGradientTable tb;
        const bool inA = a.GetSecDimGradient(n, ta);
        const bool inB = b.GetSecDimGradient(n, tb);
        const std::string page = s_szSecDimPagePrefix + std::to_string(n);
        const std::string where = path + ".secondDimensionTables[" + std::to_string(n - 1) + "]";
        if (inA && inB) {
            diff.Rows(ta.GetEntries(), tb.GetEntries(), where,
                      GradientRowFields(GradientRows::SecondDimension), page, &GradientRow);
        } else {
            // A table on one side only is one change without its rows; the empty array merely says
            // that this side has it, since null means absent.
            diff.Add({where, page, inA ? Json::array() : Json(), inB ? Json::array() : Json(),
                      inA ? "(table)" : "", inA ? "removed" : "added"});
        }
    }

    // Steps are compared up to the fixed maximum, whatever the number of rows in either step
    // table.
    for (int step = 0; step < CMethodLimits::s_nMaxSteps; ++step) {
        const std::string index = "[" + std::to_string(step) + "]";
        const std::string caption =
            std::string(places.m_szPage) + " / Step " + std::to_string(step + 1) + " / ";
        if (a.GetRPIdentifier(step) != b.GetRPIdentifier(step)) {
            const std::int32_t ra = a.GetRPIdentifier(step);
            const std::int32_t rb = b.GetRPIdentifier(step);
            // An identifier of 0 reads as table 1, so a change from 0 to 3 is worded "2D-1 ->
            // 2D-3" while the JSON values stay 0 and 3.
            diff.Add({path + ".rpIdentifiers" + index,
                      caption + ShownLabel(places.m_szRpIdentifier), ra, rb,
                      "2D-" + std::to_string(ra == 0 ? 1 : ra),
                      "2D-" + std::to_string(rb == 0 ? 1 : rb)});
        }
        if (a.GetSaltDivertTime(step) != b.GetSaltDivertTime(step)) {
            const float da = a.GetSaltDivertTime(step);
            const float db = b.GetSaltDivertTime(step);
            diff.Add({path + ".saltDivertTimes" + index,
                      caption + ShownLabel(places.m_szSaltDivertTime), da, db, FloatText(da),
                      FloatText(db)});
        }
        const std::string& ia = a.GetMDInfo().GetInfoEntry(step);
        const std::string& ib = b.GetMDInfo().GetInfoEntry(step);
        if (ia != ib) {
            diff.Add({path + ".infoLines" + index, caption + ShownLabel(places.m_szInfo), ia, ib,
                      Json(ia).dump(), Json(ib).dump()});
        }
    }
    diff.Fields(a.GetSecDimPumpInitCons(), b.GetSecDimPumpInitCons(),
                path + ".secondDimensionInitialConditions", SecDimInitialConditionsFields());
    if (a.GetNote() != b.GetNote()) {
        diff.Add({path + ".note", s_szNotePage, a.GetNote(), b.GetNote(), Json(a.GetNote()).dump(),
                  Json(b.GetNote()).dump()});
    }
}

} // namespace

std::string ShownLabel(const char* label) {
    std::string text = label;
    // Only the end is trimmed: "Info:" becomes "Info", while a colon or space inside the label
    // stays.
    while (!text.empty() && (text.back() == ':' || text.back() == ' ')) {
        text.pop_back();
    }
    return text;
}

std::string FieldValueText(const FieldValue& value, FieldKind kind,
                           std::string (*name)(std::int32_t)) {
    if (const float* f = std::get_if<float>(&value)) {
        return FloatText(*f);
    }
    if (const std::int32_t* n = std::get_if<std::int32_t>(&value)) {
        // A field of kind Code must come with a name function; an empty name from it means an
        // unknown code, shown by CodeText instead.
        if (kind == FieldKind::Code) {
            const std::string known = name(*n);
            return known.empty() ? CodeText(*n) : known;
        }
        return std::to_string(*n);
    }
    // JSON quoting also escapes line breaks, so a text of several lines stays on one line of the
    // output.
    return Json(std::get<std::string>(value)).dump();
}

std::vector<FieldChange> DiffMethods(const CLumoraM48Method& a, const CLumoraM48Method& b) {
    std::vector<FieldChange> changes;
    CDiff diff(changes);
    diff.Fields(a.GetAutosamplerInject(), b.GetAutosamplerInject(), "injectionParameters",
                InjectionFields());
    diff.Fields(a.GetAutosamplerParams(), b.GetAutosamplerParams(), "autosamplerParameters",
                AutosamplerFields());
    diff.Fields(a.GetAutosamplerWash(), b.GetAutosamplerWash(), "washParameters", WashFields());
    diff.Fields(a.GetPumpInitConds(), b.GetPumpInitConds(), "initialConditions",
                InitialConditionsFields());
    // The pump's gradient is the sampling gradient's page in a sampling
    // method.
    const bool sampling = b.GetMultiDimMethod()->GetMDMethodType() ==
                          LumoraM41MDMethodTypes::MD_COMPREHENSIVE_SAMPLING;
    diff.Rows(a.GetPumpGradient().GetGradientTable().GetEntries(),
              b.GetPumpGradient().GetGradientTable().GetEntries(), "gradientTimetable",
              GradientRowFields(GradientRows::Pump),
              sampling ? s_szSamplingGradientPage : s_szGradientPage, &GradientRow);
    const CEventTable ea = a.GetPumpEvents().GetEventTable();
    const CEventTable eb = b.GetPumpEvents().GetEventTable();
    diff.Rows(ea.GetEntries(), eb.GetEntries(), "eventTimetable", EventRowFields(), s_szEventsPage,
              &EventRow);
    diff.Fields(a.GetPumpColumnSetup(), b.GetPumpColumnSetup(), "columnSetup", ColumnSetupFields());
    diff.Fields(a.GetPumpRapidEquil(), b.GetPumpRapidEquil(), "rapidEquilibration",
                RapidEquilibrationFields());
    diff.Fields(a.GetPumpSwitchConds(), b.GetPumpSwitchConds(), "switchInitialConditions",
                SwitchFields());
    diff.Fields(a.GetPumpMethodType(), b.GetPumpMethodType(), "methodType", MethodTypeFields());
    DiffMultiDim(diff, *a.GetMultiDimMethod(), *b.GetMultiDimMethod());
    return changes;
}

std::string ChangesText(const std::vector<FieldChange>& changes) {
    std::string text;
    for (const FieldChange& change : changes) {
        text += change.m_strCaption + ": ";
        // A row that only the second method has gives "Gradient / Row 3 (12.37 min): added".
        if (change.m_Before.is_null() || change.m_After.is_null()) {
            text += change.m_strAfterText;
        } else {
            text += change.m_strBeforeText + " -> " + change.m_strAfterText;
        }
        text += '\n';
    }
    return text;
}

// The change must be a JSON object, since value() throws on other types.
std::string ChangeJsonText(const Json& change) {
    const auto text = [&change](const char* key) {
        const auto found = change.find(key);
        return found != change.end() && found->is_string() ? found->get<std::string>()
                                                           : std::string("?");
    };
    std::string line = text("caption") + ": ";
    // An absent value counts as null here, so an object holding just the caption "X" gives "X: ?".
    if (change.value("before", Json()).is_null() || change.value("after", Json()).is_null()) {
        return line + text("afterText");
    }
    return line + text("beforeText") + " -> " + text("afterText");
}

Json ChangesJson(const std::vector<FieldChange>& changes) {
    // Without changes the result is an empty array, which the audit trail keeps apart from the
    // null of a file that held no method.
    Json array = Json::array();
    for (const FieldChange& change : changes) {
        // Members are written in the order of these assignments, because Json keeps its keys in an
        // ordered map.
        Json object = Json::object();
        object["path"] = change.m_strPath;
        object["caption"] = change.m_strCaption;
        object["before"] = change.m_Before;
        object["after"] = change.m_After;
        object["beforeText"] = change.m_strBeforeText;
        object["afterText"] = change.m_strAfterText;
        array.push_back(std::move(object));
    }
    return array;
}

} // namespace records
