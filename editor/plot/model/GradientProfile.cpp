/*
 * Turns gradient tables into panes of polylines. Each profile builder sets the time axis and its
 * end first, then hands MakePane the entries, a list of channels and two functions that give an
 * entry's time and curve. MakePane picks the series to show and has Trace make the points of each
 * one up to that end. ExpandedRunProfile adds the valve marks, and MethodTableProfiles chooses the
 * builders by the method's type.
 */
#include "editor/plot/model/GradientProfile.h"

#include "platform/methodlib/CLumoraM48Method.h"
#include "platform/methodlib/CLumoraMultDimMethod.h"
#include "platform/methodlib/MDMethodTypes.h"

#include <algorithm>
#include <array>
#include <functional>

namespace plot {
namespace {

using Field = std::function<float(const CGradient&)>;

// What MakePane needs to draw one percentage channel. The name is a pointer to a string the caller
// keeps, so the strings must live until MakePane has returned.
struct ChannelSpec {
    Channel channel;
    const char* letter;
    Field field;
    const std::string* name;
};

// Letter "A" with the name "Water" gives "%A (Water)", with an empty name just "%A".
std::string PercentLabel(const char* letter, const std::string& name) {
    std::string label = std::string("%") + letter;
    if (!name.empty()) {
        label += " (" + name + ")";
    }
    return label;
}

// The traced entries of one field; curve gives each entry's curve.
std::vector<TracePoint> EntriesOf(const std::vector<CGradient>& entries, const Field& field,
                                  const std::function<double(const CGradient&)>& time,
                                  const std::function<std::int32_t(const CGradient&)>& curve) {
    std::vector<TracePoint> traced;
    traced.reserve(entries.size());
    for (const CGradient& entry : entries) {
        // Time and curve come through functions because the step table shifts its times and uses
        // one curve for all its entries.
        traced.push_back({time(entry), field(entry), curve(entry)});
    }
    return traced;
}

double TimeOf(const CGradient& entry) {
    return entry.GetTime();
}

std::int32_t CurveOf(const CGradient& entry) {
    return entry.GetCurve();
}

// The series of a pane: each percentage channel that is not 0 throughout
// (the first one when all are), then the flow.
Pane MakePane(const std::string& title, const std::vector<CGradient>& entries,
              const std::vector<ChannelSpec>& channels,
              const std::function<double(const CGradient&)>& time,
              const std::function<std::int32_t(const CGradient&)>& curve, double end) {
    Pane pane;
    pane.title = title;
    for (const ChannelSpec& spec : channels) {
        // One entry that differs from exactly 0 is enough to show the channel over the whole
        // profile.
        const bool used = std::any_of(entries.begin(), entries.end(),
                                      [&](const CGradient& e) { return spec.field(e) != 0.0f; });
        if (used) {
            pane.series.push_back({spec.channel, PercentLabel(spec.letter, *spec.name),
                                   Trace(EntriesOf(entries, spec.field, time, curve), end)});
        }
    }
    // With every channel at 0 throughout, the first one is drawn as a flat line at 0. A table with
    // no entries gets no series at all, and its pane keeps only the title.
    if (pane.series.empty() && !channels.empty() && !entries.empty()) {
        const ChannelSpec& first = channels.front();
        pane.series.push_back({first.channel, PercentLabel(first.letter, *first.name),
                               Trace(EntriesOf(entries, first.field, time, curve), end)});
    }
    // Unlike the percentages, the flow is shown even when it is 0 throughout.
    if (!entries.empty()) {
        pane.series.push_back({Channel::Flow, "Flow (mL/min)",
                               Trace(EntriesOf(entries, &CGradient::GetFlow, time, curve), end)});
    }
    return pane;
}

// The order here is the order of the series in the pane, and the first element is the one MakePane
// falls back on.
std::vector<ChannelSpec> FirstDimChannels(const SolventNames& names) {
    return {{Channel::A, "A", &CGradient::GetA, &names.first},
            {Channel::B, "B", &CGradient::GetB, &names.second},
            {Channel::C, "C", &CGradient::GetC, &names.third},
            {Channel::D, "D", &CGradient::GetD, &names.fourth}};
}

// E% is kept in the A field, F% in the B field.
std::vector<ChannelSpec> SecondDimChannels(const std::string& nameE, const std::string& nameF) {
    return {{Channel::E, "E", &CGradient::GetA, &nameE},
            {Channel::F, "F", &CGradient::GetB, &nameF}};
}

double LastTime(const CGradientTable& table) {
    // Takes the last entry, not the greatest time, so it counts on the entries being in time
    // order.
    return table.IsEmpty() ? 0.0 : static_cast<double>(table.GetEntries().back().GetTime());
}

double EndAfter(double start, double end) {
    // Keeps the axis from having no length: start 0 and end 0 give an end of 1.
    return std::max(end, start + kMinimumSpan);
}

// The end of a table's profile: a little after its last entry, so that
// the values it ends with show, unless the run goes on longer.
double TableEnd(const CGradientTable& table, double runTime) {
    const double last = LastTime(table);
    // With the last entry at 20, a run time of 30 ends the profile at 30, while a run time of 0 or
    // 20 ends it at 21. A single entry at 0 has no tail, and EndAfter makes the end 1.
    return EndAfter(0.0, runTime > last ? runTime : last * (1.0 + kTailShare));
}

SolventNames FirstDimNames(const CLumoraM48Method& method) {
    const CPumpInitCondsM48& initial = method.GetPumpInitConds();
    return {initial.GetSolventNameA(), initial.GetSolventNameB(), initial.GetSolventNameC(),
            initial.GetSolventNameD()};
}

} // namespace

// Walks the entries once, adding a corner before each step. Entries (0, 5), (10, 50) on curve 6
// and (12, 80) on curve 1 with end 15 give (0, 5), (10, 50), (12, 50), (12, 80), (15, 80). No
// entries give no points.
std::vector<Point> Trace(const std::vector<TracePoint>& entries, double end) {
    std::vector<Point> points;
    auto add = [&points](double time, double value) {
        const Point point{time, value};
        // A step to an unchanged value would otherwise put its corner and its own point on the
        // same spot.
        if (points.empty() || points.back() != point) {
            points.push_back(point);
        }
    };
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const TracePoint& entry = entries[i];
        // The corner holds the old value up to the entry's time, which makes the jump vertical.
        // Two entries at the same time jump as well, whatever the curve. The first entry has none
        // before it, so its curve has no effect.
        if (i > 0 && (entry.curve == 1 || entry.time <= entries[i - 1].time)) {
            add(entry.time, entries[i - 1].value);
        }
        add(entry.time, entry.value);
    }
    // Entries later than the end are kept as they are; only the holding point is left out.
    if (!entries.empty() && end > entries.back().time) {
        add(end, entries.back().value);
    }
    return points;
}

