// The sizes a method may reach: the editors' limits, which the method records
// also enforce when they are changed and when they are read from an archive.
#pragma once

#include <cstddef>

struct CMethodLimits {
    // Entries of the pump gradient timetable.
    static constexpr int s_nMaxGradientEntries = 50;
    // Entries of the pump external-event timetable.
    static constexpr int s_nMaxEventEntries = 16;
    // Steps of the first-dimension step table, and the per-step places of
    // salt-divert times, RP identifiers and information lines.
    static constexpr int s_nMaxSteps = 50;
    // Second-dimension gradient tables of a method, numbered 1 to the count.
    static constexpr int s_nMinSecDimTables = 1;
    static constexpr int s_nMaxSecDimTables = 20;
    // Entries of one second-dimension gradient table.
    static constexpr int s_nMaxSecDimEntries = 15;
    // Characters of the note, not counting its soft line breaks (CR CR LF).
    static constexpr int s_nMaxNoteLength = 1024;
    // Bytes of the stored note: every character up to four UTF-8 bytes and at
    // most one soft break (three bytes) per character.
    static constexpr std::size_t s_nMaxNoteBytes = std::size_t{s_nMaxNoteLength} * 7;
    // Bytes of any other text of a method (solvent names, vial reference,
    // information lines).
    static constexpr std::size_t s_nMaxTextBytes = 1024;
    // Entries of any table built in memory (expanded timetables included); a
    // table refuses to grow beyond this.
    static constexpr int s_nMaxTableEntries = 10000;
    // High and low pressure limits (psi) of either pump.
    static constexpr int s_nMinPressureLimit = 0;
    static constexpr int s_nMaxPressureLimit = 5000;
    // A solvent percentage.
    static constexpr float s_fMaxPercent = 100.0f;
    // The curve of a timetable entry.
    static constexpr int s_nMinCurve = 1;
    static constexpr int s_nMaxCurve = 11;
};
