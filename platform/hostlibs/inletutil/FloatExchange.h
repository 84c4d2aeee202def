// Field exchange of floats with a fixed number of decimals, for the edits
// of the method pages: the value shows with exactly that many decimals and
// reads back rounded to them; text that is not a number fails the exchange
// with the framework's message. The range check is the framework's
// (afx::DDV_MinMaxFloat), reachable here under the same name.
#pragma once

#include "platform/afx/DataExchange.h"

void DDX_EditFloat(afx::CDataExchange* pDX, int controlId, float& value, int decimals);

using afx::DDV_MinMaxFloat;
