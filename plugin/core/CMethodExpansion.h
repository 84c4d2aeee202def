// What pages need of the expansion of a comprehensive method into the
// timetables the instrument runs (the multi-dimensional subsystem's
// CMDMethodExpander, made by class name, CreateByName.h): the run time, the
// solvent delay and the number of sampling steps it works out.
#pragma once

class CLumoraM48Method;

class CMethodExpansion {
public:
    // Sampling methods run at most this many cycles.
    static constexpr int s_nMaxSamplingSteps = 50;

    virtual ~CMethodExpansion() = default;

    // Expands the method; the salt-divert valve ("Auxiliary Valve 2") adds
    // its events only when it is present. False when the method does not
    // hold what an expansion needs.
    virtual bool Expand(const CLumoraM48Method& method, bool saltDivertValvePresent) = 0;
    // Minutes; -1.0 when the last expansion failed.
    virtual float GetRunTime() const = 0;
    virtual float GetSolventDelay() const = 0;
    // Cycles of the last sampling expansion (0 after a step expansion); -1
    // when it failed.
    virtual int GetSamplingSteps() const = 0;
};