Profile GradientTableProfile(const CGradientTable& table, const SolventNames& names,
                             const std::string& title, float runTime) {
    Profile profile;
    profile.title = title;
    profile.timeLabel = "Time (min)";
    profile.start = 0.0;
    profile.end = TableEnd(table, runTime);
    profile.panes.push_back(
        MakePane({}, table.GetEntries(), FirstDimChannels(names), TimeOf, CurveOf, profile.end));
    return profile;
}

Profile StepTableProfile(const CGradientTable& steps, std::int32_t flowCurve,
                         const SolventNames& names, const std::string& title) {
    Profile profile;
    profile.title = title;
    profile.timeLabel = "Step";
    profile.start = 1.0;
    // Three steps span 1 to 4, the last one having its full length; an empty table spans 1 to 2.
    profile.end = EndAfter(1.0, 1.0 + steps.GetCount());
    // Entry i (time i) is step i + 1, which starts at i + 1.
    auto stepStart = [](const CGradient& entry) { return entry.GetTime() + 1.0; };
    // The entries' own curves are ignored in favour of the method's flow curve. Steps of 10, 20
    // and 40 % on curve 6 give (1, 10), (2, 20), (3, 40), (4, 40); on curve 1 each value instead
    // holds until the next step starts.
    auto curve = [flowCurve](const CGradient&) { return flowCurve; };
    // Along the linear flow curve a step moves to the next step's values
    // over its own length, so step k's values stand where step k starts.
    profile.panes.push_back(
        MakePane({}, steps.GetEntries(), FirstDimChannels(names), stepStart, curve, profile.end));
    return profile;
}

Profile SecDimTableProfile(const CGradientTable& table, const std::string& nameE,
                           const std::string& nameF, const std::string& title) {
    Profile profile;
    profile.title = title;
    profile.timeLabel = "Time (min)";
    profile.start = 0.0;
    // With a run time of 0 the end follows from the last entry alone.
    profile.end = TableEnd(table, 0.0);
    profile.panes.push_back(MakePane({}, table.GetEntries(), SecondDimChannels(nameE, nameF),
                                     TimeOf, CurveOf, profile.end));
    return profile;
}

