/*
 * Turns a method into JSON and builds one back from JSON, both driven by the same field tables, so
 * a field's key, limits, getter and setter stay in one place. Writing walks the sections and
 * stores what the getters return. Reading passes one CReader through the format check, the
 * sections, the tables and the checks between fields; it keeps the first failure, and the later
 * steps then change nothing the caller sees. Tables and sections are filled as local copies, and
 * the method is returned when no step has failed, so a caller gets a complete method or an error
 * naming the path.
 */
#include "host/records/MethodJson.h"

#include "host/records/MethodFields.h"

#include "platform/base/Utf8.h"
#include "platform/methodlib/EventTypes.h"
#include "platform/methodlib/MethodLimits.h"
#include "platform/methodlib/MethodType.h"
#include "platform/methodlib/StoredValueCheck.h"

#include <array>
#include <cmath>
#include <limits>

namespace records {
namespace {

// The key that carries a code's readable name beside the code: "mode" would give "modeName". The
// writer and the reader both build it here, which keeps them in agreement.
std::string NameKey(const char* key) {
    return std::string(key) + "Name";
}

// Builds the path shown in failures. The top level has an empty path and gets no leading dot: ""
// and "format" give "format", "methodType" and "time" give "methodType.time".
std::string Member(const std::string& path, const std::string& key) {
    return path.empty() ? key : path + "." + key;
}

// The index counts from 0 as in JSON, so the first row of the gradient table is
// "gradientTimetable[0]".
std::string Element(const std::string& path, std::size_t index) {
    return path + "[" + std::to_string(index) + "]";
}

// The JSON type follows the alternative the value holds: a std::int32_t is written as an integer,
// which CReader::Whole insists on when the field is read back.
Json ValueToJson(const FieldValue& value) {
    return std::visit([](const auto& v) { return Json(v); }, value);
}

// Writes the fields of one section in table order through their getters. It checks no limits;
// those are applied on reading.
template <class S> Json SectionToJson(const S& section, std::span<const CFieldSpec<S>> fields) {
    Json object = Json::object();
    for (const CFieldSpec<S>& field : fields) {
        const FieldValue value = field.m_pfnGet(section);
        object[field.m_szKey] = ValueToJson(value);
        // The name is there for people reading the file. A code without a name gets null, so the
        // method can still be written, although Field refuses such a code on reading.
        if (field.m_eKind == FieldKind::Code) {
            const std::string name = field.m_pfnName(std::get<std::int32_t>(value));
            object[NameKey(field.m_szKey)] = name.empty() ? Json() : Json(name);
        }
    }
    return object;
}

// The kind of table decides which fields of a row are written, and ReadGradient must be given the
// same kind to accept the keys.
Json GradientToJson(const CGradientTable& table, GradientRows rows) {
    Json array = Json::array();
    for (const CGradient& entry : table.GetEntries()) {
        array.push_back(SectionToJson(entry, GradientRowFields(rows)));
    }
    return array;
}

// Besides the fields of its table, this part has seven keys written by hand. ReadMultiDim lists
// the same seven in s_Extra; a key added here must be added there too, or the reader refuses it as
// unknown.
Json MultiDimToJson(const CLumoraMultDimMethod& md) {
    Json object = SectionToJson(md, MultiDimFields());
    object["stepTable"] = GradientToJson(md.GetFirstDimGradient(), GradientRows::Steps);
    Json tables = Json::array();
    // The class numbers second-dimension tables from 1 and the JSON array counts from 0, so table
    // 1 becomes secondDimensionTables[0].
    for (int i = 1; i <= md.GetNumSecDimGradients(); ++i) {
        CGradientTable table;
        md.GetSecDimGradient(i, table);
        tables.push_back(GradientToJson(table, GradientRows::SecondDimension));
    }
    object["secondDimensionTables"] = std::move(tables);
    Json rp = Json::array();
    Json divert = Json::array();
    Json info = Json::array();
    // The three arrays have one place for each possible step, however many rows the step table
    // holds, because the reader demands exactly s_nMaxSteps entries.
    for (int step = 0; step < CMethodLimits::s_nMaxSteps; ++step) {
        rp.push_back(md.GetRPIdentifier(step));
        divert.push_back(md.GetSaltDivertTime(step));
        info.push_back(md.GetMDInfo().GetInfoEntry(step));
    }
    object["rpIdentifiers"] = std::move(rp);
    object["saltDivertTimes"] = std::move(divert);
    object["infoLines"] = std::move(info);
    object["secondDimensionInitialConditions"] =
        SectionToJson(md.GetSecDimPumpInitCons(), SecDimInitialConditionsFields());
    object["note"] = md.GetNote();
    return object;
}

// Reading: each step checks one thing and, on failure, sets the error
// naming the path; every later step then does nothing.
class CReader {
public:
    // Keeps a reference to the caller's string, which must outlive the reader.
    explicit CReader(std::string& error) : m_strError(error) {}

