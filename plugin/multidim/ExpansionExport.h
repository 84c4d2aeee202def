// What the host finds in the loaded library by name to see what the
// instrument will run: the expansion of a comprehensive method into its flat
// timetables, as the mobile phase page and the synopsis make it (the
// salt-divert valve as configured).
#pragma once

class CEventTable;
class CGradientTable;
class CLumoraM48Method;

extern "C" {
// Expands the method into the first- and second-dimension timetables, the
// valve events and the run time (minutes). Answers 1 when the expansion was
// made; 0, leaving the outputs alone, when a pointer is null or the method
// cannot be expanded.
int ExpandLumoraM48Method(const CLumoraM48Method* method, CGradientTable* firstDim,
                          CGradientTable* secondDim, CEventTable* events, float* runTime);
}
