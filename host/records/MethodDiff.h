// The field-by-field differences of two methods, each named by the page
// and label that edit it ("Mobile Phase / High Limit (psi)"), timetable rows
// by their number and time ("Gradient / Row 3 (12.37 min) / Flow
// (mL/min)"), in the order of the sections and grouped so by page. A field
// no page shows is named by its JSON path.
#pragma once

#include "host/records/Json.h"
#include "host/records/MethodFields.h"

#include "platform/methodlib/CLumoraM48Method.h"

#include <string>
#include <vector>

namespace records {

struct FieldChange {
    // The JSON path of the field (MethodJson.h), or of a whole row that is
    // only on one side.
    std::string m_strPath;
    std::string m_strCaption;
    // The value on each side as the JSON form writes it; null on the side
    // a row is missing from.
    Json m_Before;
    Json m_After;
    // The values as a person reads them: a code by its name, a text in
    // quotes; "added" and "removed" rows say so.
    std::string m_strBeforeText;
    std::string m_strAfterText;
};

std::vector<FieldChange> DiffMethods(const CLumoraM48Method& before, const CLumoraM48Method& after);

// One line a change, "Caption: before -> after", or "Caption: added".
std::string ChangesText(const std::vector<FieldChange>& changes);
// One member of ChangesJson worded as ChangesText words it, without the
// newline ("?" for a member that is missing).
std::string ChangeJsonText(const Json& change);

// A label as the page shows it, without the colon some labels end with.
std::string ShownLabel(const char* label);
// A field's value as a person reads it: a code by its name (its number when
// the editors do not know it), a text in quotes.
std::string FieldValueText(const FieldValue& value, FieldKind kind,
                           std::string (*name)(std::int32_t));

// An array of {"path", "caption", "before", "after", "beforeText",
// "afterText"}: the values as the JSON form writes them and as a person
// reads them.
Json ChangesJson(const std::vector<FieldChange>& changes);

} // namespace records