    bool IsOk() const { return m_bOk; }
    // The first failure wins: a later call leaves the message as it is. The result is false in
    // either case, so a check can be written as "condition || Fail(...)" and returned directly.
    bool Fail(const std::string& path, const std::string& problem) {
        if (m_bOk) {
            m_strError = path + ": " + problem;
            m_bOk = false;
        }
        return false;
    }

    // The member key of object, which must be there.
    const Json* Need(const Json& object, const std::string& path, const std::string& key) {
        // After a failure the result is null, so a caller's null check covers both a missing
        // member and an earlier error.
        if (!m_bOk) {
            return nullptr;
        }
        const auto found = object.find(key);
        if (found == object.end()) {
            Fail(Member(path, key), "missing");
            return nullptr;
        }
        // Points into object, so it is valid as long as the document being read is neither changed
        // nor destroyed.
        return &*found;
    }

    // False after an earlier failure as well, even when value is an object.
    bool Object(const Json& value, const std::string& path) {
        return m_bOk && (value.is_object() || Fail(path, "not an object"));
    }
    // Both bounds are inclusive; passing the same number twice demands an exact length.
    bool Array(const Json& value, const std::string& path, std::size_t min, std::size_t max) {
        if (!m_bOk) {
            return false;
        }
        if (!value.is_array()) {
            return Fail(path, "not an array");
        }
        if (value.size() < min || value.size() > max) {
            // With bounds 0 and 10, eleven entries give "11 entries, not 0 to 10"; with 10 and 10,
            // nine entries give "9 entries, not 10".
            return Fail(path,
                        std::to_string(value.size()) + " entries, not " +
                            (min == max ? std::to_string(min)
                                        : std::to_string(min) + " to " + std::to_string(max)));
        }
        return true;
    }

    // No key of object but those named.
    template <class Known>
    void OnlyKnown(const Json& object, const std::string& path, Known known) {
        // The loop runs on after an unknown key, but the test of m_bOk comes first, so known is
        // not called again and the first unknown key is the one reported.
        for (const auto& item : object.items()) {
            if (m_bOk && !known(item.key())) {
                Fail(Member(path, item.key()), "unknown field");
            }
        }
    }

    // Integers are accepted too, so 5 and 5.0 both pass. The finite check comes after narrowing to
    // float: 1e39 is a valid JSON number but becomes infinity here and is refused. Since out may
    // already hold that value, callers must look at the result first.
    bool Float(const Json& value, const std::string& path, float& out) {
        if (!m_bOk) {
            return false;
        }
        if (!value.is_number()) {
            return Fail(path, "not a number");
        }
        out = value.get<float>();
        return std::isfinite(out) || Fail(path, "out of range");
    }
    bool Whole(const Json& value, const std::string& path, std::int32_t& out) {
        if (!m_bOk) {
            return false;
        }
        // The test is on how the number was written, not on its value: 5.0 is stored as a
        // floating-point number and is refused.
        if (!value.is_number_integer()) {
            return Fail(path, "not a whole number");
        }
        const std::int64_t wide = value.get<std::int64_t>();
        // Unsigned values are compared in their own type first. 18446744073709551615 would turn
        // into -1 as a std::int64_t and slip through the signed range check below.
        if (value.is_number_unsigned() &&
            value.get<std::uint64_t>() > std::uint64_t{std::numeric_limits<std::int32_t>::max()}) {
            return Fail(path, value.dump() + " is out of range");
        }
        if (wide < std::numeric_limits<std::int32_t>::min() ||
            wide > std::numeric_limits<std::int32_t>::max()) {
            return Fail(path, value.dump() + " is out of range");
        }
        out = static_cast<std::int32_t>(wide);
        return true;
    }
    // The limit counts bytes, not characters; a caller with a character limit has to check that
    // separately, as the info lines and the note do.
    bool Text(const Json& value, const std::string& path, std::size_t maxBytes, std::string& out) {
        if (!m_bOk) {
            return false;
        }
        if (!value.is_string()) {
            return Fail(path, "not a text");
        }
        out = value.get<std::string>();
        if (out.size() > maxBytes) {
            return Fail(path, std::to_string(out.size()) + " bytes, more than " +
                                  std::to_string(maxBytes));
        }
        return base::IsValidUtf8(out) || Fail(path, "not UTF-8");
    }
    // Both bounds are inclusive. This checks one value against its limits and stores nothing, so
    // the caller sets the field after a true result.
    bool Within(float value, float min, float max, const std::string& path) {
        if (!m_bOk) {
            return false;
        }
        if (value < min) {
            return Fail(path, FloatText(value) + " is below " + FloatText(min));
        }
        return value <= max || Fail(path, FloatText(value) + " is above " + FloatText(max));
    }
    bool Within(std::int32_t value, std::int32_t min, std::int32_t max, const std::string& path) {
        if (!m_bOk) {
            return false;
        }
        if (value < min) {
            return Fail(path, std::to_string(value) + " is below " + std::to_string(min));
        }
        return value <= max ||
               Fail(path, std::to_string(value) + " is above " + std::to_string(max));
    }

