// A change of an audit record as a person reads it: the field by the page
// and label that edit it ("Mobile Phase / High Limit (psi)", a row by its
// table, number and time, "Gradient / Row 2 (5 min) / B%"), never by the
// method's internal keys, and a text with its line breaks.
#pragma once

#include "host/records/Json.h"

#include <string>

namespace report {

// The caption of a change: as the record names it, unless it names the
// field by its JSON path or a row field by its key (as records written for
// fields without a label of their own do), then by the caption a person
// reads for it.
std::string ChangeCaption(const records::Json& change);

// "Caption: before -> after", "Caption: added", with a text's line breaks
// as line breaks ("\n").
std::string ChangeLine(const records::Json& change);

} // namespace report
