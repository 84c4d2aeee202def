// CMDMethodExpander: turns a comprehensive two-dimensional method, edited in
// its compact form (a first-dimension step table, or a first-dimension
// gradient with sampling parameters, plus second-dimension tables), into the
// flat timetables the instrument runs: the first-dimension gradient, the
// second-dimension gradient and the valve events that switch the
// column-switching valve ("Aux Valve 1") and the salt-divert valve ("Aux
// Valve 2") at every transfer. It also works out the method's run time, its
// solvent delay and, for a sampling method, the number of sampling cycles.
//
// A user builds a fresh expander, expands a method, reads the results and
// discards the expander. The method is only read, never changed; the
// expansion is a function of the method and of whether the salt-divert valve
// is installed, which the caller says (without it no salt-divert event is
// generated at all). Pages and the data object make it by class name and
// read it through CMethodExpansion (plugin/core).
//
// A method the expansion cannot be made from (an empty step table or pump
// gradient, a step naming a second-dimension table that does not exist, an
// empty second-dimension table, a transfer or sampling time that is not a
// finite number) gives no result: the expander stays empty and not valid.
#pragma once

#include "plugin/core/CMethodExpansion.h"

#include "platform/afx/RuntimeClass.h"
#include "platform/methodlib/CEventTable.h"
#include "platform/methodlib/CGradientTable.h"

class CLumoraM48Method;
class CLumoraMultDimMethod;

class CMDMethodExpander : public afx::CObject, public CMethodExpansion {
    LUMORA_DECLARE_DYNCREATE(CMDMethodExpander)
public:
    // Cycles of a sampling method are limited to this many.
    static constexpr int s_nMaxSamplingSteps = CMethodExpansion::s_nMaxSamplingSteps;
    // Entries or events of one kind that would coincide are moved apart by
    // this many minutes.
    static constexpr float s_fEntrySeparation = 0.01f;
    // Time of an event of the initial conditions (shown as "Initial").
    static constexpr float s_fInitialTime = -1.0f;

    // Empty timetables, not valid.
    CMDMethodExpander();
    ~CMDMethodExpander() override = default;

    // Empties the three timetables, sets run time, solvent delay and the
    // number of sampling steps to 0 and clears the valid flag.
    void Reset();

    // Starts from Reset; a method of type "Comprehensive Two Dimension Step"
    // is expanded from its step table, any other from its pump gradient as a
    // sampling method. True (and valid) when the expansion was made; false
    // leaves the expander as Reset leaves it.
    bool Expand(const CLumoraM48Method& method, bool saltDivertValvePresent) override;

    bool IsValid() const { return m_bValid; }

    // When valid, copies the three timetables into the caller's tables and
    // answers true; otherwise answers false and leaves them alone.
    bool GetTables(CGradientTable& firstDim, CGradientTable& secondDim, CEventTable& events) const;

    // Minutes; -1.0 when not valid.
    float GetRunTime() const override;
    float GetSolventDelay() const override;
    // Cycles of the last sampling expansion (0 after a step expansion); -1
    // when not valid.
    int GetSamplingSteps() const override;
    static int GetMaxSamplingSteps() { return s_nMaxSamplingSteps; }

protected:
    // Each answers false, changing nothing it keeps, when the method does not
    // hold what the expansion needs.
    virtual bool ExpandStepMethod(const CLumoraMultDimMethod& multiDim);
    virtual bool ExpandSamplingMethod(const CLumoraM48Method& method);

    // A column-switching valve event: Position 1 for position 1, Position 2
    // for any other; moved on by the separation while the valve already has
    // an event at that time.
    static void AddColumnSwitchEvent(float time, int position, CEventTable& events);
    // Salt-divert valve events, only when that valve is present: for a
    // negative start the initial Position 1; otherwise, for a positive
    // duration, Position 2 at start and back to Position 1 at start +
    // duration, each moved on by the separation while the valve already has
    // an event at that time.
    void AddSaltDivertEvents(float start, float duration, CEventTable& events) const;
    // Appends a second-dimension table run at start after a salt-divert time
    // divert: every entry is shifted by start, plus divert when that is
    // positive, and keeps its curve, except the first, which takes curve 1
    // and, with no divert and a time of 0 or less, goes in one separation
    // later so that it does not meet the entry that ended the gradient
    // before.
    static void AppendSecondDimGradient(float start, float divert, const CGradientTable& gradient,
                                        CGradientTable& output);

private:
    float m_fRunTime = 0.0f;
    float m_fSolventDelay = 0.0f;
    int m_nSamplingSteps = 0;
    CGradientTable m_FirstDimTable;
    CGradientTable m_SecondDimTable;
    CEventTable m_EventTable;
    bool m_bValid = false;
    bool m_bSaltDivertValve = false;
};
