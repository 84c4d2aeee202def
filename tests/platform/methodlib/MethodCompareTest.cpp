/*
 * Checks that comparison, copying and assignment notice a change to any one of the listed fields,
 * first section by section and then for a whole method. Both tests pass a list of named edits and
 * a default-constructed base to one helper, which applies each edit to a fresh copy. The section
 * test covers single fields, and the method test swaps in one section at a time, so together they
 * reach from field to method. A new field needs a new entry here, because nothing reports a
 * missing one.
 */
#include "MethodFixtures.h"

#include "platform/methodlib/CLumoraM48Method.h"

#include "tests/support/GradientEntries.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using testsupport::GradientEntry;

// Each case changes one field through the section's own accessors; the
// section's comparison and the whole method's must both notice.
template <class Section> struct Change {
    const char* name;
    // The exact signature gives the generic lambdas below their type: auto& becomes Section& when
    // a lambda is stored here, so one spelling serves each section type.
    std::function<void(Section&)> edit;
};

// Needs a Section that can be default-constructed, copied, assigned and compared with !=. Each
// edit must set a value that differs from the one in base, or the copy stays equal and the check
// after the edit fails. Expectations are used rather than assertions, so one failing entry does
// not hide those behind it.
template <class Section>
void ExpectEveryChangeNoticed(const Section& base, const std::vector<Change<Section>>& changes) {
    for (const auto& change : changes) {
        // A new copy for each entry keeps the edits apart. If they piled up in one object, the
        // first noticed change would keep it different from base and hide a later one that goes
        // unnoticed.
        Section changed = base;
        // Must hold before the edit, since a copy that already differed from base would pass the
        // check after the edit whatever the edit did.
        EXPECT_FALSE(changed != base) << change.name;
        change.edit(changed);
        EXPECT_TRUE(changed != base) << change.name;
        // Constructed first and assigned on the next line so that the assignment operator runs and
        // not the copy constructor. The callers pass a default base, so an assignment that skipped
        // the edited field would leave its default in place and show up as a difference.
        Section assigned;
        assigned = changed;
        EXPECT_FALSE(assigned != changed) << change.name;
    }
}

