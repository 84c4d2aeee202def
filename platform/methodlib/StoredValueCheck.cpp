/*
 * Walks a method field by field and reports the first value that breaks a rule. CheckStoredValues
 * makes one CValueCheck on the caller's error string and hands it to the autosampler, pump and
 * multi-dimensional checks, in that order. Each of these names a section, then passes values
 * together with the field name to show in a message. After a failure the walk still runs to its
 * end, but the checks have no further effect, so the earliest failure in walk order is the one
 * reported. IsStoredVialReference stands apart: it parses text and is also used for the vial
 * field.
 */
#include "platform/methodlib/StoredValueCheck.h"

#include "platform/methodlib/CLumoraM48Method.h"
#include "platform/methodlib/CodeNames.h"
#include "platform/methodlib/EventTypes.h"
#include "platform/methodlib/InjectionMode.h"
#include "platform/methodlib/MethodLimits.h"
#include "platform/methodlib/MethodType.h"
#include "platform/text/NumberText.h"

#include <cmath>
#include <cstdint>
#include <string_view>

namespace {

// Collects the first failure; every check after it does nothing. The
// section names itself in front of its fields.
class CValueCheck {
public:
    explicit CValueCheck(std::string& error) : m_strError(error) {}

    bool IsOk() const { return m_bOk; }
    // Clears the entry number as well, so a section that follows a table does not report the
    // table's last row. For the same reason the section must be set before the entry, not after
    // it.
    void SetSection(std::string section) {
        m_strSection = std::move(section);
        m_nEntry = 0;
    }
    // The table entry (from 1) the next checks are for; the section's name
    // gets it only when a check fails.
    void SetEntry(int entry) { m_nEntry = entry; }

    // The checks are small enough to inline; what a failure says is made
    // out of line.
    void Finite(float value, const char* field) {
        if (m_bOk && !std::isfinite(value)) {
            FailNotFinite(value, field);
        }
    }
    // Finite and not below zero.
    void NotNegative(float value, const char* field) {
        // Finite runs first, so minus infinity is reported as "minus infinite" and not as a
        // negative value. The m_bOk test that follows keeps that message from being replaced. Zero
        // passes.
        Finite(value, field);
        if (m_bOk && value < 0.0f) {
            FailNegative(value, field);
        }
    }
    // Accepts 0 to s_fMaxPercent with both ends included. Plus infinity has already failed in
    // Finite, so it is not reported as too large.
    void Percent(float value, const char* field) {
        NotNegative(value, field);
        if (m_bOk && value > CMethodLimits::s_fMaxPercent) {
            FailAbovePercent(value, field);
        }
    }
    // Both bounds are allowed values.
    void Whole(std::int32_t value, int min, int max, const char* field) {
        if (m_bOk && (value < min || value > max)) {
            FailOutside(value, min, max, field);
        }
    }
    // A code whose name is known: known is false for a code without a name.
    void Code(std::int32_t value, bool known, const char* field) {
        // The caller works out known before the call, so a name is looked up even after an earlier
        // failure; just the report is skipped.
        if (m_bOk && !known) {
            Fail(field, "unknown code " + std::to_string(value));
        }
    }
    // Writes the message without looking at m_bOk, so code that calls it directly must ask IsOk
    // first, or a later problem would replace the first one.
    void Fail(const char* field, const std::string& problem) {
        std::string where = m_strSection;
        if (m_nEntry > 0) {
            where += ": entry " + std::to_string(m_nEntry);
        }
        // Section "gradient timetable" with entry 3 and field "time" gives "gradient timetable:
        // entry 3: time: not a number". Without a section the message starts at the field name.
        m_strError = (where.empty() ? std::string() : where + ": ") + field + ": " + problem;
        m_bOk = false;
    }

private:
    static std::string Text(float value) { return text::FormatFloat(value); }
    [[gnu::cold, gnu::noinline]] void FailNotFinite(float value, const char* field) {
        // NaN is tested first because NaN > 0 is false, and it would otherwise read as "minus
        // infinite".
        Fail(field, std::isnan(value) ? "not a number" : value > 0 ? "infinite" : "minus infinite");
    }
    [[gnu::cold, gnu::noinline]] void FailOutside(std::int32_t value, int min, int max,
                                                  const char* field) {
        Fail(field, std::to_string(value) + " is outside " + std::to_string(min) + " to " +
                        std::to_string(max));
    }
    [[gnu::cold, gnu::noinline]] void FailNegative(float value, const char* field) {
        Fail(field, "negative (" + Text(value) + ")");
    }
    [[gnu::cold, gnu::noinline]] void FailAbovePercent(float value, const char* field) {
        Fail(field, Text(value) + " is more than " + Text(CMethodLimits::s_fMaxPercent));
    }

