/*
 * Checks that a stored method with an unacceptable value is refused on loading, with an error
 * naming the section, entry and field, even though its header and checksum are correct. Each case
 * edits one value in the populated fixture method; StoredPastChecks then writes the bytes without
 * calling the method's own Store, and LoadError reads them back. The helper functions build those
 * edits as std::function objects, which the case table holds until the loop applies them. The same
 * edited method is also given to the regular Store, which has to agree with Load.
 */
#include "MethodFixtures.h"

#include "platform/archive/CArchiveS.h"
#include "platform/archive/Crc32.h"
#include "platform/methodlib/CLumoraM48Method.h"
#include "platform/methodlib/StoredValueCheck.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// NaN compares false with every limit, so a check written as "below minimum or above maximum" lets
// it through. That makes it a case to test for each kind of float field.
constexpr float s_fNaN = std::numeric_limits<float>::quiet_NaN();
// Used with both signs, since the errors tell "infinite" and "minus infinite" apart.
constexpr float s_fInf = std::numeric_limits<float>::infinity();

// The stored form of a method written section by section, past the method's
// own checks, with a good header and checksum: what a damaged file that
// still carries a valid checksum looks like.
Bytes StoredPastChecks(const CLumoraM48Method& m) {
    // The payload is built in its own archive first, because the size before it and the checksum
    // after it both need the finished bytes.
    CArchiveS payload;
    // The sections must be written in the order Load reads them. After a swap the reader would
    // take one section's bytes for another's, and the cases would fail with unrelated errors. A
    // section added to the stored format has to be added here at the same place.
    m.GetAutosamplerInject().Store(payload);
    m.GetAutosamplerParams().Store(payload);
    m.GetAutosamplerWash().Store(payload);
    m.GetPumpInitConds().Store(payload);
    m.GetPumpGradient().Store(payload);
    m.GetPumpEvents().Store(payload);
    m.GetPumpColumnSetup().Store(payload);
    m.GetPumpRapidEquil().Store(payload);
    m.GetPumpSwitchConds().Store(payload);
    m.GetPumpMethodType().Store(payload);
    // This section is reached through a pointer, so the method passed in must have a
    // multi-dimensional part.
    m.GetMultiDimMethod()->Store(payload);
    const Bytes& bytes = payload.GetBuffer();
    CArchiveS ar;
    // The header is three 32-bit words: magic, format version and payload size in bytes.
    ar.WriteUInt32(CLumoraM48Method::s_nMagic);
    ar.WriteUInt32(CLumoraM48Method::s_nFormatVersion);
    ar.WriteUInt32(static_cast<std::uint32_t>(bytes.size()));
    ar.WriteBytes(bytes);
    // The checksum covers the payload only, not the header words.
    ar.WriteUInt32(Crc32(bytes));
    return ar.GetBuffer();
}

// Loads into a default method: "" when the load succeeds, else the error;
// a refused load leaves the method as it was.
std::string LoadError(const Bytes& bytes) {
    // A fresh target gives the comparison below a known state: after a refusal it must still equal
    // a default method, with no section already replaced.
    CLumoraM48Method target;
    CArchiveS in(bytes);
    if (target.Load(in)) {
        return {};
    }
    EXPECT_TRUE(target == CLumoraM48Method()) << "a refused load changed the method";
    // Load itself only reports success or failure; the reason is kept in the archive it read from.
    return in.GetError();
}

// Turns a getter, a setter and an edit of one section into an edit of a whole method. Section
// cannot be deduced from the arguments, so callers name it; Get and Set are deduced as member
// function pointers.
template <class Section, class Get, class Set, class Edit>
std::function<void(CLumoraM48Method&)> EditSection(Get get, Set set, Edit edit) {
    // Captures by value, because the returned function is kept in the case table and runs after
    // this call's parameters are gone.
    return [=](CLumoraM48Method& m) {
        // Works on a copy and hands it back through the setter, so the rest of the section keeps
        // its fixture values and only the edited field can cause a refusal.
        Section s = (m.*get)();
        edit(s);
        (m.*set)(s);
    };
}

