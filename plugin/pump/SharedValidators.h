// Field checks that many pages and dialogs of the editor share. Each shows
// its warning and fails the exchange when the check does not pass, like
// the framework's own checks.
#pragma once

#include "platform/afx/DataExchange.h"

#include <string>

// The message of the composition check; "%1" in it stands for the maximum.
extern const char* const kCompositionSumMessage;

// The values (count of them) may add up to at most `maximum`; checked when
// saving only. Values typed with up to two decimals are compared as the
// decimals they were typed as: 0.3 + 64.3 + 35.4 meets 100.0, 100.01 does
// not.
void DDV_CompositionSum(afx::CDataExchange* pDX, const float* values, int count, float maximum);

// The value must lie in low1 to high1 or in low2 to high2, both inclusive;
// checked in either direction (callers decide when to call it).
void DDV_MinMaxTwoRanges(afx::CDataExchange* pDX, float value, float low1, float high1, float low2,
                         float high2);
// The message DDV_MinMaxTwoRanges shows for these ranges.
std::string TwoRangesMessage(float low1, float high1, float low2, float high2);

// An event time may not pass the limit (equal passes); checked when saving
// only.
void DDV_EventTime(afx::CDataExchange* pDX, float time, float limit);
std::string EventTimeMessage(float limit);
