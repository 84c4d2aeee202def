/*
 * Builds the populated method that the tests in this folder share. Each section is filled as a
 * local object and then set on the method, except the multi-dimensional one, which is edited in
 * place through a reference. Each call returns an independent method, so a test can build it twice
 * and compare. MethodFormatTest pins its stored bytes and printed text, so a new value here needs
 * new pins there, checksum included.
 */
#include "MethodFixtures.h"

#include "tests/support/EventEntries.h"
#include "tests/support/GradientEntries.h"

using testsupport::EventEntry;
using testsupport::GradientEntry;

CLumoraM48Method MakePopulatedMethod() {
    CLumoraM48Method method;

    CAutosamplerInjectM48 inject;
    inject.SetInjectionMode(INJECTION_MANUAL);
    inject.SetFillMode(0);
    inject.SetOverfillFactor(2.7f);
    inject.SetInjectionVolume(12.34f);
    inject.SetPreSampleAir(0.1f);
    inject.SetPostSampleAir(9.9f);
    inject.SetLoopOfflineTime(0.3f);
    inject.SetVialReference("2:B,7");
    method.SetAutosamplerInject(inject);

    CAutosamplerParamsM48 params;
    params.SetSampleTempSetPoint(8);
    params.SetSampleTempLimit(3);
    params.SetDrawDepth(5);
    params.SetDrawSpeed(3);
    params.SetCustomDrawSpeed(0.4f);
    params.SetSeekWellBottom(1);
    params.SetCheckPlateHeight(1);
    method.SetAutosamplerParams(params);

    CAutosamplerWashM48 wash;
    wash.SetWashFrequency(2);
    wash.SetNeedleExteriorWashTime(99);
    wash.SetInjectPortWashTime(0);
    wash.SetWashCycles(10);
    wash.SetPurgeReplacementVolume(9999.0f);
    wash.SetWashSequence(2);
    method.SetAutosamplerWash(wash);

    CPumpInitCondsM48 init;
    init.SetFlowRamp(0.01f);
    init.SetInitialFlow(0.7f);
    init.SetRunTime(45.5f);
    init.SetInitialD(1.1f);
    init.SetInitialC(2.2f);
    init.SetInitialB(3.3f);
    init.SetInitialA(93.4f);
    init.SetHighPressureLimit(4000);
    init.SetLowPressureLimit(50);
    init.SetSolventNameA("Water");
    init.SetSolventNameB("Acetonitrile");
    // The µ takes two bytes in UTF-8, so this name has 10 characters but 11 bytes; the stored
    // length counts bytes.
    init.SetSolventNameC("Methanol µ");
    init.SetSolventNameD("Buffer 4 °C");
    init.SetSolventBInUse(1);
    init.SetSolventCInUse(1);
    init.SetSolventDInUse(1);
    init.SetDegasserMode(2);
    init.SetStrokeVolume(130.0f);
    method.SetPumpInitConds(init);

    CGradientTable gradient;
    // The arguments are time, percentage of B, flow and an optional curve. A is not given: the
    // printed table shows it as the rest, 100 - 3.3 = 96.7. Times have to ascend from entry to
    // entry, or the stored method is refused on load.
    gradient.AddTableEntry(GradientEntry(0.0f, 3.3f, 0.7f));
    gradient.AddTableEntry(GradientEntry(5.1f, 40.0f, 1.0f, 6));
    gradient.AddTableEntry(GradientEntry(12.37f, 95.5f, 1.25f, 6));
    CPumpGradient pumpGradient;
    pumpGradient.SetGradientTable(gradient);
    method.SetPumpGradient(pumpGradient);

    CEventTable events;
    events.AddTableEntry(EventEntry(1.5f, EVENT_SWITCH_2, ACTION_PULSE, 0.5f));
    // This event and the next share the time 3.0, so the pinned bytes and text also hold the order
    // of entries with equal times.
    events.AddTableEntry(EventEntry(3.0f, EVENT_SET_TEMPERATURE, ACTION_COLUMN_TEMPERATURE, 40.0f));
    events.AddTableEntry(EventEntry(3.0f, EVENT_SET_TEMPERATURE, ACTION_SAMPLE_TEMPERATURE, 8.0f));
    events.AddTableEntry(EventEntry(4.25f, EVENT_AUX_VALVE_3, ACTION_POSITION_2));
    CPumpEvents pumpEvents;
    pumpEvents.SetEventTable(events);
    method.SetPumpEvents(pumpEvents);

    CPumpColumnSetupM48 column;
    column.SetPosition(5);
    column.SetEquilibrationTime(2.5f);
    column.SetSetTemperature(45);
    column.SetTemperatureLimit(2);
    method.SetPumpColumnSetup(column);

    CPumpRapidEquilM48 rapid;
    rapid.SetReequilibrationTime(3.3f);
    rapid.SetPreColumnVolume(123.456f);
    rapid.SetFlow(0.01f);
    rapid.SetTime(1.75f);
    rapid.SetPath(-2);
    method.SetPumpRapidEquil(rapid);

    CPumpSwitchCondsM48 switches;
    switches.SetSwitch(1, 1);
    switches.SetSwitch(2, 2);
    switches.SetSwitch(3, 3);
    switches.SetSwitch(4, 4);
    switches.SetAnalogOutput(CHART_CONDUCTIVITY);
    switches.SetAuxValve(1, ACTION_POSITION_1);
    switches.SetAuxValve(2, ACTION_POSITION_2);
    switches.SetAuxValve(3, ACTION_POSITION_10);
    method.SetPumpSwitchConds(switches);

    CPumpMethodType type;
    type.SetType(METHOD_WASH_NEEDLE);
    type.SetFlow(2.5f);
    type.SetTime(6.0f);
    type.SetB(10.1f);
    type.SetC(20.2f);
    type.SetD(30.3f);
    type.SetReplacementVolume(450.0f);
    type.SetCount(3);
    type.SetNeedleExteriorTime(20.0f);
    type.SetPreparationMode(2);
    method.SetPumpMethodType(type);

    CLumoraMultDimMethod& md = *method.GetMultiDimMethod();
    md.SetMDMethodType(LumoraM41MDMethodTypes::MD_COMPREHENSIVE_STEP);
    CGradientTable steps;
    for (int i = 0; i < 3; ++i) {
        // For i = 0, 1, 2 this gives 10, 20 and 30 % of B at flows of about 0.1, 0.2 and 0.3, with
        // curve 1 for the first step and curve 6 for the others.
        steps.AddTableEntry(GradientEntry(static_cast<float>(i), 10.0f * static_cast<float>(i + 1),
                                          0.1f * static_cast<float>(i + 1), i == 0 ? 1 : 6));
    }
    md.SetFirstDimGradient(steps);
    md.SetTransferTime(5.05f);
    md.SetFirstDimFlowCurve(CLumoraMultDimMethod::s_nFlowCurveLinear);
    CGradientTable second;
    second.AddTableEntry(GradientEntry(0.0f, 5.0f, 3.0f));
    second.AddTableEntry(GradientEntry(2.9f, 95.0f, 3.0f, 6));
    // The section starts with one table. This call appends table 2, the next replaces table 1, and
    // the call without an argument appends table 3 with default contents.
    md.AddSecDimGradient(second);
    md.SetSecDimGradient(second, 1);
    md.AddSecDimGradient();
    md.SetRPIdentifier(0, 2);
    md.SetRPIdentifier(1, 3);
    // Place 49 is the last of 50. With only three steps the printed table stops at place 2, so a
    // value put here shows in the stored bytes alone.
    md.SetRPIdentifier(49, 0);
    md.SetSaltDivertTime(0, 1.0f);
    md.SetSaltDivertTime(2, 0.15f);
    md.SetSaltDivertTime(49, 99.99f);
    CSecDimPumpInitCons secInit;
    secInit.SetHighPressureLimit(3500);
    secInit.SetLowPressureLimit(10);
    secInit.SetSolventNameE("Water E");
    secInit.SetSolventNameF("ACN F");
    md.SetSecDimPumpInitCons(secInit);
    md.GetMDInfo().InsertInfoEntry("fraction 1", 0);
    md.GetMDInfo().InsertInfoEntry("last place", 49);
    md.SetSamplingSaltDivertTime(0.5f);
    md.SetSamplingDelayTime(1.25f);
    // The \r\n is a hard break and the \r\r\n a soft one: the printed note starts a new line at
    // the first and runs on through the second, while the stored note keeps both.
    md.SetNote("First line\r\nwrapped \r\r\nsecond µ");
    return method;
}