    // One field of a table: its value, its limit and, for a code, its name.
    template <class S>
    void Field(const Json& object, const std::string& path, const CFieldSpec<S>& field,
               S& section) {
        // A field left out of the file is a failure; the section's default is not used in its
        // place.
        const Json* value = Need(object, path, field.m_szKey);
        if (value == nullptr) {
            return;
        }
        const std::string where = Member(path, field.m_szKey);
        // In each case the setter is called last, after the type and limit checks, so a refused
        // value does not reach the section.
        switch (field.m_eKind) {
        case FieldKind::Float:
        case FieldKind::FloatOrZero: {
            float number = 0.0f;
            if (!Float(*value, where, number)) {
                return;
            }
            // Zero is accepted even when it lies outside the limits. With limits 0.5 to 10, 0 is
            // stored, 0.2 is refused and 0.5 is stored.
            if (field.m_eKind == FieldKind::FloatOrZero && number == 0.0f) {
                field.m_pfnSet(section, number);
                return;
            }
            // Checked apart from Within so that the message can say that 0 would have been
            // accepted too.
            if (field.m_eKind == FieldKind::FloatOrZero &&
                (number < field.m_fMin || number > field.m_fMax)) {
                Fail(where, FloatText(number) + " is neither 0 nor within " +
                                FloatText(field.m_fMin) + " to " + FloatText(field.m_fMax));
                return;
            }
            // A plain Float gets its limit check here. A FloatOrZero value that comes this far is
            // already known to be within the limits.
            if (Within(number, field.m_fMin, field.m_fMax, where)) {
                field.m_pfnSet(section, number);
            }
            return;
        }
        // The table keeps limits as floats, and the cast drops a fraction. A float holds whole
        // numbers exactly up to 16777216, so a larger limit may not be the number written in the
        // table.
        case FieldKind::Whole: {
            std::int32_t number = 0;
            if (Whole(*value, where, number) &&
                Within(number, static_cast<std::int32_t>(field.m_fMin),
                       static_cast<std::int32_t>(field.m_fMax), where)) {
                field.m_pfnSet(section, number);
            }
            return;
        }
        case FieldKind::Code: {
            std::int32_t code = 0;
            if (!Whole(*value, where, code)) {
                return;
            }
            // Codes have no numeric range: a code is valid when the table's name function returns
            // a text for it. A new code therefore needs a name before it can be read.
            const std::string name = field.m_pfnName(code);
            if (name.empty()) {
                Fail(where, "unknown code " + std::to_string(code));
                return;
            }
            // The name may be absent or null, but if given it must match the code exactly. Someone
            // who edits one of the two and forgets the other gets a failure, rather than a method
            // in which the code quietly wins.
            const auto named = object.find(NameKey(field.m_szKey));
            if (named != object.end() && !named->is_null() &&
                (!named->is_string() || named->template get<std::string>() != name)) {
                Fail(Member(path, NameKey(field.m_szKey)),
                     named->dump() + " is not the name of code " + std::to_string(code) + " (\"" +
                         name + "\")");
                return;
            }
            field.m_pfnSet(section, code);
            return;
        }
        // Text fields share one byte limit; m_fMin and m_fMax are not looked at for them.
        case FieldKind::Text: {
            std::string text;
            if (Text(*value, where, CMethodLimits::s_nMaxTextBytes, text)) {
                field.m_pfnSet(section, text);
            }
            return;
        }
        }
    }