// Fixes the section type for one group of cases. The std::function parameter also gives the cases'
// generic lambdas their argument type, so "auto& s" becomes CPumpInitCondsM48& here. The wrappers
// below work the same way for their sections.
auto Init(std::function<void(CPumpInitCondsM48&)> edit) {
    return EditSection<CPumpInitCondsM48>(&CLumoraM48Method::GetPumpInitConds,
                                          &CLumoraM48Method::SetPumpInitConds, edit);
}
auto Inject(std::function<void(CAutosamplerInjectM48&)> edit) {
    return EditSection<CAutosamplerInjectM48>(&CLumoraM48Method::GetAutosamplerInject,
                                              &CLumoraM48Method::SetAutosamplerInject, edit);
}
auto Equil(std::function<void(CPumpRapidEquilM48&)> edit) {
    return EditSection<CPumpRapidEquilM48>(&CLumoraM48Method::GetPumpRapidEquil,
                                           &CLumoraM48Method::SetPumpRapidEquil, edit);
}
auto Type(std::function<void(CPumpMethodType&)> edit) {
    return EditSection<CPumpMethodType>(&CLumoraM48Method::GetPumpMethodType,
                                        &CLumoraM48Method::SetPumpMethodType, edit);
}
auto Switches(std::function<void(CPumpSwitchCondsM48&)> edit) {
    return EditSection<CPumpSwitchCondsM48>(&CLumoraM48Method::GetPumpSwitchConds,
                                            &CLumoraM48Method::SetPumpSwitchConds, edit);
}
auto Wash(std::function<void(CAutosamplerWashM48&)> edit) {
    return EditSection<CAutosamplerWashM48>(&CLumoraM48Method::GetAutosamplerWash,
                                            &CLumoraM48Method::SetAutosamplerWash, edit);
}
auto Column(std::function<void(CPumpColumnSetupM48&)> edit) {
    return EditSection<CPumpColumnSetupM48>(&CLumoraM48Method::GetPumpColumnSetup,
                                            &CLumoraM48Method::SetPumpColumnSetup, edit);
}
// Edits the second entry of the pump gradient timetable.
auto GradientEntry(std::function<void(CGradient&)> edit) {
    return [=](CLumoraM48Method& m) {
        // Copies the entries into a local vector, so they can be edited and do not depend on the
        // lifetime of the section or table they came from.
        std::vector<CGradient> entries = m.GetPumpGradient().GetGradientTable().GetEntries();
        // Index 1 is reported as "entry 2", since errors count entries from one. The fixture needs
        // at least two gradient entries; with fewer, at() throws.
        edit(entries.at(1));
        CGradientTable table;
        for (const CGradient& entry : entries) {
            table.AddTableEntry(entry);
        }
        // Starts from the existing section, so whatever it holds besides the table is preserved.
        CPumpGradient gradient = m.GetPumpGradient();
        gradient.SetGradientTable(table);
        m.SetPumpGradient(gradient);
    };
}
// Replaces the pump event timetable by one event.
auto OneEvent(float time, EventType event, ActionType action, float parameter) {
    // With a single event in the table, errors from these cases always name "entry 1", whatever
    // the fixture's own timetable contains.
    return [=](CLumoraM48Method& m) {
        CExternalEvent entry;
        entry.SetEvent(time, event, action, parameter);
        CEventTable table;
        table.AddTableEntry(entry);
        CPumpEvents events = m.GetPumpEvents();
        events.SetEventTable(table);
        m.SetPumpEvents(events);
    };
}
// Edits the first entry of second-dimension table 2D-1.
auto SecDimEntry(std::function<void(CGradient&)> edit) {
    return [=](CLumoraM48Method& m) {
        // A reference to the method's own part, so the change takes effect in place and needs no
        // setter on the method.
        CLumoraMultDimMethod& md = *m.GetMultiDimMethod();
        CGradientTable table;
        md.GetSecDimGradient(1, table);
        std::vector<CGradient> entries = table.GetEntries();
        // Needs table 2D-1 to exist with an entry in it; on an empty table at() throws.
        edit(entries.at(0));
        CGradientTable edited;
        for (const CGradient& entry : entries) {
            edited.AddTableEntry(entry);
        }
        // The setter limits table number and entry count but has to accept an entry with a NaN
        // flow, as the refusal under test belongs to storing and loading.
        md.SetSecDimGradient(edited, 1);
    };
}