TEST(MethodCompareTest, SectionsNoticeEveryField) {
    // The section type is spelled out in these calls because {} offers nothing to deduce it from;
    // the empty braces then build the default section that serves as base.
    ExpectEveryChangeNoticed<CAutosamplerInjectM48>(
        {}, {{"mode", [](auto& s) { s.SetInjectionMode(INJECTION_RESERVED); }},
             {"fill", [](auto& s) { s.SetFillMode(0); }},
             {"overfill", [](auto& s) { s.SetOverfillFactor(4.1f); }},
             {"volume", [](auto& s) { s.SetInjectionVolume(10.01f); }},
             {"pre air", [](auto& s) { s.SetPreSampleAir(3.1f); }},
             {"post air", [](auto& s) { s.SetPostSampleAir(2.9f); }},
             {"loop", [](auto& s) { s.SetLoopOfflineTime(0.01f); }},
             {"vial", [](auto& s) { s.SetVialReference("1:A,2"); }}});
    ExpectEveryChangeNoticed<CAutosamplerParamsM48>(
        {}, {{"set point", [](auto& s) { s.SetSampleTempSetPoint(21); }},
             {"limit", [](auto& s) { s.SetSampleTempLimit(19); }},
             {"depth", [](auto& s) { s.SetDrawDepth(1); }},
             {"speed", [](auto& s) { s.SetDrawSpeed(3); }},
             {"custom", [](auto& s) { s.SetCustomDrawSpeed(1.1f); }},
             {"seek", [](auto& s) { s.SetSeekWellBottom(1); }},
             {"height", [](auto& s) { s.SetCheckPlateHeight(1); }}});
    ExpectEveryChangeNoticed<CAutosamplerWashM48>(
        {}, {{"frequency", [](auto& s) { s.SetWashFrequency(0); }},
             {"exterior", [](auto& s) { s.SetNeedleExteriorWashTime(14); }},
             {"port", [](auto& s) { s.SetInjectPortWashTime(7); }},
             {"cycles", [](auto& s) { s.SetWashCycles(2); }},
             {"purge", [](auto& s) { s.SetPurgeReplacementVolume(601.0f); }},
             {"sequence", [](auto& s) { s.SetWashSequence(2); }}});
    ExpectEveryChangeNoticed<CPumpInitCondsM48>(
        {}, {{"ramp", [](auto& s) { s.SetFlowRamp(2.0f); }},
             {"flow", [](auto& s) { s.SetInitialFlow(0.5f); }},
             {"run time", [](auto& s) { s.SetRunTime(11.0f); }},
             {"D", [](auto& s) { s.SetInitialD(1.0f); }},
             {"C", [](auto& s) { s.SetInitialC(1.0f); }},
             {"B", [](auto& s) { s.SetInitialB(1.0f); }},
             {"A", [](auto& s) { s.SetInitialA(99.0f); }},
             {"high", [](auto& s) { s.SetHighPressureLimit(4999); }},
             {"low", [](auto& s) { s.SetLowPressureLimit(1); }},
             {"name A", [](auto& s) { s.SetSolventNameA("x"); }},
             {"name B", [](auto& s) { s.SetSolventNameB("x"); }},
             {"name C", [](auto& s) { s.SetSolventNameC("x"); }},
             {"name D", [](auto& s) { s.SetSolventNameD("x"); }},
             {"B in use", [](auto& s) { s.SetSolventBInUse(1); }},
             {"C in use", [](auto& s) { s.SetSolventCInUse(1); }},
             {"D in use", [](auto& s) { s.SetSolventDInUse(1); }},
             {"degasser", [](auto& s) { s.SetDegasserMode(1); }},
             {"stroke", [](auto& s) { s.SetStrokeVolume(25.0f); }}});
    ExpectEveryChangeNoticed<CPumpGradient>({},
                                            {{"entry", [](auto& s) {
                                                  CGradientTable t = s.GetGradientTable();
                                                  t.AddTableEntry(GradientEntry(1.0f, 10.0f, 1.0f));
                                                  s.SetGradientTable(t);
                                              }}});
    ExpectEveryChangeNoticed<CPumpEvents>({}, {{"entry", [](auto& s) {
                                                    CEventTable t = s.GetEventTable();
                                                    CExternalEvent e;
                                                    t.AddTableEntry(e);
                                                    s.SetEventTable(t);
                                                }}});
    ExpectEveryChangeNoticed<CPumpColumnSetupM48>(
        {}, {{"position", [](auto& s) { s.SetPosition(2); }},
             {"equilibration", [](auto& s) { s.SetEquilibrationTime(1.0f); }},
             {"set", [](auto& s) { s.SetSetTemperature(21); }},
             {"limit", [](auto& s) { s.SetTemperatureLimit(19); }}});
    ExpectEveryChangeNoticed<CPumpRapidEquilM48>(
        {}, {{"re-equilibration", [](auto& s) { s.SetReequilibrationTime(1.0f); }},
             {"volume", [](auto& s) { s.SetPreColumnVolume(1.0f); }},
             {"flow", [](auto& s) { s.SetFlow(1.0f); }},
             {"time", [](auto& s) { s.SetTime(1.0f); }},
             {"path", [](auto& s) { s.SetPath(-2); }}});
    ExpectEveryChangeNoticed<CPumpSwitchCondsM48>(
        {}, {{"switch 1", [](auto& s) { s.SetSwitch(1, 1); }},
             {"switch 2", [](auto& s) { s.SetSwitch(2, 1); }},
             {"switch 3", [](auto& s) { s.SetSwitch(3, 1); }},
             {"switch 4", [](auto& s) { s.SetSwitch(4, 1); }},
             {"analog", [](auto& s) { s.SetAnalogOutput(CHART_PH); }},
             {"valve 1", [](auto& s) { s.SetAuxValve(1, ACTION_POSITION_1); }},
             {"valve 2", [](auto& s) { s.SetAuxValve(2, ACTION_POSITION_1); }},
             {"valve 3", [](auto& s) { s.SetAuxValve(3, ACTION_POSITION_1); }}});
    ExpectEveryChangeNoticed<CPumpMethodType>(
        {}, {{"type", [](auto& s) { s.SetType(METHOD_EQUILIBRATE); }},
             {"flow", [](auto& s) { s.SetFlow(2.0f); }},
             {"time", [](auto& s) { s.SetTime(2.0f); }},
             {"B", [](auto& s) { s.SetB(1.0f); }},
             {"C", [](auto& s) { s.SetC(1.0f); }},
             {"D", [](auto& s) { s.SetD(1.0f); }},
             {"volume", [](auto& s) { s.SetReplacementVolume(1.0f); }},
             {"count", [](auto& s) { s.SetCount(6); }},
             {"exterior", [](auto& s) { s.SetNeedleExteriorTime(1.0f); }},
             {"preparation", [](auto& s) { s.SetPreparationMode(2); }}});
    // This section is nested: some entries use plain setters, some copy a table or record, change
    // it and set it back, and "info" writes straight through what GetMDInfo returns. Places such
    // as the 7 in "RP identifier" count from 0, while table numbers such as the 1 in "table entry"
    // count from 1.
    ExpectEveryChangeNoticed<CLumoraMultDimMethod>(
        {}, {{"type",
              [](auto& s) { s.SetMDMethodType(LumoraM41MDMethodTypes::MD_COMPREHENSIVE_STEP); }},
             {"steps",
              [](auto& s) {
                  CGradientTable t = s.GetFirstDimGradient();
                  t.AddTableEntry(GradientEntry(1.0f, 0.0f, 1.0f));
                  s.SetFirstDimGradient(t);
              }},
             {"transfer", [](auto& s) { s.SetTransferTime(1.0f); }},
             {"curve", [](auto& s) { s.SetFirstDimFlowCurve(6); }},
             {"add table", [](auto& s) { s.AddSecDimGradient(); }},
             {"table entry",
              [](auto& s) {
                  // An empty table replaces table 1. This is a change only because a default
                  // section already has a table 1 with an entry in it.
                  CGradientTable t;
                  s.SetSecDimGradient(t, 1);
              }},
             {"RP identifier", [](auto& s) { s.SetRPIdentifier(7, 0); }},
             {"salt divert", [](auto& s) { s.SetSaltDivertTime(7, 0.5f); }},
             {"2D init",
              [](auto& s) {
                  CSecDimPumpInitCons c = s.GetSecDimPumpInitCons();
                  c.SetSolventNameF("x");
                  s.SetSecDimPumpInitCons(c);
              }},
             {"info", [](auto& s) { s.GetMDInfo().InsertInfoEntry("x", 3); }},
             {"sampling divert", [](auto& s) { s.SetSamplingSaltDivertTime(1.0f); }},
             {"sampling delay", [](auto& s) { s.SetSamplingDelayTime(1.0f); }},
             {"note", [](auto& s) { s.SetNote("x"); }}});
}

