/*
 * Describes the fields of a method as constant tables, one for each section or kind of row, so
 * that code handling fields can loop over them. An entry joins a key, the page and label that edit
 * the field, its kind and bounds, a name function for codes, and the functions that get and set
 * it. The public functions hand the tables out as spans, and FieldCaptions gathers the page and
 * label pairs from them. Fields without a label of their own can be looked up by JSON path through
 * FindUnlabelledField. A name function that does not know a code answers an empty text.
 */
#include "host/records/MethodFields.h"

#include "platform/methodlib/ChartOutputType.h"
#include "platform/methodlib/CodeNames.h"
#include "platform/methodlib/EventTypes.h"
#include "platform/methodlib/InjectionMode.h"
#include "platform/methodlib/MDMethodTypes.h"
#include "platform/methodlib/MethodLimits.h"
#include "platform/methodlib/MethodType.h"

#include <array>
#include <string_view>

namespace records {
namespace {

// The longest time a timetable or time field takes, in minutes.
constexpr float kMaxTime = 999.99f;
// The highest flow in the first pump's tables, in mL/min; the rows of the second pump carry a
// lower bound of their own, 5.0.
constexpr float kMaxFlow = 10.0f;
// The percent and pressure bounds are taken from CMethodLimits, so a limit changed there reaches
// the tables here without a second edit.
constexpr float kMaxPercent = CMethodLimits::s_fMaxPercent;
constexpr int kMaxPressure = CMethodLimits::s_nMaxPressureLimit;
constexpr int kMinPressure = CMethodLimits::s_nMinPressureLimit;

// A name of CodeNames.h, or empty for a code it has no name for.
std::string Known(std::string name, std::int32_t code) {
    // The functions of CodeNames.h are expected to answer an unknown code with CodeText(code).
    // That answer is turned into an empty text here, so that a bare number is not mistaken for a
    // name.
    return name == CodeText(code) ? std::string() : name;
}

// The mode's text is passed on as it comes, without the Known check that the fill mode and the
// wash codes go through. The same holds for the action, event and method type names below.
std::string InjectionModeName(std::int32_t code) {
    return InjectionModeToString(static_cast<INJECTION_MODE>(code));
}
std::string FillModeName(std::int32_t code) {
    return Known(FillModeToString(code), code);
}
std::string DrawSpeedName(std::int32_t code) {
    return Known(DrawSpeedToString(code), code);
}
std::string WashFrequencyName(std::int32_t code) {
    return Known(WashFrequencyToString(code), code);
}
std::string WashSequenceName(std::int32_t code) {
    return Known(WashSequenceToString(code), code);
}
std::string DegasserModeName(std::int32_t code) {
    return Known(DegasserModeToString(code), code);
}
std::string ColumnPositionName(std::int32_t code) {
    return Known(ColumnPositionToString(code), code);
}
// Flags are stored as whole numbers, and only 0 and 1 have a name; a 2 gives an empty text rather
// than counting as "Yes".
std::string FlagName(std::int32_t code) {
    return code == 0 ? "No" : code == 1 ? "Yes" : std::string();
}
std::string ChartOutputName(std::int32_t code) {
    return Known(ChartOutputToString(static_cast<CHART_OUTPUT_TYPE>(code)), code);
}
std::string ActionName(std::int32_t code) {
    return ActionToString(static_cast<ActionType>(code));
}
// An auxiliary valve starts at a position or stays as it is.
std::string ValvePositionName(std::int32_t code) {
    // Narrower than ActionName on purpose of the field: an action outside these codes may have a
    // name for the event timetable, yet gets an empty text as a valve's starting position. The
    // range test needs the ten position codes to be consecutive numbers.
    return code == ACTION_NO_CHANGE || (code >= ACTION_POSITION_1 && code <= ACTION_POSITION_10)
               ? ActionName(code)
               : std::string();
}
std::string EventName(std::int32_t code) {
    return EventTypeToString(static_cast<EventType>(code));
}
std::string MethodTypeName(std::int32_t code) {
    return MethodTypeToString(static_cast<MethodType>(code));
}
std::string SwitchStateName(std::int32_t code) {
    // The place in the array is the code: 0 is "No Change" and 4 is "Toggle". A name inserted in
    // the middle would therefore give the codes after it a different meaning, so new names belong
    // at the end.
    constexpr std::array<std::string_view, 5> s_Names = {"No Change", "On", "Off", "Pulse",
                                                         "Toggle"};
    // The test for a negative code has to come before the cast, because -1 as a std::size_t would
    // be a huge index. Both -1 and 5 end in the empty text.
    return code >= 0 && code < static_cast<std::int32_t>(s_Names.size())
               ? std::string(s_Names[static_cast<std::size_t>(code)])
               : std::string();
}
std::string PreparationModeName(std::int32_t code) {
    // The codes start at 1 here, unlike the switch states, so a 0 has no name.
    return code == 1 ? "Standard" : code == 2 ? "Solvent Change" : std::string();
}

using Inject = CAutosamplerInjectM48;
using Params = CAutosamplerParamsM48;
using Wash = CAutosamplerWashM48;
using Init = CPumpInitCondsM48;
using Column = CPumpColumnSetupM48;
using Rapid = CPumpRapidEquilM48;
using Switches = CPumpSwitchCondsM48;
using Type = CPumpMethodType;
using SecInit = CSecDimPumpInitCons;

// These texts are the page half of a caption, as in "Mobile Phase / High Limit (psi)". Changing
// one changes the wording of every difference reported for that page, not just a heading.
constexpr const char* kInjectPage = "Injection Parameters";
// The injection volume and the vial reference are edited in this dialog, so they carry its name
// although they share a section with the fields of the injection page.
constexpr const char* kInjectDialog = "Inject";
constexpr const char* kParamsPage = "Autosampler Parameters";
constexpr const char* kWashPage = "Wash Parameters";
constexpr const char* kMobilePage = "Mobile Phase";
constexpr const char* kColumnPage = "Column";
constexpr const char* kRapidPage = "Rapid Equil";
constexpr const char* kIoPage = "I/O";
constexpr const char* kTypePage = "Method Type";
constexpr const char* kSecInitPage = "Initial Conditions";

constexpr CFieldSpec<Inject> s_InjectionFields[] = {
    CodeSpec<&Inject::GetInjectionMode, &Inject::SetInjectionMode>(
        "injectionMode", kInjectPage, "Inject Type", &InjectionModeName),
    CodeSpec<&Inject::GetFillMode, &Inject::SetFillMode>("fillMode", kInjectPage, "Fill Mode",
                                                         &FillModeName),
    FloatSpec<&Inject::GetOverfillFactor, &Inject::SetOverfillFactor>(
        "overfillFactor", kInjectPage, "Overfill Factor", 1.0f, 99.9f),
    // The upper bound is the configured loop size (ImportOptions).
    FloatSpec<&Inject::GetInjectionVolume, &Inject::SetInjectionVolume>(
        "injectionVolume", kInjectDialog, "Injection Volume (µL)", s_fMinInjectionVolume,
        100000.0f),
    FloatSpec<&Inject::GetPreSampleAir, &Inject::SetPreSampleAir>("preSampleAir", kInjectPage,
                                                                  "Pre-sample (µL)", 0.0f, 10.0f),
    FloatSpec<&Inject::GetPostSampleAir, &Inject::SetPostSampleAir>(
        "postSampleAir", kInjectPage, "Post-sample (µL)", 0.0f, 10.0f),
    // The upper bound is the run time (checked with the whole method).
    FloatSpec<&Inject::GetLoopOfflineTime, &Inject::SetLoopOfflineTime>(
        "loopOfflineTime", kInjectPage, "Loop Off-line Time (mins)", 0.0f, kMaxTime),
    TextSpec<&Inject::GetVialReference, &Inject::SetVialReference>("vialReference", kInjectDialog,
                                                                   "Vial Reference"),
};

// Each entry stands for itself and cannot express a rule between two fields: customDrawSpeed has
// the bounds 0.4 to 50 whatever drawSpeed holds. The set point and its limit are separate whole
// numbers too, the limit being a band around the set point, with 1 as the narrowest.
constexpr CFieldSpec<Params> s_AutosamplerFields[] = {
    WholeSpec<&Params::GetSampleTempSetPoint, &Params::SetSampleTempSetPoint>(
        "sampleTempSetPoint", kParamsPage, "Set (°C)", 4, 40),
    WholeSpec<&Params::GetSampleTempLimit, &Params::SetSampleTempLimit>(
        "sampleTempLimit", kParamsPage, "Limit (+/- °C)", 1, 20),
    WholeSpec<&Params::GetDrawDepth, &Params::SetDrawDepth>("drawDepth", kParamsPage,
                                                            "Draw Depth (mm)", 0, 20),
    CodeSpec<&Params::GetDrawSpeed, &Params::SetDrawSpeed>("drawSpeed", kParamsPage, "Draw Speed",
                                                           &DrawSpeedName),
    FloatSpec<&Params::GetCustomDrawSpeed, &Params::SetCustomDrawSpeed>(
        "customDrawSpeed", kParamsPage, "Custom Speed (uL/sec)", 0.4f, 50.0f),
    CodeSpec<&Params::GetSeekWellBottom, &Params::SetSeekWellBottom>("seekWellBottom", kParamsPage,
                                                                     "Seek Well Bottom", &FlagName),
    CodeSpec<&Params::GetCheckPlateHeight, &Params::SetCheckPlateHeight>(
        "checkPlateHeight", kParamsPage, "Check Plate Height", &FlagName),
};

// The two wash times are whole seconds from 0 to 99. The method type table has a needle exterior
// time as well, but that is another field of another class, a float with bounds up to 9999, so a
// change to one does not carry over to the other.
constexpr CFieldSpec<Wash> s_WashFields[] = {
    CodeSpec<&Wash::GetWashFrequency, &Wash::SetWashFrequency>(
        "washFrequency", kWashPage, "Wash Frequency", &WashFrequencyName),
    WholeSpec<&Wash::GetNeedleExteriorWashTime, &Wash::SetNeedleExteriorWashTime>(
        "needleExteriorWashTime", kWashPage, "Needle Exterior (s)", 0, 99),
    WholeSpec<&Wash::GetInjectPortWashTime, &Wash::SetInjectPortWashTime>(
        "injectPortWashTime", kWashPage, "Inject Port (s)", 0, 99),
    WholeSpec<&Wash::GetWashCycles, &Wash::SetWashCycles>("washCycles", kWashPage, "Wash Cycles", 0,
                                                          10),
    FloatSpec<&Wash::GetPurgeReplacementVolume, &Wash::SetPurgeReplacementVolume>(
        "purgeReplacementVolume", kWashPage, "Replacement Volume (µL)", 0.0f, 9999.0f),
    CodeSpec<&Wash::GetWashSequence, &Wash::SetWashSequence>("washSequence", kWashPage,
                                                             "Wash Sequence", &WashSequenceName),
};

// The initial flow and composition are the gradient's first row: no page
// of their own.
constexpr CFieldSpec<Init> s_InitialConditionsFields[] = {
    FloatSpec<&Init::GetFlowRamp, &Init::SetFlowRamp>("flowRamp", kMobilePage,
                                                      "Time to reach 10mL/min (min)", 0.01f, 30.0f),
    FloatSpec<&Init::GetInitialFlow, &Init::SetInitialFlow>("initialFlow", nullptr, nullptr, 0.0f,
                                                            kMaxFlow),
    FloatSpec<&Init::GetRunTime, &Init::SetRunTime>("runTime", kMobilePage, "Run Time (min)", 0.0f,
                                                    kMaxTime),
    FloatSpec<&Init::GetInitialD, &Init::SetInitialD>("initialD", nullptr, nullptr, 0.0f,
                                                      kMaxPercent),
    FloatSpec<&Init::GetInitialC, &Init::SetInitialC>("initialC", nullptr, nullptr, 0.0f,
                                                      kMaxPercent),
    FloatSpec<&Init::GetInitialB, &Init::SetInitialB>("initialB", nullptr, nullptr, 0.0f,
                                                      kMaxPercent),
    FloatSpec<&Init::GetInitialA, &Init::SetInitialA>("initialA", nullptr, nullptr, 0.0f,
                                                      kMaxPercent),
    WholeSpec<&Init::GetHighPressureLimit, &Init::SetHighPressureLimit>(
        "highPressureLimit", kMobilePage, "High Limit (psi)", kMinPressure, kMaxPressure),
    WholeSpec<&Init::GetLowPressureLimit, &Init::SetLowPressureLimit>(
        "lowPressureLimit", kMobilePage, "Low Limit (psi)", kMinPressure, kMaxPressure),
    TextSpec<&Init::GetSolventNameA, &Init::SetSolventNameA>("solventNameA", kMobilePage, "A"),
    TextSpec<&Init::GetSolventNameB, &Init::SetSolventNameB>("solventNameB", kMobilePage, "B"),
    TextSpec<&Init::GetSolventNameC, &Init::SetSolventNameC>("solventNameC", kMobilePage, "C"),
    TextSpec<&Init::GetSolventNameD, &Init::SetSolventNameD>("solventNameD", kMobilePage, "D"),
    CodeSpec<&Init::GetSolventBInUse, &Init::SetSolventBInUse>("solventBInUse", nullptr, nullptr,
                                                               &FlagName),
    CodeSpec<&Init::GetSolventCInUse, &Init::SetSolventCInUse>("solventCInUse", nullptr, nullptr,
                                                               &FlagName),
    CodeSpec<&Init::GetSolventDInUse, &Init::SetSolventDInUse>("solventDInUse", nullptr, nullptr,
                                                               &FlagName),
    CodeSpec<&Init::GetDegasserMode, &Init::SetDegasserMode>("degasserMode", kMobilePage,
                                                             "Degasser", &DegasserModeName),
    // One of the stroke lengths the list offers (checked by the import).
    FloatSpec<&Init::GetStrokeVolume, &Init::SetStrokeVolume>("strokeVolume", kMobilePage,
                                                              "Stroke Length", 25.0f, 130.0f),
};

// The set temperature takes its bounds from shared constants, while the limit is a band of 1 to 20
// degrees to either side. A set temperature of 40 with a limit of 5 thus means 35 to 45. The
// position uses the same names as the rapid equilibration path.
constexpr CFieldSpec<Column> s_ColumnSetupFields[] = {
    CodeSpec<&Column::GetPosition, &Column::SetPosition>("position", kColumnPage, "Position",
                                                         &ColumnPositionName),
    FloatSpec<&Column::GetEquilibrationTime, &Column::SetEquilibrationTime>(
        "equilibrationTime", kColumnPage, "Equilibration Time (mins)", 0.0f, kMaxTime),
    WholeSpec<&Column::GetSetTemperature, &Column::SetSetTemperature>(
        "setTemperature", kColumnPage, "Set (°C)", s_nMinColumnTemperature,
        s_nMaxColumnTemperature),
    WholeSpec<&Column::GetTemperatureLimit, &Column::SetTemperatureLimit>(
        "temperatureLimit", kColumnPage, "Limit (+/- °C)", 1, 20),
};

// The flow is the one entry here that may also be zero: apart from 0 it runs from 0.01 to
// kMaxFlow, so 0.005 fits neither case. The two spaces in the first label are part of its text and
// appear in the caption too.
constexpr CFieldSpec<Rapid> s_RapidEquilibrationFields[] = {
    FloatSpec<&Rapid::GetReequilibrationTime, &Rapid::SetReequilibrationTime>(
        "reequilibrationTime", kRapidPage, "Re-equilibration  Time (mins)", 0.0f, kMaxTime),
    FloatSpec<&Rapid::GetPreColumnVolume, &Rapid::SetPreColumnVolume>(
        "preColumnVolume", kRapidPage, "Pre-column Volume (µL)", 0.0f, 10000.0f),
    FloatOrZeroSpec<&Rapid::GetFlow, &Rapid::SetFlow>("flow", kRapidPage, "Flow (mL/min)", 0.01f,
                                                      kMaxFlow),
    FloatSpec<&Rapid::GetTime, &Rapid::SetTime>("time", kRapidPage, "Time (mins)", 0.0f, kMaxTime),
    CodeSpec<&Rapid::GetPath, &Rapid::SetPath>("path", kRapidPage, "Path", &ColumnPositionName),
};

// The analog output's label is only "Setting", so it takes the page in front, "I/O / Setting", to
// tell what it belongs to. The switches and the valves use different name functions: a 1 is "On"
// for a switch, but for a valve it is read as an action code.
constexpr CFieldSpec<Switches> s_SwitchFields[] = {
    CodeSpec<&Switches::GetSwitch1, &Switches::SetSwitch1>("switch1", kIoPage, "Switch 1",
                                                           &SwitchStateName),
    CodeSpec<&Switches::GetSwitch2, &Switches::SetSwitch2>("switch2", kIoPage, "Switch 2",
                                                           &SwitchStateName),
    CodeSpec<&Switches::GetSwitch3, &Switches::SetSwitch3>("switch3", kIoPage, "Switch 3",
                                                           &SwitchStateName),
    CodeSpec<&Switches::GetSwitch4, &Switches::SetSwitch4>("switch4", kIoPage, "Switch 4",
                                                           &SwitchStateName),
    CodeSpec<&Switches::GetAnalogOutput, &Switches::SetAnalogOutput>("analogOutput", kIoPage,
                                                                     "Setting", &ChartOutputName),
    CodeSpec<&Switches::GetAuxValve1, &Switches::SetAuxValve1>("auxValve1", kIoPage, "Valve 1",
                                                               &ValvePositionName),
    CodeSpec<&Switches::GetAuxValve2, &Switches::SetAuxValve2>("auxValve2", kIoPage, "Valve 2",
                                                               &ValvePositionName),
    CodeSpec<&Switches::GetAuxValve3, &Switches::SetAuxValve3>("auxValve3", kIoPage, "Valve 3",
                                                               &ValvePositionName),
};

// The run type's parameters belong to the panel of the chosen type; each
// bound is the widest any panel allows.
constexpr CFieldSpec<Type> s_MethodTypeFields[] = {
    CodeSpec<&Type::GetType, &Type::SetType>("type", kTypePage, nullptr, &MethodTypeName),
    FloatOrZeroSpec<&Type::GetFlow, &Type::SetFlow>("flow", kTypePage, "Flow (mL/min)", 0.01f,
                                                    kMaxFlow),
    FloatSpec<&Type::GetTime, &Type::SetTime>("time", kTypePage, "Time (mins)", 0.0f, 9999.0f),
    FloatSpec<&Type::GetB, &Type::SetB>("percentB", kTypePage, "Solvent B %", 0.0f, kMaxPercent),
    FloatSpec<&Type::GetC, &Type::SetC>("percentC", kTypePage, "Solvent C %", 0.0f, kMaxPercent),
    FloatSpec<&Type::GetD, &Type::SetD>("percentD", kTypePage, "Solvent D %", 0.0f, kMaxPercent),
    FloatSpec<&Type::GetReplacementVolume, &Type::SetReplacementVolume>(
        "replacementVolume", kTypePage, "Replacement volume of degassed solvent (µL)", 0.0f,
        9999.0f),
    WholeSpec<&Type::GetCount, &Type::SetCount>("count", kTypePage, "Strokes", 1, 99),
    FloatSpec<&Type::GetNeedleExteriorTime, &Type::SetNeedleExteriorTime>(
        "needleExteriorTime", kTypePage, "Needle Exterior (sec)", 0.0f, 9999.0f),
    CodeSpec<&Type::GetPreparationMode, &Type::SetPreparationMode>("preparationMode", kTypePage,
                                                                   nullptr, &PreparationModeName),
};

// The keys and labels of the pressure limits are the same as in the first pump's initial
// conditions. What tells them apart is the section in the path and the page in the caption,
// "Initial Conditions" here against "Mobile Phase" there, so these fields need a page of their
// own.
constexpr CFieldSpec<SecInit> s_SecDimInitialConditionsFields[] = {
    WholeSpec<&SecInit::GetHighPressureLimit, &SecInit::SetHighPressureLimit>(
        "highPressureLimit", kSecInitPage, "High Limit (psi)", kMinPressure, kMaxPressure),
    WholeSpec<&SecInit::GetLowPressureLimit, &SecInit::SetLowPressureLimit>(
        "lowPressureLimit", kSecInitPage, "Low Limit (psi)", kMinPressure, kMaxPressure),
    TextSpec<&SecInit::GetSolventNameE, &SecInit::SetSolventNameE>("solventNameE", kSecInitPage,
                                                                   "E"),
    TextSpec<&SecInit::GetSolventNameF, &SecInit::SetSolventNameF>("solventNameF", kSecInitPage,
                                                                   "F"),
};

// Rows: the page of a row is named by its table (Gradient, 1D Gradient,
// 2D-n), so the row tables carry only the labels.
constexpr CFieldSpec<CGradient> s_PumpGradientRowFields[] = {
    FloatSpec<&CGradient::GetTime, &CGradient::SetTime>("time", "", "Time (mins)", 0.0f, kMaxTime),
    WholeSpec<&CGradient::GetCurve, &CGradient::SetCurve>("curve", "", "Curve", 1, 11),
    FloatSpec<&CGradient::GetFlow, &CGradient::SetFlow>("flow", "", "Flow (mL/min)", 0.0f,
                                                        kMaxFlow),
    FloatSpec<&CGradient::GetD, &CGradient::SetD>("percentD", "", "D%", 0.0f, kMaxPercent),
    FloatSpec<&CGradient::GetC, &CGradient::SetC>("percentC", "", "C%", 0.0f, kMaxPercent),
    FloatSpec<&CGradient::GetB, &CGradient::SetB>("percentB", "", "B%", 0.0f, kMaxPercent),
    FloatSpec<&CGradient::GetA, &CGradient::SetA>("percentA", "", "A%", 0.0f, kMaxPercent),
};

// A step's time is its number; the curve follows the flow curve.
constexpr CFieldSpec<CGradient> s_StepRowFields[] = {
    FloatSpec<&CGradient::GetTime, &CGradient::SetTime>(
        "time", "", "Step", 0.0f, static_cast<float>(CMethodLimits::s_nMaxSteps)),
    WholeSpec<&CGradient::GetCurve, &CGradient::SetCurve>("curve", "", nullptr, 1, 11),
    FloatSpec<&CGradient::GetFlow, &CGradient::SetFlow>("flow", "", "Flow (mL/min)", 0.0f,
                                                        kMaxFlow),
    FloatSpec<&CGradient::GetD, &CGradient::SetD>("percentD", "", "D%", 0.0f, kMaxPercent),
    FloatSpec<&CGradient::GetC, &CGradient::SetC>("percentC", "", "C%", 0.0f, kMaxPercent),
    FloatSpec<&CGradient::GetB, &CGradient::SetB>("percentB", "", "B%", 0.0f, kMaxPercent),
    FloatSpec<&CGradient::GetA, &CGradient::SetA>("percentA", "", "A%", 0.0f, kMaxPercent),
};

// The second pump mixes E (held as A) and F (held as B).
constexpr CFieldSpec<CGradient> s_SecDimRowFields[] = {
    FloatSpec<&CGradient::GetTime, &CGradient::SetTime>("time", "", "Time( mins )", 0.0f, kMaxTime),
    WholeSpec<&CGradient::GetCurve, &CGradient::SetCurve>("curve", "", "Curve", 1, 11),
    FloatSpec<&CGradient::GetFlow, &CGradient::SetFlow>("flow", "", "Flow (ml/min)", 0.0f, 5.0f),
    FloatSpec<&CGradient::GetD, &CGradient::SetD>("percentD", "", nullptr, 0.0f, kMaxPercent),
    FloatSpec<&CGradient::GetC, &CGradient::SetC>("percentC", "", nullptr, 0.0f, kMaxPercent),
    FloatSpec<&CGradient::GetB, &CGradient::SetB>("percentB", "", "%F", 0.0f, kMaxPercent),
    FloatSpec<&CGradient::GetA, &CGradient::SetA>("percentA", "", "%E", 0.0f, kMaxPercent),
};

// Only the two constants of CLumoraMultDimMethod have a name; for another code the text is empty.
// This is the flow curve of the whole first dimension, not the curve number from 1 to 11 that each
// gradient row holds.
std::string FlowCurveName(std::int32_t code) {
    return code == CLumoraMultDimMethod::s_nFlowCurveStep     ? "Step"
           : code == CLumoraMultDimMethod::s_nFlowCurveLinear ? "Linear"
                                                              : std::string();
}
std::string MDTypeName(std::int32_t code) {
    return LumoraM41MDMethodTypes::MDMethodTypeToString(
        static_cast<LumoraM41MDMethodTypes::MD_METHOD_TYPE>(code));
}

using MultiDim = CLumoraMultDimMethod;
// The same text is the page in StepPlaces, which names the page of the step rows. The two have to
// stay alike, or the fields of one page would be reported under two names.
constexpr const char* kStepPage = "1D Gradient";
constexpr const char* kSamplingPage = "1D Sampling Gradient";

// Holds just the single values of the two-dimensional section; its step and second-dimension rows
// are described by the row tables above. The type has neither page nor label, so FieldCaptions
// passes over it, and its wording comes from s_UnlabelledFields instead: "Method" and
// "Two-Dimensional Type".
constexpr CFieldSpec<MultiDim> s_MultiDimFields[] = {
    CodeSpec<&MultiDim::GetMDMethodType, &MultiDim::SetMDMethodType>("type", nullptr, nullptr,
                                                                     &MDTypeName),
    FloatSpec<&MultiDim::GetTransferTime, &MultiDim::SetTransferTime>(
        "transferTime", kStepPage, "Transfer Time (min)", 0.0f, 99.99f),
    CodeSpec<&MultiDim::GetFirstDimFlowCurve, &MultiDim::SetFirstDimFlowCurve>(
        "firstDimFlowCurve", kStepPage, "Flow Curve", &FlowCurveName),
    FloatSpec<&MultiDim::GetSamplingSaltDivertTime, &MultiDim::SetSamplingSaltDivertTime>(
        "samplingSaltDivertTime", kSamplingPage, "Salt Divert Time (min)", 0.0f, 99.0f),
    FloatSpec<&MultiDim::GetSamplingDelayTime, &MultiDim::SetSamplingDelayTime>(
        "samplingDelayTime", kSamplingPage, "Sampling Delay Time (min)", 0.0f, 99.0f),
};

// An event gives access to its members through functions such as Time(), which serve for reading
// and assigning alike, instead of separate getters and setters. This function and the seven after
// it supply the pairs the event table needs, which is why that table is written out member by
// member rather than with the Spec helpers.
FieldValue EventTime(const CExternalEvent& e) {
    return e.Time();
}
void SetEventTime(CExternalEvent& e, const FieldValue& v) {
    // The value has to hold a float, matching the Float kind of the entry; std::get throws when it
    // holds another type.
    e.Time() = std::get<float>(v);
}
FieldValue EventKind(const CExternalEvent& e) {
    // Enumerations travel as std::int32_t, the type the name functions take, so a code can go
    // straight from here to EventName.
    return static_cast<std::int32_t>(e.Event());
}
void SetEventKind(CExternalEvent& e, const FieldValue& v) {
    // The number is stored as given. Whether it names an event has to be settled by the caller
    // beforehand, for instance by looking for an empty text from EventName.
    e.Event() = static_cast<EventType>(std::get<std::int32_t>(v));
}
FieldValue EventAction(const CExternalEvent& e) {
    return static_cast<std::int32_t>(e.Action());
}
void SetEventAction(CExternalEvent& e, const FieldValue& v) {
    // Sets the action alone and leaves the parameter as it was, although the parameter's bounds
    // depend on the action. Code that changes an action has to consider both.
    e.Action() = static_cast<ActionType>(std::get<std::int32_t>(v));
}
FieldValue EventParameter(const CExternalEvent& e) {
    // The parameter is a float whatever the action, so one entry with very wide bounds covers
    // every kind of event.
    return e.Parameter();
}
void SetEventParameter(CExternalEvent& e, const FieldValue& v) {
    e.Parameter() = std::get<float>(v);
}

// The parameter's bounds depend on the action (checked by the import).
constexpr CFieldSpec<CExternalEvent> s_EventRowFields[] = {
    {"time", "", "Time", FieldKind::Float, 0.0f, kMaxTime, nullptr, &EventTime, &SetEventTime},
    {"event", "", "Event", FieldKind::Code, 0.0f, 0.0f, &EventName, &EventKind, &SetEventKind},
    {"action", "", nullptr, FieldKind::Code, 0.0f, 0.0f, &ActionName, &EventAction,
     &SetEventAction},
    {"parameter", "", nullptr, FieldKind::Float, -1.0e9f, 1.0e9f, nullptr, &EventParameter,
     &SetEventParameter},
};

} // namespace

// The span is a view of a constant array that lives as long as the program, so it may be kept and
// copied freely. Its order is the order of the table, which makes moving an entry a visible change
// for whoever walks the span. The same is true of the functions that follow.
std::span<const CFieldSpec<CAutosamplerInjectM48>> InjectionFields() {
    return s_InjectionFields;
}
std::span<const CFieldSpec<CAutosamplerParamsM48>> AutosamplerFields() {
    return s_AutosamplerFields;
}
std::span<const CFieldSpec<CAutosamplerWashM48>> WashFields() {
    return s_WashFields;
}
std::span<const CFieldSpec<CPumpInitCondsM48>> InitialConditionsFields() {
    return s_InitialConditionsFields;
}
std::span<const CFieldSpec<CPumpColumnSetupM48>> ColumnSetupFields() {
    return s_ColumnSetupFields;
}
std::span<const CFieldSpec<CPumpRapidEquilM48>> RapidEquilibrationFields() {
    return s_RapidEquilibrationFields;
}
std::span<const CFieldSpec<CPumpSwitchCondsM48>> SwitchFields() {
    return s_SwitchFields;
}
std::span<const CFieldSpec<CPumpMethodType>> MethodTypeFields() {
    return s_MethodTypeFields;
}
std::span<const CFieldSpec<CSecDimPumpInitCons>> SecDimInitialConditionsFields() {
    return s_SecDimInitialConditionsFields;
}

std::span<const CFieldSpec<CLumoraMultDimMethod>> MultiDimFields() {
    return s_MultiDimFields;
}

// The three kinds of row share the class CGradient and differ only in labels and bounds, so the
// caller has to say which table a row comes from. A flow of 6.0 is within the pump's bound of 10
// but above the 5.0 of the second dimension, and "time" is a step number in the step table.
std::span<const CFieldSpec<CGradient>> GradientRowFields(GradientRows rows) {
    switch (rows) {
    case GradientRows::Steps:
        return s_StepRowFields;
    case GradientRows::SecondDimension:
        return s_SecDimRowFields;
    // Leaves the switch for the return at the end, which also serves a value outside the
    // enumeration, so the function has a table to answer on every path.
    case GradientRows::Pump:
        break;
    }
    return s_PumpGradientRowFields;
}

std::span<const CFieldSpec<CExternalEvent>> EventRowFields() {
    return s_EventRowFields;
}

namespace {

// Appends the page and label of each entry that has both; an entry lacking either is left out. The
// row tables have an empty page, which is not null and would pass the test, so their callers must
// give rowPage, and it then replaces the page of every entry.
template <class S>
void AddCaptions(std::vector<FieldCaption>& captions, std::span<const CFieldSpec<S>> fields,
                 const char* rowPage = nullptr) {
    for (const CFieldSpec<S>& field : fields) {
        const char* page = rowPage != nullptr ? rowPage : field.m_szPage;
        if (page != nullptr && field.m_szLabel != nullptr) {
            captions.push_back({page, field.m_szLabel});
        }
    }
}

} // namespace

// Lists the captions in the order of the sections, then those of the rows, then the step places
// that no field table describes. Fields without a label are missing here, so this is not a list of
// all fields.
std::vector<FieldCaption> FieldCaptions() {
    std::vector<FieldCaption> captions;
    AddCaptions(captions, InjectionFields());
    AddCaptions(captions, AutosamplerFields());
    AddCaptions(captions, WashFields());
    AddCaptions(captions, InitialConditionsFields());
    AddCaptions(captions, ColumnSetupFields());
    AddCaptions(captions, RapidEquilibrationFields());
    AddCaptions(captions, SwitchFields());
    AddCaptions(captions, MethodTypeFields());
    AddCaptions(captions, SecDimInitialConditionsFields());
    AddCaptions(captions, MultiDimFields());
    AddCaptions(captions, GradientRowFields(GradientRows::Pump), s_szGradientPage);
    // The pump's row table goes in a second time because the sampling gradient shows the same
    // columns on a page of its own.
    AddCaptions(captions, GradientRowFields(GradientRows::Pump), s_szSamplingGradientPage);
    AddCaptions(captions, GradientRowFields(GradientRows::Steps), StepPlaces().m_szPage);
    // The second-dimension pages are named 2D-n and share one row table, so the first page stands
    // for them all.
    AddCaptions(captions, GradientRowFields(GradientRows::SecondDimension), "2D-1");
    AddCaptions(captions, EventRowFields(), s_szEventsPage);
    const StepPlaceLabels& places = StepPlaces();
    // These labels are in no CFieldSpec table, so they are added by hand; a label added to
    // StepPlaceLabels has to be added to this list as well.
    for (const char* label :
         {places.m_szRpIdentifier, places.m_szSaltDivertTime, places.m_szInfo}) {
        captions.push_back({places.m_szPage, label});
    }
    return captions;
}

namespace {

// Wording for fields whose table entry has no label, found by path. The paths carry empty brackets
// in place of row numbers, two pairs where a table is picked before the row. A null page marks the
// fields of rows, whose page depends on the table the row is in. A key renamed in a field table
// must be renamed here too, or its wording is no longer found.
constexpr UnlabelledField s_UnlabelledFields[] = {
    {"initialConditions.initialFlow", "Gradient", "Initial Flow (mL/min)"},
    {"initialConditions.initialA", "Gradient", "Initial A%"},
    {"initialConditions.initialB", "Gradient", "Initial B%"},
    {"initialConditions.initialC", "Gradient", "Initial C%"},
    {"initialConditions.initialD", "Gradient", "Initial D%"},
    {"initialConditions.solventBInUse", "Gradient", "Solvent B in Use"},
    {"initialConditions.solventCInUse", "Gradient", "Solvent C in Use"},
    {"initialConditions.solventDInUse", "Gradient", "Solvent D in Use"},
    {"multiDimensional.type", "Method", "Two-Dimensional Type"},
    {"multiDimensional.stepTable[].curve", nullptr, "Flow Curve"},
    {"multiDimensional.secondDimensionTables[][].percentD", nullptr, "D%"},
    {"multiDimensional.secondDimensionTables[][].percentC", nullptr, "C%"},
    {"eventTimetable[].action", nullptr, "Action"},
    {"eventTimetable[].parameter", nullptr, "Value"},
};

} // namespace

// Strips the row numbers from the path and looks for the result in the table. For example,
// "multiDimensional.secondDimensionTables[2][13].percentD" becomes
// "multiDimensional.secondDimensionTables[][].percentD" and finds "D%". The whole path has to
// match, and null means the field has no wording here. The pointer refers to a constant table, so
// it stays valid.
const UnlabelledField* FindUnlabelledField(std::string_view path) {
    std::string general;
    for (std::size_t i = 0; i < path.size(); ++i) {
        general += path[i];
        if (path[i] == '[') {
            // Skips only digits right after an opening bracket, and the next turn of the outer
            // loop copies the closing one. Digits within a key, like the 1 of "switch1", are
            // therefore kept.
            while (i + 1 < path.size() && path[i + 1] >= '0' && path[i + 1] <= '9') {
                ++i;
            }
        }
    }
    for (const UnlabelledField& field : s_UnlabelledFields) {
        if (general == field.m_szPath) {
            return &field;
        }
    }
    return nullptr;
}

const StepPlaceLabels& StepPlaces() {
    // Static, because a reference to it is returned. Two of the labels end with a colon, which
    // belongs to the label's text; ShownLabel is there to leave it out for display.
    static constexpr StepPlaceLabels s_Labels{"1D Gradient", "2D Table:", "Salt Divert (min)",
                                              "Info:"};
    return s_Labels;
}

} // namespace records
