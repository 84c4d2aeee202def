// The fields of a method as its text form and its comparison see them: each
// field once, with its JSON key, the page and label that edit it (as the
// page's template shows them, without the mnemonic "&"), and the limit the
// page enforces when a person types it. The JSON form, the import checks
// and the comparison all walk these tables.
//
// A table is a span of CFieldSpec<Section> for one section record (or one
// row record of a timetable). Floats compare with float bounds, as the
// pages' checks do.
#pragma once

#include "platform/methodlib/CAutosamplerInjectM48.h"
#include "platform/methodlib/CAutosamplerParamsM48.h"
#include "platform/methodlib/CAutosamplerWashM48.h"
#include "platform/methodlib/CExternalEvent.h"
#include "platform/methodlib/CGradient.h"
#include "platform/methodlib/CLumoraMultDimMethod.h"
#include "platform/methodlib/CPumpColumnSetupM48.h"
#include "platform/methodlib/CPumpInitCondsM48.h"
#include "platform/methodlib/CPumpMethodType.h"
#include "platform/methodlib/CPumpRapidEquilM48.h"
#include "platform/methodlib/CPumpSwitchCondsM48.h"
#include "platform/methodlib/CSecDimPumpInitCons.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace records {

using FieldValue = std::variant<float, std::int32_t, std::string>;

enum class FieldKind {
    Float,       // m_fMin to m_fMax
    FloatOrZero, // 0, or m_fMin to m_fMax (a flow that may be off)
    Whole,       // m_fMin to m_fMax
    Code,        // a code m_pfnName knows
    Text,        // UTF-8, at most CMethodLimits::s_nMaxTextBytes bytes
};

template <class S> struct CFieldSpec {
    const char* m_szKey;
    // The page and the label a person edits the field with; nullptr when
    // no page shows the field.
    const char* m_szPage;
    const char* m_szLabel;
    FieldKind m_eKind;
    float m_fMin;
    float m_fMax;
    // Code: the name of a code, empty for a code the editors do not know.
    std::string (*m_pfnName)(std::int32_t code);
    FieldValue (*m_pfnGet)(const S& section);
    void (*m_pfnSet)(S& section, const FieldValue& value);
};

namespace field_spec {

template <class F> struct Getter;
template <class R, class C> struct Getter<R (C::*)() const> {
    using Section = C;
    using Value = std::remove_cvref_t<R>;
};
template <class F> struct Setter;
template <class R, class P, class C> struct Setter<R (C::*)(P)> {
    using Value = std::remove_cvref_t<P>;
};

template <auto Get> using SectionOf = typename Getter<decltype(Get)>::Section;

template <auto Get> FieldValue GetValue(const SectionOf<Get>& section) {
    using V = typename Getter<decltype(Get)>::Value;
    if constexpr (std::is_enum_v<V>) {
        return static_cast<std::int32_t>((section.*Get)());
    } else {
        return FieldValue((section.*Get)());
    }
}

template <auto Get, auto Set> void SetValue(SectionOf<Get>& section, const FieldValue& value) {
    using V = typename Setter<decltype(Set)>::Value;
    if constexpr (std::is_enum_v<V>) {
        (section.*Set)(static_cast<V>(std::get<std::int32_t>(value)));
    } else {
        (section.*Set)(std::get<V>(value));
    }
}

template <auto Get, auto Set>
constexpr CFieldSpec<SectionOf<Get>> Make(const char* key, const char* page, const char* label,
                                          FieldKind kind, float min, float max,
                                          std::string (*name)(std::int32_t)) {
    return {key, page, label, kind, min, max, name, &GetValue<Get>, &SetValue<Get, Set>};
}

} // namespace field_spec

// Factories: Get and Set are the section's getter and setter.
template <auto Get, auto Set>
constexpr auto FloatSpec(const char* key, const char* page, const char* label, float min,
                         float max) {
    return field_spec::Make<Get, Set>(key, page, label, FieldKind::Float, min, max, nullptr);
}
template <auto Get, auto Set>
constexpr auto FloatOrZeroSpec(const char* key, const char* page, const char* label, float min,
                               float max) {
    return field_spec::Make<Get, Set>(key, page, label, FieldKind::FloatOrZero, min, max, nullptr);
}
template <auto Get, auto Set>
constexpr auto WholeSpec(const char* key, const char* page, const char* label, int min, int max) {
    return field_spec::Make<Get, Set>(key, page, label, FieldKind::Whole, static_cast<float>(min),
                                      static_cast<float>(max), nullptr);
}
template <auto Get, auto Set>
constexpr auto CodeSpec(const char* key, const char* page, const char* label,
                        std::string (*name)(std::int32_t)) {
    return field_spec::Make<Get, Set>(key, page, label, FieldKind::Code, 0.0f, 0.0f, name);
}
template <auto Get, auto Set>
constexpr auto TextSpec(const char* key, const char* page, const char* label) {
    return field_spec::Make<Get, Set>(key, page, label, FieldKind::Text, 0.0f, 0.0f, nullptr);
}

