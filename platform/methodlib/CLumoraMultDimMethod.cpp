/*
 * Holds, checks, stores and prints the multi-dimensional part of a method. The setters guard the
 * tables, the per-step places and the note as they change, while Validate walks the finished
 * object again, because some fields are set with no check. Store and LoadFields are mirror images:
 * they must handle the same fields in the same order, and LoadFields needs the table count before
 * it can judge the table numbers that steps refer to. The per-step arrays stand beside the step
 * table and are tied to it just by index, so Print joins them row by row. Deleting a
 * second-dimension table renumbers the references held in those arrays.
 */
#include "platform/methodlib/CLumoraMultDimMethod.h"

#include "platform/archive/CGenericPrint.h"
#include "platform/base/Utf8.h"
#include "platform/methodlib/DisplayText.h"
#include "platform/methodlib/GradientPrint.h"
#include "platform/methodlib/RecordIO.h"
#include "platform/methodlib/TextTable.h"

#include <cmath>
#include <string_view>

using namespace LumoraM41MDMethodTypes;

namespace {

// Three bytes, CR CR LF. A plain CR LF does not match, so line ends typed by the user survive the
// stripping below.
constexpr std::string_view s_SoftBreak = "\r\r\n";

// Shared by the constructor and the argument-free AddSecDimGradient, so a new table starts with
// one entry rather than empty.
CGradientTable DefaultTable() {
    CGradientTable table;
    table.AddTableEntry(CGradient());
    return table;
}

// The curve number is held without a range check in this class, so a value other than 1 or 6 still
// needs a text: 4 gives "Curve 4".
std::string FlowCurveToString(std::int32_t curve) {
    if (curve == CLumoraMultDimMethod::s_nFlowCurveStep) {
        return "Step";
    }
    if (curve == CLumoraMultDimMethod::s_nFlowCurveLinear) {
        return "Linear";
    }
    return "Curve " + std::to_string(curve);
}

// The note without its soft line breaks.
std::string WithoutSoftBreaks(const std::string& note) {
    std::string text;
    text.reserve(note.size());
    for (std::size_t i = 0; i < note.size();) {
        // A comparison near the end of the note covers just the bytes that remain and so cannot
        // match there. For CR CR CR LF the first CR is copied, the match succeeds one byte later,
        // and a single CR is left.
        if (note.compare(i, s_SoftBreak.size(), s_SoftBreak) == 0) {
            i += s_SoftBreak.size();
        } else {
            text += note[i++];
        }
    }
    return text;
}

} // namespace

CLumoraMultDimMethod::CLumoraMultDimMethod()
    : m_FirstDimGradient(DefaultTable()), m_SecDimGradients{DefaultTable()} {
    // The in-class initializer would leave zeros. Both 0 and 1 lead to table 1 when printed, but
    // operator== compares the raw numbers, so the starting value matters.
    m_RPIdentifiers.fill(1);
    m_SaltDivertTimes.fill(0.0f);
}

// Delegates first so that the default tables and identifiers are in place, then replaces the type.
// The type is not checked here; Validate does that.
CLumoraMultDimMethod::CLumoraMultDimMethod(MD_METHOD_TYPE type) : CLumoraMultDimMethod() {
    m_eMethodType = type;
}

bool CLumoraMultDimMethod::SetFirstDimGradient(const CGradientTable& table) {
    if (table.GetCount() > CMethodLimits::s_nMaxSteps) {
        return false;
    }
    // Replaces the table alone. Identifiers, salt-divert times and information lines keep their
    // places, so after steps are inserted or reordered the caller must move those to match.
    m_FirstDimGradient = table;
    return true;
}

int CLumoraMultDimMethod::AddSecDimGradient() {
    return AddSecDimGradient(DefaultTable());
}

int CLumoraMultDimMethod::AddSecDimGradient(const CGradientTable& table) {
    // Both limits are tested before the vector changes. The new table goes last, so the new count
    // is also its 1-based number: adding to two tables returns 3.
    if (GetNumSecDimGradients() >= CMethodLimits::s_nMaxSecDimTables ||
        table.GetCount() > CMethodLimits::s_nMaxSecDimEntries) {
        return -1;
    }
    m_SecDimGradients.push_back(table);
    return GetNumSecDimGradients();
}