// One edited value with its expected outcome; the name appears in the failure message to tell
// which row of the table went wrong.
struct Case {
    const char* name;
    std::function<void(CLumoraM48Method&)> edit;
    // The whole tail of the error after "stored method refused: "; "" for a
    // method that loads.
    const char* error;
};

// Many rows come in pairs around a limit: a pressure limit of 5000 loads and 5001 is refused, 100
// % loads and 100.01 % is refused, curve 11 loads and 12 is refused. Numeric ranges are reported
// as "outside a to b", coded fields as "unknown code". Codes need not be contiguous: analog output
// 8 is refused while CHART_CONDUCTIVITY loads. Vial references tolerate spaces and lower case, as
// " 4 : p , 24 " shows.
TEST(StoredValueCheckTest, DamagedValuesUnderAGoodChecksumAreRefusedByName) {
    const Case cases[] = {
        {"initial flow NaN", Init([](auto& s) { s.SetInitialFlow(s_fNaN); }),
         "initial conditions: initial flow: not a number"},
        {"initial flow +Inf", Init([](auto& s) { s.SetInitialFlow(s_fInf); }),
         "initial conditions: initial flow: infinite"},
        {"initial flow negative", Init([](auto& s) { s.SetInitialFlow(-0.001f); }),
         "initial conditions: initial flow: negative (-0.001)"},
        {"initial flow 0", Init([](auto& s) { s.SetInitialFlow(0.0f); }), ""},
        {"run time -1.7e38", Init([](auto& s) { s.SetRunTime(-1.7e38f); }),
         "initial conditions: run time: negative (-1.7e+38)"},
        {"run time -Inf", Init([](auto& s) { s.SetRunTime(-s_fInf); }),
         "initial conditions: run time: minus infinite"},
        // A run time past the page's maximum is shown and corrected there.
        {"run time 1000", Init([](auto& s) { s.SetRunTime(1000.0f); }), ""},
        {"initial A NaN", Init([](auto& s) { s.SetInitialA(s_fNaN); }),
         "initial conditions: initial A %: not a number"},
        {"initial D 100.01", Init([](auto& s) { s.SetInitialD(100.01f); }),
         "initial conditions: initial D %: 100.01 is more than 100"},
        {"initial B 100", Init([](auto& s) { s.SetInitialB(100.0f); }), ""},
        {"initial C -0.1", Init([](auto& s) { s.SetInitialC(-0.1f); }),
         "initial conditions: initial C %: negative (-0.1)"},
        {"stroke volume NaN", Init([](auto& s) { s.SetStrokeVolume(s_fNaN); }),
         "initial conditions: stroke volume: not a number"},
        {"high pressure 5001", Init([](auto& s) { s.SetHighPressureLimit(5001); }),
         "initial conditions: high pressure limit: 5001 is outside 0 to 5000"},
        {"high pressure 5000", Init([](auto& s) { s.SetHighPressureLimit(5000); }), ""},
        {"low pressure -1", Init([](auto& s) { s.SetLowPressureLimit(-1); }),
         "initial conditions: low pressure limit: -1 is outside 0 to 5000"},
        {"low pressure 0", Init([](auto& s) { s.SetLowPressureLimit(0); }), ""},
        {"degasser 3", Init([](auto& s) { s.SetDegasserMode(3); }),
         "initial conditions: degasser mode: unknown code 3"},
        {"degasser 2", Init([](auto& s) { s.SetDegasserMode(2); }), ""},
        {"injection volume NaN", Inject([](auto& s) { s.SetInjectionVolume(s_fNaN); }),
         "injection parameters: injection volume: not a number"},
        {"injection mode 2143289344",
         Inject([](auto& s) { s.SetInjectionMode(static_cast<INJECTION_MODE>(2143289344)); }),
         "injection parameters: injection mode: unknown code 2143289344"},
        {"injection mode 4",
         Inject([](auto& s) { s.SetInjectionMode(static_cast<INJECTION_MODE>(4)); }),
         "injection parameters: injection mode: unknown code 4"},
        {"injection mode reserved", Inject([](auto& s) { s.SetInjectionMode(INJECTION_RESERVED); }),
         ""},
        {"fill mode 2", Inject([](auto& s) { s.SetFillMode(2); }),
         "injection parameters: fill mode: unknown code 2"},
        {"vial 0:A,1", Inject([](auto& s) { s.SetVialReference("0:A,1"); }),
         "injection parameters: vial reference: \"0:A,1\" is not a vial"},
        {"vial empty", Inject([](auto& s) { s.SetVialReference(""); }),
         "injection parameters: vial reference: \"\" is not a vial"},
        {"vial 4:p,24", Inject([](auto& s) { s.SetVialReference(" 4 : p , 24 "); }), ""},
        {"gradient flow negative", GradientEntry([](auto& e) { e.SetFlow(-1.0f); }),
         "gradient timetable: entry 2: flow: negative (-1)"},
        {"gradient B NaN", GradientEntry([](auto& e) { e.SetB(s_fNaN); }),
         "gradient timetable: entry 2: B %: not a number"},
        {"gradient curve 0", GradientEntry([](auto& e) { e.SetCurve(0); }),
         "gradient timetable: entry 2: curve: 0 is outside 1 to 11"},
        {"gradient curve 12", GradientEntry([](auto& e) { e.SetCurve(12); }),
         "gradient timetable: entry 2: curve: 12 is outside 1 to 11"},
        {"gradient curve 11", GradientEntry([](auto& e) { e.SetCurve(11); }), ""},
        {"event time negative", OneEvent(-1.0f, EVENT_SWITCH_1, ACTION_ON, 0.0f),
         "event timetable: entry 1: time: negative (-1)"},
        {"event code 9", OneEvent(1.0f, static_cast<EventType>(9), ACTION_ON, 0.0f),
         "event timetable: entry 1: event: unknown code 9"},
        {"event action 5", OneEvent(1.0f, EVENT_SWITCH_1, static_cast<ActionType>(5), 0.0f),
         "event timetable: entry 1: action: unknown code 5"},
        {"event parameter Inf", OneEvent(1.0f, EVENT_SWITCH_1, ACTION_PULSE, s_fInf),
         "event timetable: entry 1: parameter: infinite"},
        {"column position 0", Column([](auto& s) { s.SetPosition(0); }),
         "column set-up: position: unknown code 0"},
        {"column position 8", Column([](auto& s) { s.SetPosition(8); }), ""},
        {"rapid equilibration flow NaN", Equil([](auto& s) { s.SetFlow(s_fNaN); }),
         "rapid equilibration: flow: not a number"},
        {"rapid equilibration path 9", Equil([](auto& s) { s.SetPath(9); }),
         "rapid equilibration: path: unknown code 9"},
        {"switch 3 state 5", Switches([](auto& s) { s.SetSwitch3(5); }),
         "switch initial conditions: switch 3: 5 is outside 0 to 4"},
        {"analog output 8",
         Switches([](auto& s) { s.SetAnalogOutput(static_cast<CHART_OUTPUT_TYPE>(8)); }),
         "switch initial conditions: analog output: unknown code 8"},
        {"analog output 15", Switches([](auto& s) { s.SetAnalogOutput(CHART_CONDUCTIVITY); }), ""},
        {"method type 7", Type([](auto& s) { s.SetType(static_cast<MethodType>(7)); }),
         "method type: type: unknown code 7"},
        {"method type flow negative", Type([](auto& s) { s.SetFlow(-0.5f); }),
         "method type: flow: negative (-0.5)"},
        {"wash sequence 0", Wash([](auto& s) { s.SetWashSequence(0); }),
         "wash parameters: wash sequence: unknown code 0"},
        {"2D flow NaN", SecDimEntry([](auto& e) { e.SetFlow(s_fNaN); }),
         "multi-dimensional method: second-dimension table 2D-1: entry 1: flow: not a number"},
        {"transfer time -Inf",
         [](CLumoraM48Method& m) { m.GetMultiDimMethod()->SetTransferTime(-s_fInf); },
         "multi-dimensional method: transfer time: minus infinite"},
        {"first-dimension flow curve 3",
         [](CLumoraM48Method& m) { m.GetMultiDimMethod()->SetFirstDimFlowCurve(3); },
         "multi-dimensional method: first-dimension flow curve: unknown code 3"},
        {"first-dimension flow curve Linear",
         [](CLumoraM48Method& m) {
             // The counterpart of the refused curve 3: the named constant is a valid code for this
             // field.
             m.GetMultiDimMethod()->SetFirstDimFlowCurve(CLumoraMultDimMethod::s_nFlowCurveLinear);
         },
         ""},
        {"sampling delay NaN",
         [](CLumoraM48Method& m) { m.GetMultiDimMethod()->SetSamplingDelayTime(s_fNaN); },
         "multi-dimensional method: sampling delay time: not a number"},
        {"2D high pressure 5001",
         [](CLumoraM48Method& m) {
             // The second-dimension conditions are edited as a copy and set back as a whole, and
             // their pressure limit has the same range of 0 to 5000 as the main pump's.
             CSecDimPumpInitCons init = m.GetMultiDimMethod()->GetSecDimPumpInitCons();
             init.SetHighPressureLimit(5001);
             m.GetMultiDimMethod()->SetSecDimPumpInitCons(init);
         },
         "multi-dimensional method: second-dimension initial conditions: high pressure limit: "
         "5001 is outside 0 to 5000"},
    };
    for (const Case& c : cases) {
        // A new fixture for each case keeps an earlier edit from causing the error seen in a later
        // one.
        CLumoraM48Method method = MakePopulatedMethod();
        c.edit(method);
        // The edited method cannot go through its own Store here, because that would refuse the
        // bad value and leave nothing to load.
        const std::string error = LoadError(StoredPastChecks(method));
        // The common prefix is added only when an error is expected; an empty expectation has to
        // stay empty to match a successful load. The comparison is for the full text, so a changed
        // wording, entry number or number format also fails.
        const std::string expected =
            *c.error == '\0' ? std::string() : std::string("stored method refused: ") + c.error;
        EXPECT_EQ(error, expected) << c.name;
        // What cannot be read back is not written either.
        CArchiveS ar;
        // Store must return true exactly for the cases that load, which keeps the writing and
        // reading rules in step.
        EXPECT_EQ(method.Store(ar), expected.empty()) << c.name;
    }
}

// Gives the table above its footing: since the unedited fixture passes, a refusal there comes from
// the edit. The default method must pass too, as it is the starting point of new methods and of
// LoadError's target.
TEST(StoredValueCheckTest, PopulatedAndDefaultMethodsPass) {
    std::string error;
    // Calls the check directly, without an archive, so a failure here points at the values and not
    // at the stored format.
    EXPECT_TRUE(CheckStoredValues(MakePopulatedMethod(), error)) << error;
    EXPECT_TRUE(CheckStoredValues(CLumoraM48Method(), error)) << error;
}

} // namespace