    // The caller's string, which must outlive this object. It is written only on a failure, so
    // after a walk without one it still holds what it held before.
    std::string& m_strError;
    std::string m_strSection;
    // Zero means the section has no entries, and Fail then leaves the entry part out.
    int m_nEntry = 0;
    // Nothing sets this back to true, so one object serves one walk.
    bool m_bOk = true;
};

// A lookup result that is empty, or that is just CodeText's text for the same code, does not count
// as a name. Testing for an empty result alone would let a code through when its lookup answers
// with the code itself.
bool KnownName(std::int32_t code, const std::string& name) {
    return !name.empty() && name != CodeText(code);
}

// Rows are numbered from 1 for the messages, and an empty table passes. The last row's number
// stays set on return, so the caller must name a new section before it checks fields outside the
// table.
void CheckTable(CValueCheck& check, const CGradientTable& table, const std::string& section) {
    int row = 1;
    check.SetSection(section);
    for (const CGradient& entry : table.GetEntries()) {
        check.SetEntry(row);
        check.NotNegative(entry.GetTime(), "time");
        check.Whole(entry.GetCurve(), CMethodLimits::s_nMinCurve, CMethodLimits::s_nMaxCurve,
                    "curve");
        check.NotNegative(entry.GetFlow(), "flow");
        check.Percent(entry.GetA(), "A %");
        check.Percent(entry.GetB(), "B %");
        check.Percent(entry.GetC(), "C %");
        check.Percent(entry.GetD(), "D %");
        ++row;
    }
}

// Goes through the pump's parts in turn. Each part sets its own section before its first check,
// because field names such as "flow" and "time" occur in several parts and only the section tells
// them apart.
void CheckPump(CValueCheck& check, const CLumoraM48Method& method) {
    const CPumpInitCondsM48& init = method.GetPumpInitConds();
    check.SetSection("initial conditions");
    check.NotNegative(init.GetFlowRamp(), "flow ramp");
    check.NotNegative(init.GetInitialFlow(), "initial flow");
    check.NotNegative(init.GetRunTime(), "run time");
    check.Percent(init.GetInitialA(), "initial A %");
    check.Percent(init.GetInitialB(), "initial B %");
    check.Percent(init.GetInitialC(), "initial C %");
    check.Percent(init.GetInitialD(), "initial D %");
    check.Whole(init.GetHighPressureLimit(), CMethodLimits::s_nMinPressureLimit,
                CMethodLimits::s_nMaxPressureLimit, "high pressure limit");
    check.Whole(init.GetLowPressureLimit(), CMethodLimits::s_nMinPressureLimit,
                CMethodLimits::s_nMaxPressureLimit, "low pressure limit");
    check.Code(init.GetDegasserMode(),
               KnownName(init.GetDegasserMode(), DegasserModeToString(init.GetDegasserMode())),
               "degasser mode");
    check.NotNegative(init.GetStrokeVolume(), "stroke volume");

    CheckTable(check, method.GetPumpGradient().GetGradientTable(), "gradient timetable");

    int row = 1;
    // Held in a local so that the table lives for the whole loop over its entries, even if the
    // getter returns it by value.
    const CEventTable events = method.GetPumpEvents().GetEventTable();
    check.SetSection("event timetable");
    for (const CExternalEvent& event : events.GetEntries()) {
        check.SetEntry(row);
        check.NotNegative(event.Time(), "time");
        // For events and actions an empty lookup result alone marks an unknown code; there is no
        // comparison with CodeText as in KnownName.
        check.Code(event.Event(), !EventTypeToString(event.Event()).empty(), "event");
        check.Code(event.Action(), !ActionToString(event.Action()).empty(), "action");
        // Only finiteness is asked here, so a negative parameter passes.
        check.Finite(event.Parameter(), "parameter");
        ++row;
    }

    const CPumpColumnSetupM48& column = method.GetPumpColumnSetup();
    check.SetSection("column set-up");
    check.Code(column.GetPosition(),
               KnownName(column.GetPosition(), ColumnPositionToString(column.GetPosition())),
               "position");
    check.NotNegative(column.GetEquilibrationTime(), "equilibration time");

    const CPumpRapidEquilM48& equil = method.GetPumpRapidEquil();
    check.SetSection("rapid equilibration");
    check.NotNegative(equil.GetReequilibrationTime(), "re-equilibration time");
    check.NotNegative(equil.GetPreColumnVolume(), "pre-column volume");
    check.NotNegative(equil.GetFlow(), "flow");
    check.NotNegative(equil.GetTime(), "time");
    // The path shares its code names with the column position checked above.
    check.Code(equil.GetPath(), KnownName(equil.GetPath(), ColumnPositionToString(equil.GetPath())),
               "path");

    const CPumpSwitchCondsM48& switches = method.GetPumpSwitchConds();
    check.SetSection("switch initial conditions");
    // The two arrays run in parallel: stateNames[i] must name the switch whose state is in
    // states[i], or a failure would point at the wrong switch.
    const std::int32_t states[] = {switches.GetSwitch1(), switches.GetSwitch2(),
                                   switches.GetSwitch3(), switches.GetSwitch4()};
    const char* const stateNames[] = {"switch 1", "switch 2", "switch 3", "switch 4"};
    for (int i = 0; i < 4; ++i) {
        // Switch states are judged by range and not by name; s_nSwitchNoChange is the lowest
        // accepted state and s_nSwitchToggle the highest.
        check.Whole(states[i], CPumpSwitchCondsM48::s_nSwitchNoChange,
                    CPumpSwitchCondsM48::s_nSwitchToggle, stateNames[i]);
    }
    check.Code(
        switches.GetAnalogOutput(),
        KnownName(switches.GetAnalogOutput(), ChartOutputToString(switches.GetAnalogOutput())),
        "analog output");
    // The auxiliary valves use the same action codes as the event timetable.
    check.Code(switches.GetAuxValve1(), !ActionToString(switches.GetAuxValve1()).empty(),
               "aux valve 1");
    check.Code(switches.GetAuxValve2(), !ActionToString(switches.GetAuxValve2()).empty(),
               "aux valve 2");
    check.Code(switches.GetAuxValve3(), !ActionToString(switches.GetAuxValve3()).empty(),
               "aux valve 3");

    const CPumpMethodType& type = method.GetPumpMethodType();
    check.SetSection("method type");
    check.Code(type.GetType(), !MethodTypeToString(type.GetType()).empty(), "type");
    check.NotNegative(type.GetFlow(), "flow");
    check.NotNegative(type.GetTime(), "time");
    check.Percent(type.GetB(), "solvent B %");
    check.Percent(type.GetC(), "solvent C %");
    check.Percent(type.GetD(), "solvent D %");
    check.NotNegative(type.GetReplacementVolume(), "replacement volume");
    check.NotNegative(type.GetNeedleExteriorTime(), "needle exterior wash");
}

// Runs before the pump checks, so when both parts hold a bad value the message names the
// autosampler's.
void CheckAutosampler(CValueCheck& check, const CLumoraM48Method& method) {
    const CAutosamplerInjectM48& inject = method.GetAutosamplerInject();
    check.SetSection("injection parameters");
    // Accepted by its place between the first and last injection mode, so a mode added outside
    // these two would be refused until the bounds are changed.
    check.Code(inject.GetInjectionMode(),
               inject.GetInjectionMode() >= INJECTION_SEQUENTIAL &&
                   inject.GetInjectionMode() <= INJECTION_MANUAL,
               "injection mode");
    check.Code(inject.GetFillMode(),
               KnownName(inject.GetFillMode(), FillModeToString(inject.GetFillMode())),
               "fill mode");
    check.NotNegative(inject.GetOverfillFactor(), "overfill factor");
    check.NotNegative(inject.GetInjectionVolume(), "injection volume");
    check.NotNegative(inject.GetPreSampleAir(), "pre-sample air");
    check.NotNegative(inject.GetPostSampleAir(), "post-sample air");
    check.NotNegative(inject.GetLoopOfflineTime(), "loop off-line time");
    // Fail does not test for an earlier failure itself, so IsOk is asked here.
    if (check.IsOk() && !IsStoredVialReference(inject.GetVialReference())) {
        check.Fail("vial reference", "\"" + inject.GetVialReference() + "\" is not a vial");
    }

    const CAutosamplerParamsM48& params = method.GetAutosamplerParams();
    check.SetSection("autosampler parameters");
    check.Code(params.GetDrawSpeed(),
               KnownName(params.GetDrawSpeed(), DrawSpeedToString(params.GetDrawSpeed())),
               "draw speed");
    check.NotNegative(params.GetCustomDrawSpeed(), "custom draw speed");

    const CAutosamplerWashM48& wash = method.GetAutosamplerWash();
    check.SetSection("wash parameters");
    check.Code(wash.GetWashFrequency(),
               KnownName(wash.GetWashFrequency(), WashFrequencyToString(wash.GetWashFrequency())),
               "wash frequency");
    check.NotNegative(wash.GetPurgeReplacementVolume(), "purge replacement volume");
    check.Code(wash.GetWashSequence(),
               KnownName(wash.GetWashSequence(), WashSequenceToString(wash.GetWashSequence())),
               "wash sequence");
}

void CheckMultiDim(CValueCheck& check, const CLumoraMultDimMethod& multiDim) {
    // CheckTable sets a section of its own and leaves a row number behind, which is why the
    // section is set again on the next line and once more after the second-dimension tables.
    CheckTable(check, multiDim.GetFirstDimGradient(), "multi-dimensional method: step table");
    check.SetSection("multi-dimensional method");
    check.NotNegative(multiDim.GetTransferTime(), "transfer time");
    const std::int32_t curve = multiDim.GetFirstDimFlowCurve();
    check.Code(curve,
               curve == CLumoraMultDimMethod::s_nFlowCurveStep ||
                   curve == CLumoraMultDimMethod::s_nFlowCurveLinear,
               "first-dimension flow curve");
    // Second-dimension tables are numbered from 1. A number without a table is skipped but still
    // counts, so the third table is reported as 2D-3 even when there is no 2D-2.
    for (int i = 1; i <= multiDim.GetNumSecDimGradients(); ++i) {
        if (const CGradientTable* table = multiDim.FindSecDimGradient(i)) {
            CheckTable(check, *table,
                       "multi-dimensional method: second-dimension table 2D-" + std::to_string(i));
        }
    }
    check.SetSection("multi-dimensional method");
    for (int step = 0; step < CMethodLimits::s_nMaxSteps; ++step) {
        if (check.IsOk() && multiDim.GetSaltDivertTime(step) < 0.0f) {
            check.Fail("salt-divert time", "negative at step " + std::to_string(step + 1));
        }
    }
    check.NotNegative(multiDim.GetSamplingSaltDivertTime(), "sampling salt-divert time");
    check.NotNegative(multiDim.GetSamplingDelayTime(), "sampling delay time");
    const CSecDimPumpInitCons& init = multiDim.GetSecDimPumpInitCons();
    check.SetSection("multi-dimensional method: second-dimension initial conditions");
    check.Whole(init.GetHighPressureLimit(), CMethodLimits::s_nMinPressureLimit,
                CMethodLimits::s_nMaxPressureLimit, "high pressure limit");
    check.Whole(init.GetLowPressureLimit(), CMethodLimits::s_nMinPressureLimit,
                CMethodLimits::s_nMaxPressureLimit, "low pressure limit");
}

// Cuts blanks and tabs only, and returns a view into the caller's text, which must stay alive.
// Text made up of blanks becomes empty.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

// Plain decimal digits within 1 to max.
bool InRange(std::string_view text, int max) {
    // Blanks around the number are allowed, blanks inside it are not. A sign fails the digit test
    // below, while leading zeros pass, so "05" is 5.
    text = Trim(text);
    if (text.empty()) {
        return false;
    }
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
        // Once value is above max it is held at max + 1, so a long run of digits cannot overflow
        // and still fails. With max 24, "2413" goes 2, 24, 241, 25 and is refused.
        value = value > max ? max + 1 : value * 10 + (c - '0');
    }
    return value >= 1 && value <= max;
}

} // namespace