int CLumoraMultDimMethod::DeleteSecDimGradient(int number) {
    // Refusing to remove the last table keeps identifier 1 valid, which the renumbering below
    // relies on.
    if (!IsTableNumber(number) || GetNumSecDimGradients() <= CMethodLimits::s_nMinSecDimTables) {
        return -1;
    }
    m_SecDimGradients.erase(m_SecDimGradients.begin() + (number - 1));
    // With three tables and number 2 deleted, identifiers 0, 1, 2, 3 become 0, 1, 1, 2. Without
    // this pass a step could run a different table or point past the end. When table 1 is deleted,
    // steps that named it stay at 1 and so take the former table 2.
    for (std::int32_t& identifier : m_RPIdentifiers) {
        if (identifier == number) {
            identifier = 1;
        } else if (identifier > number) {
            --identifier;
        }
    }
    return GetNumSecDimGradients();
}

bool CLumoraMultDimMethod::GetSecDimGradient(int number, CGradientTable& table) const {
    if (!IsTableNumber(number)) {
        return false;
    }
    table = m_SecDimGradients[static_cast<std::size_t>(number - 1)];
    return true;
}

bool CLumoraMultDimMethod::SetSecDimGradient(const CGradientTable& table, int number) {
    if (!IsTableNumber(number) || table.GetCount() > CMethodLimits::s_nMaxSecDimEntries) {
        return false;
    }
    m_SecDimGradients[static_cast<std::size_t>(number - 1)] = table;
    return true;
}

std::int32_t CLumoraMultDimMethod::GetRPIdentifier(int step) const {
    // The 0 returned for a bad index is also a legal stored identifier, so a caller cannot tell
    // the two apart from the result.
    return IsPlace(step) ? m_RPIdentifiers[static_cast<std::size_t>(step)] : 0;
}

bool CLumoraMultDimMethod::SetRPIdentifier(int step, std::int32_t identifier) {
    // The upper bound is the present number of tables, so a table must be added before a step can
    // refer to it.
    if (!IsPlace(step) || identifier < 0 || identifier > GetNumSecDimGradients()) {
        return false;
    }
    m_RPIdentifiers[static_cast<std::size_t>(step)] = identifier;
    return true;
}

float CLumoraMultDimMethod::GetSaltDivertTime(int step) const {
    return IsPlace(step) ? m_SaltDivertTimes[static_cast<std::size_t>(step)] : 0.0f;
}

bool CLumoraMultDimMethod::SetSaltDivertTime(int step, float time) {
    // NaN is refused along with the infinities; a NaN in the array would make a method compare
    // unequal even to its own copy.
    if (!IsPlace(step) || !std::isfinite(time)) {
        return false;
    }
    m_SaltDivertTimes[static_cast<std::size_t>(step)] = time;
    return true;
}

std::size_t CLumoraMultDimMethod::NoteLength(const std::string& note) {
    // The soft break is pure ASCII, so removing it cannot split a multi-byte UTF-8 character.
    return base::Utf8Length(WithoutSoftBreaks(note));
}

bool CLumoraMultDimMethod::SetNote(const std::string& note) {
    // The byte limit comes first and bounds the work of the later tests. It counts soft breaks
    // while the character limit does not, so a heavily wrapped note can fail on bytes though its
    // character count is within range.
    if (note.size() > CMethodLimits::s_nMaxNoteBytes || !base::IsValidUtf8(note) ||
        NoteLength(note) > static_cast<std::size_t>(CMethodLimits::s_nMaxNoteLength)) {
        return false;
    }
    m_strNote = note;
    return true;
}