    // Reads one object by its field table. Fields set before a failure stay set in section, so
    // callers must work on a copy or discard the target when IsOk is false.
    template <class S>
    void Section(const Json& object, const std::string& path, std::span<const CFieldSpec<S>> fields,
                 S& section, std::span<const char* const> extraKeys = {}) {
        if (!Object(object, path)) {
            return;
        }
        // Runs before the fields are read, so a misspelt key is reported as unknown under its own
        // spelling and not as the missing field it was meant to be. The keys in extraKeys are let
        // through here but not read; that is left to the caller.
        OnlyKnown(object, path, [&](const std::string& key) {
            for (const CFieldSpec<S>& field : fields) {
                if (key == field.m_szKey ||
                    (field.m_eKind == FieldKind::Code && key == NameKey(field.m_szKey))) {
                    return true;
                }
            }
            for (const char* extra : extraKeys) {
                if (key == extra) {
                    return true;
                }
            }
            return false;
        });
        for (const CFieldSpec<S>& field : fields) {
            Field(object, path, field, section);
        }
    }

private:
    std::string& m_strError;
    // Goes from true to false in Fail and is not set back, so a reader serves for one document.
    bool m_bOk = true;
};

// A composition's B, C and D together, as the pages add them.
void CheckComposition(CReader& reader, const CGradient& entry, const std::string& path) {
    // Parts that each keep their own limit can still add up to too much: 60, 30 and 20 make 110. A
    // sum equal to the limit passes.
    const float sum = entry.GetB() + entry.GetC() + entry.GetD();
    if (reader.IsOk() && sum > s_fMaxCompositionSum) {
        reader.Fail(path, "B + C + D is " + FloatText(sum) + ", more than " +
                              FloatText(s_fMaxCompositionSum));
    }
}

// Fills a local table and copies it to the caller's when the last row has passed, so table is
// unchanged whenever the result is false. An empty array is accepted and gives an empty table.
bool ReadGradient(CReader& reader, const Json& value, const std::string& path, GradientRows rows,
                  std::size_t maxEntries, CGradientTable& table) {
    if (!reader.Array(value, path, 0, maxEntries)) {
        return false;
    }
    CGradientTable read;
    for (std::size_t i = 0; i < value.size() && reader.IsOk(); ++i) {
        const std::string row = Element(path, i);
        CGradient entry;
        reader.Section(value[i], row, GradientRowFields(rows), entry);
        if (!reader.IsOk()) {
            break;
        }
        if (rows != GradientRows::SecondDimension) {
            CheckComposition(reader, entry, row);
        }
        // In a step table the time is the row's index: the first row must be at 0, the second at 1
        // and so on. The message counts steps from 1, so the row at index 2 is "step 3" and
        // belongs at time 2. In the other tables the times must rise strictly, and two rows at 1.5
        // are refused.
        if (rows == GradientRows::Steps && entry.GetTime() != static_cast<float>(i)) {
            reader.Fail(Member(row, "time"), "step " + std::to_string(i + 1) + " is at time " +
                                                 std::to_string(i) + ", not " +
                                                 FloatText(entry.GetTime()));
        } else if (i > 0 && !(entry.GetTime() > read.GetEntries().back().GetTime())) {
            reader.Fail(Member(row, "time"), FloatText(entry.GetTime()) +
                                                 " is not after the previous row's " +
                                                 FloatText(read.GetEntries().back().GetTime()));
        } else if (read.AddTableEntry(entry) < 0) {
            reader.Fail(row, "the table is full");
        }
    }
    if (reader.IsOk()) {
        table = read;
    }
    return reader.IsOk();
}

// An event's parameter as its action's field takes it.
void CheckEventParameter(CReader& reader, const CExternalEvent& event, const std::string& row) {
    // The limits of a parameter depend on the row's action, which a field table cannot express, so
    // this runs after the row's fields have been read. For actions other than a pulse or a
    // temperature the parameter is not checked further here.
    const std::string where = Member(row, "parameter");
    const float parameter = event.Parameter();
    const bool temperature =
        event.Action() == ACTION_SAMPLE_TEMPERATURE || event.Action() == ACTION_COLUMN_TEMPERATURE;
    // The two sides must agree: the set-temperature event takes one of the two temperature
    // actions, and those actions belong to no other event. A pulse on a set-temperature event is
    // refused, and so is a column temperature on a different event.
    if ((event.Event() == EVENT_SET_TEMPERATURE) != temperature) {
        reader.Fail(Member(row, "action"), "\"" + event.GetActionString() +
                                               "\" is not an action of \"" +
                                               event.GetEventString() + "\"");
    } else if (event.Action() == ACTION_PULSE) {
        reader.Within(parameter, s_fMinPulseWidth, s_fMaxPulseWidth, where);
    } else if (temperature) {
        const bool sample = event.Action() == ACTION_SAMPLE_TEMPERATURE;
        // The field is a float, but temperatures are taken in whole degrees: 40 passes and 40.5 is
        // refused before the range is looked at.
        if (parameter != std::floor(parameter)) {
            reader.Fail(where, FloatText(parameter) + " is not a whole number of degrees");
        } else {
            reader.Within(
                parameter,
                static_cast<float>(sample ? s_nMinSampleTemperature : s_nMinColumnTemperature),
                static_cast<float>(sample ? s_nMaxSampleTemperature : s_nMaxColumnTemperature),
                where);
        }
    }
}

// Works like ReadGradient: the rows go into a local table, and the caller's table is replaced when
// none has failed.
bool ReadEvents(CReader& reader, const Json& value, const std::string& path, CEventTable& table) {
    if (!reader.Array(value, path, 0, CMethodLimits::s_nMaxEventEntries)) {
        return false;
    }
    CEventTable read;
    for (std::size_t i = 0; i < value.size() && reader.IsOk(); ++i) {
        const std::string row = Element(path, i);
        CExternalEvent event;
        reader.Section(value[i], row, EventRowFields(), event);
        if (!reader.IsOk()) {
            break;
        }
        CheckEventParameter(reader, event, row);
        if (!reader.IsOk()) {
            break;
        }
        // Unlike gradient rows, events may share a time, so 2.0 after 2.0 passes and 1.9 after 2.0
        // does not.
        if (i > 0 && event.Time() < read.GetEntries().back().Time()) {
            reader.Fail(Member(row, "time"), FloatText(event.Time()) +
                                                 " is before the previous row's " +
                                                 FloatText(read.GetEntries().back().Time()));
            break;
        }
        // The count is compared as well as the result, because a call that reports success without
        // adding a row would otherwise lose an event from the file unnoticed.
        const int before = read.GetCount();
        if (read.AddTableEntry(event) < 0 || read.GetCount() != before + 1) {
            reader.Fail(row, "the same event at the same time as an earlier row");
        }
    }
    if (reader.IsOk()) {
        table = read;
    }
    return reader.IsOk();
}

// Fills md while reading, so after a failure it is partly set; MethodFromJson then drops it. The
// second-dimension tables must be read before rpIdentifiers, whose upper limit is the number of
// tables md holds by then.
void ReadMultiDim(CReader& reader, const Json& object, const std::string& path,
                  CLumoraMultDimMethod& md) {
    static constexpr const char* s_Extra[] = {"stepTable",     "secondDimensionTables",
                                              "rpIdentifiers", "saltDivertTimes",
                                              "infoLines",     "secondDimensionInitialConditions",
                                              "note"};
    // Naming the extra keys here merely stops them from being refused as unknown. The steps below
    // read them, and Need reports one that is missing.
    reader.Section(object, path, MultiDimFields(), md, s_Extra);

    CGradientTable steps;
    if (const Json* value = reader.Need(object, path, "stepTable");
        value != nullptr && ReadGradient(reader, *value, Member(path, "stepTable"),
                                         GradientRows::Steps, CMethodLimits::s_nMaxSteps, steps)) {
        md.SetFirstDimGradient(steps);
    }

    const std::string tablesPath = Member(path, "secondDimensionTables");
    const Json* tables = reader.Need(object, path, "secondDimensionTables");
    if (tables != nullptr && reader.Array(*tables, tablesPath, CMethodLimits::s_nMinSecDimTables,
                                          CMethodLimits::s_nMaxSecDimTables)) {
        for (std::size_t i = 0; i < tables->size() && reader.IsOk(); ++i) {
            CGradientTable table;
            if (ReadGradient(reader, (*tables)[i], Element(tablesPath, i),
                             GradientRows::SecondDimension, s_nMaxSecDimEntries, table)) {
                // The first table is set as number 1 and the later ones are added, so the array
                // [a, b, c] is meant to give tables 1, 2 and 3, the numbering MultiDimToJson
                // walks.
                if (i == 0) {
                    md.SetSecDimGradient(table, 1);
                } else {
                    md.AddSecDimGradient(table);
                }
            }
        }
    }

    const std::size_t places = CMethodLimits::s_nMaxSteps;
    const std::string rpPath = Member(path, "rpIdentifiers");
    if (const Json* rp = reader.Need(object, path, "rpIdentifiers");
        rp != nullptr && reader.Array(*rp, rpPath, places, places)) {
        // An identifier may be 0, which matches no table number, or the number of a table read
        // above. With three tables, 0 to 3 pass and 4 is refused.
        for (std::size_t i = 0; i < places && reader.IsOk(); ++i) {
            std::int32_t id = 0;
            if (reader.Whole((*rp)[i], Element(rpPath, i), id) &&
                reader.Within(id, 0, md.GetNumSecDimGradients(), Element(rpPath, i))) {
                md.SetRPIdentifier(static_cast<int>(i), id);
            }
        }
    }
    const std::string divertPath = Member(path, "saltDivertTimes");
    if (const Json* divert = reader.Need(object, path, "saltDivertTimes");
        divert != nullptr && reader.Array(*divert, divertPath, places, places)) {
        for (std::size_t i = 0; i < places && reader.IsOk(); ++i) {
            float time = 0.0f;
            if (reader.Float((*divert)[i], Element(divertPath, i), time) &&
                reader.Within(time, 0.0f, s_fMaxSaltDivertTime, Element(divertPath, i))) {
                md.SetSaltDivertTime(static_cast<int>(i), time);
            }
        }
    }
    const std::string infoPath = Member(path, "infoLines");
    if (const Json* info = reader.Need(object, path, "infoLines");
        info != nullptr && reader.Array(*info, infoPath, places, places)) {
        for (std::size_t i = 0; i < places && reader.IsOk(); ++i) {
            std::string line;
            if (!reader.Text((*info)[i], Element(infoPath, i), CMethodLimits::s_nMaxTextBytes,
                             line)) {
                break;
            }
            // Two limits apply to a line: Text has checked its bytes, and this checks its
            // characters. In UTF-8 an "é" is one character but two bytes, so neither limit can
            // stand in for the other.
            const std::size_t chars = base::Utf8Length(line);
            if (chars > static_cast<std::size_t>(s_nMaxInfoChars)) {
                reader.Fail(Element(infoPath, i), std::to_string(chars) +
                                                      " characters, more than " +
                                                      std::to_string(s_nMaxInfoChars));
            } else {
                md.GetMDInfo().InsertInfoEntry(line, static_cast<int>(i));
            }
        }
    }

    // Handed to md even if a field in it failed; that does no harm, because the caller keeps md
    // only when the reader is still good.
    CSecDimPumpInitCons secInit;
    if (const Json* value = reader.Need(object, path, "secondDimensionInitialConditions")) {
        reader.Section(*value, Member(path, "secondDimensionInitialConditions"),
                       SecDimInitialConditionsFields(), secInit);
        md.SetSecDimPumpInitCons(secInit);
    }

    std::string note;
    // The conditions run in order: the note must be present, be a text within the byte limit, and
    // then be accepted by SetNote. The failure below is for a note that SetNote refuses as too
    // long in characters.
    if (const Json* value = reader.Need(object, path, "note");
        value != nullptr &&
        reader.Text(*value, Member(path, "note"), CMethodLimits::s_nMaxNoteBytes, note) &&
        !md.SetNote(note)) {
        reader.Fail(Member(path, "note"), std::to_string(CLumoraMultDimMethod::NoteLength(note)) +
                                              " characters, more than " +
                                              std::to_string(CMethodLimits::s_nMaxNoteLength));
    }
}

// The top level's sections, in the order they are written.
constexpr std::array<const char*, 13> s_TopKeys = {
    "format",           "formatVersion",      "injectionParameters",     "autosamplerParameters",
    "washParameters",   "initialConditions",  "gradientTimetable",       "eventTimetable",
    "columnSetup",      "rapidEquilibration", "switchInitialConditions", "methodType",
    "multiDimensional",
};

// Takes the section by value, starting from what the method holds now, and hands the changed copy
// to set when the reader has no failure. The method thus does not receive a half-read section.
template <class S, class Set>
void ReadSection(CReader& reader, const Json& top, const char* key,
                 std::span<const CFieldSpec<S>> fields, S section, Set set) {
    if (const Json* value = reader.Need(top, "", key)) {
        reader.Section(*value, key, fields, section);
        if (reader.IsOk()) {
            set(section);
        }
    }
}

// Whole numbers of this size are exact in a float, so comparing with == is reliable. The message
// in CheckAcross spells out the same four values and has to change with this list.
constexpr std::array<float, 4> s_StrokeVolumes = {25.0f, 50.0f, 100.0f, 130.0f};

// Checks between fields and against the configuration.
void CheckAcross(CReader& reader, const CLumoraM48Method& method, const ImportOptions& options) {
    // These checks compare values from different places, so they need the sections already stored
    // in the method. The loop size comes from the options and not from the file: the same file can
    // pass with one configuration and fail with another. A value equal to its limit passes.
    const CAutosamplerInjectM48& inject = method.GetAutosamplerInject();
    const float runTime = method.GetPumpInitConds().GetRunTime();
    if (inject.GetLoopOfflineTime() > runTime) {
        reader.Fail("injectionParameters.loopOfflineTime", FloatText(inject.GetLoopOfflineTime()) +
                                                               " is above the run time " +
                                                               FloatText(runTime));
    } else if (inject.GetInjectionVolume() > options.m_fLoopSize) {
        reader.Fail("injectionParameters.injectionVolume", FloatText(inject.GetInjectionVolume()) +
                                                               " is above the loop size " +
                                                               FloatText(options.m_fLoopSize));
    } else if (!IsStoredVialReference(inject.GetVialReference())) {
        reader.Fail("injectionParameters.vialReference",
                    "\"" + inject.GetVialReference() + "\" is not a vial (PLATE:ROW,COLUMN)");
    }
    const float stroke = method.GetPumpInitConds().GetStrokeVolume();
    bool known = false;
    for (const float volume : s_StrokeVolumes) {
        known = known || stroke == volume;
    }
    if (!known) {
        reader.Fail("initialConditions.strokeVolume",
                    FloatText(stroke) + " is not one of 25, 50, 100 and 130");
    }
    // The run type's time as the panel of the type takes it (the widest
    // bound is the field's own).
    const CPumpMethodType& type = method.GetPumpMethodType();
    // Run types not named here keep just the limit from the field table. The composition test at
    // the end of the chain applies to whatever type was read.
    if ((type.GetType() == METHOD_EQUILIBRATE || type.GetType() == METHOD_CONDITION_COLUMN) &&
        type.GetTime() > s_fMaxEquilibrateTime) {
        reader.Fail("methodType.time", FloatText(type.GetTime()) + " is above " +
                                           FloatText(s_fMaxEquilibrateTime) + " for \"" +
                                           type.GetTypeString() + "\"");
    } else if (type.GetType() == METHOD_WET_PRIME && type.GetTime() > s_fMaxWetPrimeTime) {
        reader.Fail("methodType.time", FloatText(type.GetTime()) + " is above " +
                                           FloatText(s_fMaxWetPrimeTime) + " for \"Wet Prime\"");
    } else if (type.GetB() + type.GetC() + type.GetD() > s_fMaxCompositionSum) {
        reader.Fail("methodType", "B + C + D is " +
                                      FloatText(type.GetB() + type.GetC() + type.GetD()) +
                                      ", more than " + FloatText(s_fMaxCompositionSum));
    }
    // A comprehensive method's second-dimension tables are shorter.
    const CLumoraMultDimMethod& md = *method.GetMultiDimMethod();
    // ReadGradient has already let through up to s_nMaxSecDimEntries rows; the tighter limit
    // depends on the method type, so it is applied here. Tables are counted from 1 but named from
    // 0 in the path, so table 2 is reported as secondDimensionTables[1].
    if (md.GetMDMethodType() != LumoraM41MDMethodTypes::MD_SINGLE_OR_CUSTOM) {
        for (int n = 1; n <= md.GetNumSecDimGradients(); ++n) {
            CGradientTable table;
            md.GetSecDimGradient(n, table);
            if (table.GetCount() > s_nMaxComprehensiveSecDimEntries) {
                reader.Fail("multiDimensional.secondDimensionTables[" + std::to_string(n - 1) + "]",
                            std::to_string(table.GetCount()) + " rows, more than the " +
                                std::to_string(s_nMaxComprehensiveSecDimEntries) +
                                " of a comprehensive method");
            }
        }
    }
    // The same sum rule as for gradient rows, applied to the starting composition, which has its
    // own getters and so cannot go through CheckComposition.
    const CPumpInitCondsM48& init = method.GetPumpInitConds();
    const float sum = init.GetInitialB() + init.GetInitialC() + init.GetInitialD();
    if (sum > s_fMaxCompositionSum) {
        reader.Fail("initialConditions", "initial B + C + D is " + FloatText(sum) + ", more than " +
                                             FloatText(s_fMaxCompositionSum));
    }
}

} // namespace

// The keys written here must be those in s_TopKeys and those MethodFromJson asks for. A key
// missing from s_TopKeys makes the reader refuse the output as having an unknown field.
Json MethodToJson(const CLumoraM48Method& method) {
    Json top = Json::object();
    top["format"] = s_szMethodFormat;
    top["formatVersion"] = s_nMethodFormatVersion;
    top["injectionParameters"] = SectionToJson(method.GetAutosamplerInject(), InjectionFields());
    top["autosamplerParameters"] =
        SectionToJson(method.GetAutosamplerParams(), AutosamplerFields());
    top["washParameters"] = SectionToJson(method.GetAutosamplerWash(), WashFields());
    top["initialConditions"] = SectionToJson(method.GetPumpInitConds(), InitialConditionsFields());
    top["gradientTimetable"] =
        GradientToJson(method.GetPumpGradient().GetGradientTable(), GradientRows::Pump);
    Json events = Json::array();
    // Held in a local so that the entries outlive the loop. If the getter returns by value,
    // calling GetEntries on it directly in the for statement could leave the loop walking a
    // destroyed table.
    const CEventTable table = method.GetPumpEvents().GetEventTable();
    for (const CExternalEvent& event : table.GetEntries()) {
        events.push_back(SectionToJson(event, EventRowFields()));
    }
    top["eventTimetable"] = std::move(events);
    top["columnSetup"] = SectionToJson(method.GetPumpColumnSetup(), ColumnSetupFields());
    top["rapidEquilibration"] =
        SectionToJson(method.GetPumpRapidEquil(), RapidEquilibrationFields());
    top["switchInitialConditions"] = SectionToJson(method.GetPumpSwitchConds(), SwitchFields());
    top["methodType"] = SectionToJson(method.GetPumpMethodType(), MethodTypeFields());
    // Relies on the method having a multi-dimensional part, whatever its type; CheckAcross relies
    // on the same.
    top["multiDimensional"] = MultiDimToJson(*method.GetMultiDimMethod());
    return top;
}

std::string MethodToJsonText(const CLumoraM48Method& method) {
    return JsonText(MethodToJson(method));
}

// Runs from the outside in: top level, format, version, sections, checks between fields, and
// finally the method's own validation. Since the first failure is kept, this order decides which
// of several problems the user is told about.
base::Result<CLumoraM48Method> MethodFromJson(const Json& value, const ImportOptions& options) {
    std::string error;
    CReader reader(error);
    // Has to come first: for an array, items() would yield the indexes as keys, and the failure
    // would speak of an unknown field "0".
    if (!value.is_object()) {
        reader.Fail("(top level)", "not an object");
        return base::Status::Failure(error);
    }
    // An unknown key is reported ahead of a wrong format or version, because this check comes
    // before both.
    reader.OnlyKnown(value, "", [](const std::string& key) {
        for (const char* known : s_TopKeys) {
            if (key == known) {
                return true;
            }
        }
        return false;
    });
    // A value that is not a text compares unequal as well and is shown as written, so a format of
    // 5 gives a message starting "format: 5 is not".
    if (const Json* format = reader.Need(value, "", "format");
        format != nullptr && *format != s_szMethodFormat) {
        reader.Fail("format", format->dump() + " is not \"" + s_szMethodFormat + "\"");
    }
    std::int32_t version = 0;
    // One version is accepted; both lower and higher numbers are refused, and there is no
    // conversion between versions.
    if (const Json* number = reader.Need(value, "", "formatVersion");
        number != nullptr && reader.Whole(*number, "formatVersion", version) &&
        version != s_nMethodFormatVersion) {
        reader.Fail("formatVersion", std::to_string(version) +
                                         " is not a version this program reads (" +
                                         std::to_string(s_nMethodFormatVersion) + ")");
    }

    // Starts as a default method. Since the sections and their fields are required, a successful
    // read does not leave a default standing where the file should have given a value.
    CLumoraM48Method read;
    ReadSection(reader, value, "injectionParameters", InjectionFields(),
                read.GetAutosamplerInject(),
                [&](const CAutosamplerInjectM48& s) { read.SetAutosamplerInject(s); });
    ReadSection(reader, value, "autosamplerParameters", AutosamplerFields(),
                read.GetAutosamplerParams(),
                [&](const CAutosamplerParamsM48& s) { read.SetAutosamplerParams(s); });
    ReadSection(reader, value, "washParameters", WashFields(), read.GetAutosamplerWash(),
                [&](const CAutosamplerWashM48& s) { read.SetAutosamplerWash(s); });
    ReadSection(reader, value, "initialConditions", InitialConditionsFields(),
                read.GetPumpInitConds(),
                [&](const CPumpInitCondsM48& s) { read.SetPumpInitConds(s); });
    // The two timetables are arrays with rules between rows, so they go through their own readers
    // instead of ReadSection and are then wrapped in the pump objects the method takes.
    CGradientTable gradient;
    if (const Json* rows = reader.Need(value, "", "gradientTimetable");
        rows != nullptr && ReadGradient(reader, *rows, "gradientTimetable", GradientRows::Pump,
                                        CMethodLimits::s_nMaxGradientEntries, gradient)) {
        CPumpGradient pump;
        pump.SetGradientTable(gradient);
        read.SetPumpGradient(pump);
    }
    CEventTable events;
    if (const Json* rows = reader.Need(value, "", "eventTimetable");
        rows != nullptr && ReadEvents(reader, *rows, "eventTimetable", events)) {
        CPumpEvents pump;
        pump.SetEventTable(events);
        read.SetPumpEvents(pump);
    }
    ReadSection(reader, value, "columnSetup", ColumnSetupFields(), read.GetPumpColumnSetup(),
                [&](const CPumpColumnSetupM48& s) { read.SetPumpColumnSetup(s); });
    ReadSection(reader, value, "rapidEquilibration", RapidEquilibrationFields(),
                read.GetPumpRapidEquil(),
                [&](const CPumpRapidEquilM48& s) { read.SetPumpRapidEquil(s); });
    ReadSection(reader, value, "switchInitialConditions", SwitchFields(), read.GetPumpSwitchConds(),
                [&](const CPumpSwitchCondsM48& s) { read.SetPumpSwitchConds(s); });
    ReadSection(reader, value, "methodType", MethodTypeFields(), read.GetPumpMethodType(),
                [&](const CPumpMethodType& s) { read.SetPumpMethodType(s); });
    if (const Json* md = reader.Need(value, "", "multiDimensional")) {
        CLumoraMultDimMethod multiDim;
        ReadMultiDim(reader, *md, "multiDimensional", multiDim);
        if (reader.IsOk()) {
            read.SetMultiDimMethod(multiDim);
        }
    }
    // Skipped after a failure, when some sections would still hold defaults and a comparison
    // between them would mean nothing.
    if (reader.IsOk()) {
        CheckAcross(reader, read, options);
    }
    // The method's own check runs last, on a method that has passed the checks above. It gives no
    // field path, so its text is reported under "(method)".
    std::string invalid;
    if (reader.IsOk() && !read.Validate(invalid)) {
        reader.Fail("(method)", invalid);
    }
    if (!reader.IsOk()) {
        return base::Status::Failure(error);
    }
    return read;
}

base::Result<CLumoraM48Method> MethodFromJsonText(const std::string& text,
                                                  const ImportOptions& options) {
    // A syntax error returns with the parser's own status, before the method's rules are looked
    // at.
    const base::Result<Json> value = ParseJson(text);
    if (!value.IsOk()) {
        return value.GetStatus();
    }
    return MethodFromJson(value.Value(), options);
}

} // namespace records