// The section tables, in stored order.
std::span<const CFieldSpec<CAutosamplerInjectM48>> InjectionFields();
std::span<const CFieldSpec<CAutosamplerParamsM48>> AutosamplerFields();
std::span<const CFieldSpec<CAutosamplerWashM48>> WashFields();
std::span<const CFieldSpec<CPumpInitCondsM48>> InitialConditionsFields();
std::span<const CFieldSpec<CPumpColumnSetupM48>> ColumnSetupFields();
std::span<const CFieldSpec<CPumpRapidEquilM48>> RapidEquilibrationFields();
std::span<const CFieldSpec<CPumpSwitchCondsM48>> SwitchFields();
std::span<const CFieldSpec<CPumpMethodType>> MethodTypeFields();
std::span<const CFieldSpec<CSecDimPumpInitCons>> SecDimInitialConditionsFields();
// The multi-dimensional part's single values (its tables, per-step places
// and note are written by the JSON form itself).
std::span<const CFieldSpec<CLumoraMultDimMethod>> MultiDimFields();

// Rows of the pump's gradient timetable, of the first-dimension step table
// and of a second-dimension table: one record, three pages.
enum class GradientRows { Pump, Steps, SecondDimension };
std::span<const CFieldSpec<CGradient>> GradientRowFields(GradientRows rows);
std::span<const CFieldSpec<CExternalEvent>> EventRowFields();

// Per-step places of a step method (one value for each of the 50 steps):
// the page and label of each.
struct StepPlaceLabels {
    const char* m_szPage;
    const char* m_szRpIdentifier;
    const char* m_szSaltDivertTime;
    const char* m_szInfo;
};
const StepPlaceLabels& StepPlaces();

// Every page and label the tables name, as (page, label): the comparison's
// names, which a test checks against the pages' templates.
struct FieldCaption {
    std::string m_strPage;
    std::string m_strLabel;
};
std::vector<FieldCaption> FieldCaptions();

// What a person calls a field the tables above give no page or no label
// (a value a page derives, such as the initial flow from the gradient's
// first row, or a row field shown under another name), by its JSON path as
// DiffMethods names it: "initialConditions.solventBInUse" is "Gradient" /
// "Solvent B in Use"; in a row's path the row numbers do not matter
// ("eventTimetable[3].action" is "Action", its page the row's). Null for
// any other path.
struct UnlabelledField {
    const char* m_szPath; // with "[]" for each row number
    const char* m_szPage; // nullptr for a row field: its page is the row's
    const char* m_szLabel;
};
const UnlabelledField* FindUnlabelledField(std::string_view path);

// Limits a page checks between fields or against the row's kind: the sum
// of B, C and D of a composition is at most this.
inline constexpr float s_fMaxCompositionSum = 100.0f;
// The injection volume's lower bound; its upper bound is the loop size.
inline constexpr float s_fMinInjectionVolume = 0.1f;
// An event's parameter by its action: a pulse width, a temperature.
inline constexpr float s_fMinPulseWidth = 0.01f;
inline constexpr float s_fMaxPulseWidth = 10.0f;
inline constexpr int s_nMinColumnTemperature = 4;
inline constexpr int s_nMaxColumnTemperature = 65;
inline constexpr int s_nMinSampleTemperature = 4;
inline constexpr int s_nMaxSampleTemperature = 40;
// The longest information line of a step, in characters.
inline constexpr int s_nMaxInfoChars = 256;
// The longest salt-divert time before a step, in minutes.
inline constexpr float s_fMaxSaltDivertTime = 99.99f;
// Entries of a second-dimension table, and of one of a comprehensive
// method.
inline constexpr int s_nMaxSecDimEntries = CMethodLimits::s_nMaxSecDimEntries;
inline constexpr int s_nMaxComprehensiveSecDimEntries = 10;
// The run type's time (minutes) of Equilibrate and Condition Column, and of
// Wet Prime.
inline constexpr float s_fMaxEquilibrateTime = 90.0f;
inline constexpr float s_fMaxWetPrimeTime = 999.99f;
// The note's page and the pump gradient's, the sampling gradient's and a
// second-dimension table's page ("2D-" and its number).
inline constexpr const char* s_szNotePage = "Note";
inline constexpr const char* s_szGradientPage = "Gradient";
inline constexpr const char* s_szSamplingGradientPage = "1D Sampling Gradient";
inline constexpr const char* s_szSecDimPagePrefix = "2D-";
inline constexpr const char* s_szEventsPage = "Events";

} // namespace records