// Stops at the first broken limit, so error describes one problem at a time. An empty step table
// passes, since just its upper limit is tested.
bool CLumoraMultDimMethod::Validate(std::string& error) const {
    if (!IsKnownMDMethodType(m_eMethodType)) {
        error = "unknown multi-dimensional method type " + std::to_string(m_eMethodType);
        return false;
    }
    if (m_FirstDimGradient.GetCount() > CMethodLimits::s_nMaxSteps) {
        error = "the step table holds " + std::to_string(m_FirstDimGradient.GetCount()) +
                " steps, more than " + std::to_string(CMethodLimits::s_nMaxSteps);
        return false;
    }
    // Checked for range before the identifiers below are measured against it.
    const int tables = GetNumSecDimGradients();
    if (tables < CMethodLimits::s_nMinSecDimTables || tables > CMethodLimits::s_nMaxSecDimTables) {
        error = "the method holds " + std::to_string(tables) +
                " second-dimension tables, not 1 to " +
                std::to_string(CMethodLimits::s_nMaxSecDimTables);
        return false;
    }
    for (int i = 0; i < tables; ++i) {
        const int count = m_SecDimGradients[static_cast<std::size_t>(i)].GetCount();
        if (count > CMethodLimits::s_nMaxSecDimEntries) {
            error = "second-dimension table 2D-" + std::to_string(i + 1) + " holds " +
                    std::to_string(count) + " entries, more than " +
                    std::to_string(CMethodLimits::s_nMaxSecDimEntries);
            return false;
        }
    }
    for (std::size_t i = 0; i < m_RPIdentifiers.size(); ++i) {
        if (m_RPIdentifiers[i] < 0 || m_RPIdentifiers[i] > tables) {
            error = "step " + std::to_string(i + 1) + " refers to second-dimension table " +
                    std::to_string(m_RPIdentifiers[i]) + ", which does not exist";
            return false;
        }
    }
    for (std::size_t i = 0; i < m_SaltDivertTimes.size(); ++i) {
        if (!std::isfinite(m_SaltDivertTimes[i])) {
            error = "the salt-divert time of step " + std::to_string(i + 1) + " is not a number";
            return false;
        }
    }
    for (int i = 0; i < CMethodLimits::s_nMaxSteps; ++i) {
        const std::string& line = m_Info.GetInfoEntry(i);
        if (line.size() <= CMethodLimits::s_nMaxTextBytes && base::IsValidUtf8(line)) {
            continue; // the line's name is made only for a message
        }
        const std::string what = "information line " + std::to_string(i + 1);
        if (!CheckText(line, CMethodLimits::s_nMaxTextBytes, what.c_str(), error)) {
            return false;
        }
    }
    // The chain stops at the first text that fails, so a later check cannot overwrite its message.
    if (!CheckText(m_SecDimInitCons.GetSolventNameE(), CMethodLimits::s_nMaxTextBytes,
                   "the name of solvent E", error) ||
        !CheckText(m_SecDimInitCons.GetSolventNameF(), CMethodLimits::s_nMaxTextBytes,
                   "the name of solvent F", error) ||
        !CheckText(m_strNote, CMethodLimits::s_nMaxNoteBytes, "the note", error)) {
        return false;
    }
    if (NoteLength(m_strNote) > static_cast<std::size_t>(CMethodLimits::s_nMaxNoteLength)) {
        error = "the note is " + std::to_string(NoteLength(m_strNote)) +
                " characters long, more than " + std::to_string(CMethodLimits::s_nMaxNoteLength);
        return false;
    }
    return true;
}

bool CLumoraMultDimMethod::Serialize(CArchiveS& ar) {
    // Storing writes the fields as they are, without calling Validate; a caller who wants limits
    // enforced on writing must validate first.
    if (ar.IsStoring()) {
        Store(ar);
        return ar.IsOk();
    }
    // The lambda is written inside a member function and therefore may call the private LoadFields
    // on the object that LoadRecord hands it.
    return LoadRecord(*this, ar, [](CLumoraMultDimMethod& m, CArchiveS& in) { m.LoadFields(in); });
}