Profile ExpandedRunProfile(const ExpandedRun& run, const CLumoraM48Method& method) {
    Profile profile;
    profile.title = "Expanded run";
    profile.timeLabel = "Time (min)";
    profile.start = 0.0;
    // Both panes share one end, the latest of the run time and the two tables' last entries, so
    // neither pump is cut short. No tail is added here.
    profile.end = EndAfter(0.0, std::max({static_cast<double>(run.runTime), LastTime(run.firstDim),
                                          LastTime(run.secondDim)}));
    const SolventNames names = FirstDimNames(method);
    const CSecDimPumpInitCons& second = method.GetMultiDimMethod()->GetSecDimPumpInitCons();
    profile.panes.push_back(MakePane("First dimension (Lumora M48)", run.firstDim.GetEntries(),
                                     FirstDimChannels(names), TimeOf, CurveOf, profile.end));
    profile.panes.push_back(
        MakePane("Second dimension (Lumora P84)", run.secondDim.GetEntries(),
                 SecondDimChannels(second.GetSolventNameE(), second.GetSolventNameF()), TimeOf,
                 CurveOf, profile.end));
    for (const CExternalEvent& event : run.events.GetEntries()) {
        // 0 stands for an event on anything but the two valves, which makes no mark.
        const int valve = event.Event() == EVENT_AUX_VALVE_1   ? 1
                          : event.Event() == EVENT_AUX_VALVE_2 ? 2
                                                               : 0;
        if (valve == 0 || event.Action() < ACTION_POSITION_1 ||
            event.Action() > ACTION_POSITION_10) {
            continue;
        }
        // The position is counted from ACTION_POSITION_1, which gives 1, and the action three
        // values above it gives 4. This needs the position actions to have consecutive values in
        // order.
        profile.marks.push_back(
            {event.Time(), valve, static_cast<int>(event.Action() - ACTION_POSITION_1) + 1});
    }
    return profile;
}

// The report uses this too when it chooses its pages, so a new type whose run is an expansion has
// to be added here as well as in the switch of MethodTableProfiles.
bool IsComprehensive(const CLumoraM48Method& method) {
    const auto type = method.GetMultiDimMethod()->GetMDMethodType();
    return type == LumoraM41MDMethodTypes::MD_COMPREHENSIVE_STEP ||
           type == LumoraM41MDMethodTypes::MD_COMPREHENSIVE_SAMPLING;
}

std::vector<Profile> MethodTableProfiles(const CLumoraM48Method& method) {
    const CLumoraMultDimMethod& multiDim = *method.GetMultiDimMethod();
    const SolventNames names = FirstDimNames(method);
    const CGradientTable& gradient = method.GetPumpGradient().GetGradientTable();
    std::vector<Profile> profiles;
    switch (multiDim.GetMDMethodType()) {
    case LumoraM41MDMethodTypes::MD_COMPREHENSIVE_STEP:
        profiles.push_back(StepTableProfile(multiDim.GetFirstDimGradient(),
                                            multiDim.GetFirstDimFlowCurve(), names, "1D Gradient"));
        break;
    case LumoraM41MDMethodTypes::MD_COMPREHENSIVE_SAMPLING:
        profiles.push_back(GradientTableProfile(gradient, names, "1D Sampling Gradient"));
        break;
    default:
        // Only this case passes on the run time; the sampling gradient ends at its tail.
        profiles.push_back(GradientTableProfile(gradient, names, "Gradient",
                                                method.GetPumpInitConds().GetRunTime()));
        // Leaves before the loop below, so such a method shows no second-dimension table even if
        // it holds some.
        return profiles;
    }
    const CSecDimPumpInitCons& second = multiDim.GetSecDimPumpInitCons();
    // Tables are numbered from 1. One that cannot be fetched is skipped without renumbering the
    // rest: if table 2 fails, "2D-1" is followed by "2D-3".
    for (int number = 1; number <= multiDim.GetNumSecDimGradients(); ++number) {
        CGradientTable table;
        if (multiDim.GetSecDimGradient(number, table)) {
            profiles.push_back(SecDimTableProfile(table, second.GetSolventNameE(),
                                                  second.GetSolventNameF(),
                                                  "2D-" + std::to_string(number)));
        }
    }
    return profiles;
}

} // namespace plot