// Splits at the colon and the comma, then tests the three parts. For "2:B,14" the colon is at 1
// and the comma at 3, which gives plate "2", row "B" and column "14".
bool IsStoredVialReference(const std::string& text) {
    const std::string_view whole = text;
    const std::size_t colon = whole.find(':');
    if (colon == std::string_view::npos) {
        return false;
    }
    const std::size_t comma = whole.find(',', colon);
    // A second colon or a second comma after the first pair is refused. A comma in front of the
    // colon ends up in the plate text and fails there, as it is not a digit.
    if (comma == std::string_view::npos || whole.find(':', colon + 1) != std::string_view::npos ||
        whole.find(',', comma + 1) != std::string_view::npos) {
        return false;
    }
    const std::string_view row = Trim(whole.substr(colon + 1, comma - colon - 1));
    // One letter in either case, so "b" is taken as well as "B".
    const bool rowOk =
        row.size() == 1 && ((row[0] >= 'A' && row[0] <= 'P') || (row[0] >= 'a' && row[0] <= 'p'));
    return rowOk && InRange(whole.substr(0, colon), 4) && InRange(whole.substr(comma + 1), 24);
}

bool CheckStoredValues(const CLumoraM48Method& method, std::string& error) {
    CValueCheck check(error);
    CheckAutosampler(check, method);
    CheckPump(check, method);
    // The pointer is dereferenced without a test, so the method passed in must have a
    // multi-dimensional method.
    CheckMultiDim(check, *method.GetMultiDimMethod());
    return check.IsOk();
}