// The sequence of writes is the stored format. Adding, removing or moving a field here needs the
// same change in LoadFields, otherwise later fields are read from the wrong bytes.
void CLumoraMultDimMethod::Store(CArchiveS& ar) const {
    WriteEnum(ar, m_eMethodType);
    m_FirstDimGradient.Store(ar);
    ar.WriteFloat(m_fTransferTime);
    ar.WriteInt32(m_nFirstDimFlowCurve);
    // The count goes ahead of the tables because the reader sizes its vector from it.
    WriteCount(ar, GetNumSecDimGradients());
    for (const CGradientTable& table : m_SecDimGradients) {
        table.Store(ar);
    }
    // The array length is fixed, yet it is written so that a reader built with another step limit
    // can refuse the data instead of losing its position.
    WriteCount(ar, CMethodLimits::s_nMaxSteps);
    for (const std::int32_t identifier : m_RPIdentifiers) {
        ar.WriteInt32(identifier);
    }
    WriteCount(ar, CMethodLimits::s_nMaxSteps);
    for (const float time : m_SaltDivertTimes) {
        ar.WriteFloat(time);
    }
    m_SecDimInitCons.Store(ar);
    m_Info.Store(ar);
    ar.WriteFloat(m_fSamplingSaltDivertTime);
    ar.WriteFloat(m_fSamplingDelayTime);
    ar.WriteString(m_strNote);
}

void CLumoraMultDimMethod::LoadFields(CArchiveS& in) {
    const std::int32_t type = in.ReadInt32();
    // The raw integer is tested before the cast to the enumeration. Testing IsOk first keeps an
    // earlier read failure from being reported as an unknown type.
    if (in.IsOk() && !IsKnownMDMethodType(type)) {
        FailField(in, "multi-dimensional method type",
                  "unknown stored value " + std::to_string(type));
    }
    m_eMethodType = static_cast<MD_METHOD_TYPE>(type);
    WithContext(in, "step table", [&] { m_FirstDimGradient.Load(in, CMethodLimits::s_nMaxSteps); });
    m_fTransferTime = in.ReadFloat();
    m_nFirstDimFlowCurve = in.ReadInt32();

    const int tables = ReadCount(in, CMethodLimits::s_nMinSecDimTables,
                                 CMethodLimits::s_nMaxSecDimTables, "second-dimension table count");
    // Discards the default table made by the constructor; the vector then has exactly the stored
    // number of tables, each filled in by the loop.
    m_SecDimGradients.assign(static_cast<std::size_t>(tables), CGradientTable());
    for (int i = 0; i < tables && in.IsOk(); ++i) {
        WithContext(in, "second-dimension table 2D-" + std::to_string(i + 1), [&] {
            m_SecDimGradients[static_cast<std::size_t>(i)].Load(in,
                                                                CMethodLimits::s_nMaxSecDimEntries);
        });
    }

    // Lower and upper bound are the same, so just the full number of places is accepted. The
    // result is not needed, as the loop runs over the array itself.
    ReadCount(in, CMethodLimits::s_nMaxSteps, CMethodLimits::s_nMaxSteps, "RP identifier count");
    for (std::size_t i = 0; i < m_RPIdentifiers.size() && in.IsOk(); ++i) {
        m_RPIdentifiers[i] = in.ReadInt32();
        // Uses the table count read earlier. With two tables, 0, 1 and 2 are accepted and 3 fails.
        if (in.IsOk() && (m_RPIdentifiers[i] < 0 || m_RPIdentifiers[i] > tables)) {
            FailField(in, "RP identifier",
                      "step " + std::to_string(i + 1) + " refers to table " +
                          std::to_string(m_RPIdentifiers[i]) + " of " + std::to_string(tables));
        }
    }
    ReadCount(in, CMethodLimits::s_nMaxSteps, CMethodLimits::s_nMaxSteps, "salt-divert time count");
    for (float& time : m_SaltDivertTimes) {
        time = ReadFiniteFloat(in, "salt-divert time");
    }
    m_SecDimInitCons.Serialize(in);
    m_Info.Serialize(in);
    m_fSamplingSaltDivertTime = in.ReadFloat();
    m_fSamplingDelayTime = in.ReadFloat();
    m_strNote = ReadText(in, CMethodLimits::s_nMaxNoteBytes, "note");
    // ReadText is given the byte limit; the character limit needs this separate test because soft
    // breaks are left out of it.
    if (in.IsOk() &&
        NoteLength(m_strNote) > static_cast<std::size_t>(CMethodLimits::s_nMaxNoteLength)) {
        FailField(in, "note",
                  "stored note has " + std::to_string(NoteLength(m_strNote)) +
                      " characters, more than " + std::to_string(CMethodLimits::s_nMaxNoteLength));
    }
}

