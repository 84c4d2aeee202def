// The gradient profile of a timetable: what the pumps deliver against time,
// as polylines in method units (minutes, percent, mL/min), ready to draw.
//
// A timetable entry is reached from the entry before along its curve: curve
// 1 is a step, the new values taking over at the entry's time; every other
// curve is drawn as a straight line from the entry before (the same reading
// as the instrument stand-in's simulated run). After its last entry a table
// holds its values up to the end of the profile.
//
// A pane shows each percentage channel that is not 0 % throughout (the
// first one when all are) and then the flow.
//
// Profiles are made from the tables a person edits (the gradient timetable,
// the first-dimension step table, each second-dimension table) and from the
// expanded run of a comprehensive method: both pumps and the valve switches.
#pragma once

#include "platform/methodlib/CEventTable.h"
#include "platform/methodlib/CGradientTable.h"

#include <cstdint>
#include <string>
#include <vector>

class CLumoraM48Method;

namespace plot {

// What a series shows: a solvent line's share in percent, or a flow.
enum class Channel { A, B, C, D, E, F, Flow };

struct Point {
    double time = 0.0;
    double value = 0.0;
    bool operator==(const Point&) const = default;
};

struct Series {
    Channel channel = Channel::A;
    // The legend's text: "%A", "%A Water" with the solvent's name, or
    // "Flow (mL/min)".
    std::string label;
    std::vector<Point> points;
};

// One pump's part of a profile: its percentages and its flow over the one
// time axis of the profile.
struct Pane {
    std::string title;
    std::vector<Series> series;
};

// A valve switch of the expanded run: valve 1 is the column-switching valve
// ("Aux Valve 1"), valve 2 the salt-divert valve ("Aux Valve 2"). Time -1.0
// is the position at the start of the run (the initial conditions).
struct ValveMark {
    double time = 0.0;
    int valve = 1;
    int position = 1;
    bool operator==(const ValveMark&) const = default;
};

struct Profile {
    std::string title;
    // The time axis: "Time (min)", or "Step" for the step table, whose
    // step k lies from k to k + 1.
    std::string timeLabel;
    double start = 0.0;
    double end = 0.0;
    std::vector<Pane> panes;
    std::vector<ValveMark> marks;
};

// The names shown with the solvent lines, in channel order; empty names
// show the line's letter only.
struct SolventNames {
    std::string first;
    std::string second;
    std::string third;
    std::string fourth;
};

// A profile shorter than this (a table of one entry at 0.0) is drawn over
// this many units, so that it still shows its values.
inline constexpr double kMinimumSpan = 1.0;
// A table's profile goes on past its last entry by this share of its
// length, holding the values the table ends with.
inline constexpr double kTailShare = 0.05;

// The polyline of one value of a table's entries (time, value, curve), held
// from the last entry to end. Consecutive equal points are made one.
struct TracePoint {
    double time = 0.0;
    double value = 0.0;
    std::int32_t curve = 1;
};
std::vector<Point> Trace(const std::vector<TracePoint>& entries, double end);

// The gradient timetable (%A to %D and flow) over 0 to runTime, or a tail
// past its last entry when that is later.
Profile GradientTableProfile(const CGradientTable& table, const SolventNames& names,
                             const std::string& title, float runTime = 0.0f);
// The first-dimension step table: step k (entry k - 1) from k to k + 1,
// moving to the next step's values along the flow curve (1 "Step", 6
// "Linear"); the last step holds.
Profile StepTableProfile(const CGradientTable& steps, std::int32_t flowCurve,
                         const SolventNames& names, const std::string& title);
// A second-dimension table (%E in the A field, %F in the B field, flow) over
// 0 to a tail past its last entry.
Profile SecDimTableProfile(const CGradientTable& table, const std::string& nameE,
                           const std::string& nameF, const std::string& title);

// The flat timetables a comprehensive method expands into.
struct ExpandedRun {
    CGradientTable firstDim;
    CGradientTable secondDim;
    CEventTable events;
    float runTime = 0.0f;
};
// Both pumps over 0 to the run time, and a mark for every valve event of
// the column-switching and salt-divert valves.
Profile ExpandedRunProfile(const ExpandedRun& run, const CLumoraM48Method& method);

// The tables a person edits in the method, in the order of their pages: a
// comprehensive step method its step table and each 2D table ("1D Gradient",
// "2D-1", ...), a sampling method its gradient ("1D Sampling Gradient") and
// each 2D table, any other method its gradient timetable ("Gradient").
std::vector<Profile> MethodTableProfiles(const CLumoraM48Method& method);

// True for the method types whose run is an expansion (comprehensive step
// and sampling).
bool IsComprehensive(const CLumoraM48Method& method);

} // namespace plot