TEST(MethodCompareTest, WholeMethodNoticesEverySection) {
    // Must outlive the list below, whose lambdas capture it by reference and read it only when the
    // helper runs them.
    const CLumoraM48Method populated = MakePopulatedMethod();
    // Each entry puts one section of the populated method into a default one, so a section left
    // out of the method's comparison is reported under its own name. The last entry has no setter
    // and edits the section behind GetMultiDimMethod. If copies of a method shared that section,
    // the edit would change base as well and the two would still compare equal, so the entry also
    // shows that each copy has its own.
    const std::vector<Change<CLumoraM48Method>> changes = {
        {"inject", [&](auto& m) { m.SetAutosamplerInject(populated.GetAutosamplerInject()); }},
        {"params", [&](auto& m) { m.SetAutosamplerParams(populated.GetAutosamplerParams()); }},
        {"wash", [&](auto& m) { m.SetAutosamplerWash(populated.GetAutosamplerWash()); }},
        {"init", [&](auto& m) { m.SetPumpInitConds(populated.GetPumpInitConds()); }},
        {"gradient", [&](auto& m) { m.SetPumpGradient(populated.GetPumpGradient()); }},
        {"events", [&](auto& m) { m.SetPumpEvents(populated.GetPumpEvents()); }},
        {"column", [&](auto& m) { m.SetPumpColumnSetup(populated.GetPumpColumnSetup()); }},
        {"rapid", [&](auto& m) { m.SetPumpRapidEquil(populated.GetPumpRapidEquil()); }},
        {"switches", [&](auto& m) { m.SetPumpSwitchConds(populated.GetPumpSwitchConds()); }},
        {"type", [&](auto& m) { m.SetPumpMethodType(populated.GetPumpMethodType()); }},
        {"multi-dim",
         [&](auto& m) { m.GetMultiDimMethod()->SetNote("changed through the pointer"); }},
    };
    ExpectEveryChangeNoticed<CLumoraM48Method>(CLumoraM48Method(), changes);
}

} // namespace