void CLumoraMultDimMethod::Print(CGenericPrint& print) const {
    print.PrintLine("Multi-Dimensional Method");
    CTextTable fields;
    fields.AddField("Type", MDMethodTypeToString(m_eMethodType));
    fields.AddField("Transfer time (min)", FormatFixed(m_fTransferTime, 2));
    fields.AddField("First-dimension flow curve", FlowCurveToString(m_nFirstDimFlowCurve));
    fields.AddField("Sampling salt-divert time (min)", FormatFixed(m_fSamplingSaltDivertTime, 2));
    fields.AddField("Sampling delay time (min)", FormatFixed(m_fSamplingDelayTime, 2));
    fields.AddField("Second-dimension tables", std::to_string(GetNumSecDimGradients()));
    fields.Print(print, "  ");

    print.PrintLine("First-Dimension Step Table");
    if (m_FirstDimGradient.IsEmpty()) {
        print.PrintLine("  No entries");
    } else {
        CTextTable steps(
            {"Step", "Flow(ml/min)", "A", "B", "C", "D", "2D Table", "Info", "Salt Divert(min)"});
        // Runs over the steps in the table, not the places: with three steps, places 0 to 2 are
        // shown and values kept in later places do not appear.
        for (int i = 0; i < m_FirstDimGradient.GetCount(); ++i) {
            const CGradient& g = m_FirstDimGradient.GetEntries()[static_cast<std::size_t>(i)];
            // Resolves the stored 0 to table 1, so both 0 and 1 print as "2D-1".
            const std::int32_t table = GetRPIdentifier(i) == 0 ? 1 : GetRPIdentifier(i);
            steps.AddRow({std::to_string(i + 1), g.GetFlowString(), g.GetAString(), g.GetBString(),
                          g.GetCString(), g.GetDString(), "2D-" + std::to_string(table),
                          m_Info.GetInfoEntry(i), FormatFixed(GetSaltDivertTime(i), 2)});
        }
        steps.Print(print, "  ");
    }

    for (int i = 0; i < GetNumSecDimGradients(); ++i) {
        print.PrintLine("Second-Dimension Table 2D-" + std::to_string(i + 1));
        PrintSecDimGradientTable(print, m_SecDimGradients[static_cast<std::size_t>(i)], "  ");
    }

    m_SecDimInitCons.Print(print);

    print.PrintLine("Note");
    // Editor wraps are removed first, so a wrapped paragraph prints as one line and just real line
    // ends start a new one.
    const std::string note = WithoutSoftBreaks(m_strNote);
    std::size_t start = 0;
    // "abcd", CR LF, "ef" has its LF at index 5: the first pass prints "abcd" and sets start to 6;
    // the second finds no LF, takes end as 8 and prints "ef"; start becomes 9 and the loop ends.
    // An empty note prints nothing under the heading, and a final line end adds no blank line.
    while (start < note.size()) {
        std::size_t end = note.find('\n', start);
        if (end == std::string::npos) {
            end = note.size();
        }
        std::string line = note.substr(start, end - start);
        // The search splits at LF, so the CR of a CR LF pair is still at the end of the line and
        // must be dropped.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        print.PrintLine("  " + line);
        start = end + 1;
    }
}

bool CLumoraMultDimMethod::operator==(const CLumoraMultDimMethod& other) const {
    // Compares stored values, not their effect: identifiers 0 and 1 differ, places beyond the last
    // step count, and notes that differ just in soft breaks are unequal. A new field must be added
    // here as well as to Store and LoadFields.
    return m_eMethodType == other.m_eMethodType && m_FirstDimGradient == other.m_FirstDimGradient &&
           m_fTransferTime == other.m_fTransferTime &&
           m_nFirstDimFlowCurve == other.m_nFirstDimFlowCurve &&
           m_SecDimGradients == other.m_SecDimGradients &&
           m_RPIdentifiers == other.m_RPIdentifiers &&
           m_SaltDivertTimes == other.m_SaltDivertTimes &&
           m_SecDimInitCons == other.m_SecDimInitCons && m_Info == other.m_Info &&
           m_fSamplingSaltDivertTime == other.m_fSamplingSaltDivertTime &&
           m_fSamplingDelayTime == other.m_fSamplingDelayTime && m_strNote == other.m_strNote;
}
