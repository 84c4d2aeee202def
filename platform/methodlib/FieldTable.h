// The field table of a method record: each field is named once, with its
// member, its printed label and format, and the table drives all four things
// a record does with its fields: store, load, compare and print.
//
// A record lists its fields in stored order in a private static Fields()
// function (the table names private members, so it lives in the record's own
// scope), built from the factories below:
//
//   std::span<const CRecordField<CPumpRapidEquilM48>> CPumpRapidEquilM48::Fields() {
//       using R = CPumpRapidEquilM48;
//       static constexpr CRecordField<R> s_Fields[] = {
//           FixedField<&R::m_fFlow, 3>("Flow (mL/min)"),
//           NamedField<&R::m_nPath, ColumnPositionToString>("Path"),
//       };
//       return s_Fields;
//   }
//
// A field of type float, std::int32_t or an enumeration travels as 4 bytes,
// a text as its length and UTF-8 bytes (at most CMethodLimits::s_nMaxTextBytes
// when read), and a field that is itself a record by its own Store and
// Serialize. Fields compare with ==, so floats compare as floats (0.0 equals
// -0.0; NaN equals nothing).
#pragma once

#include "platform/archive/CArchiveS.h"
#include "platform/archive/CGenericPrint.h"
#include "platform/methodlib/DisplayText.h"
#include "platform/methodlib/MethodLimits.h"
#include "platform/methodlib/RecordIO.h"
#include "platform/methodlib/TextTable.h"

#include <cstdint>
#include <span>
#include <string>
#include <type_traits>

template <class Record> struct CRecordField {
    // The printed label, without its colon; nullptr for a field that the
    // record does not print as a labelled line.
    const char* m_szLabel;
    // What a failed read of the field is reported as ("" for no name).
    const char* m_szStoredName;
    void (*m_pfnStore)(const Record& record, CArchiveS& ar);
    void (*m_pfnLoad)(Record& record, CArchiveS& ar, const char* storedName);
    bool (*m_pfnEqual)(const Record& a, const Record& b);
    // The printed value; nullptr when m_szLabel is.
    std::string (*m_pfnText)(const Record& record);
};

namespace field_table {

template <class Member> struct MemberOf;
template <class R, class T> struct MemberOf<T R::*> {
    using Record = R;
    using Value = T;
};
template <auto Member> using RecordOf = typename MemberOf<decltype(Member)>::Record;
template <auto Member> using ValueOf = typename MemberOf<decltype(Member)>::Value;

template <class T> void WriteValue(CArchiveS& ar, const T& value) {
    if constexpr (std::is_same_v<T, float>) {
        ar.WriteFloat(value);
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        ar.WriteInt32(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        ar.WriteString(value);
    } else if constexpr (std::is_enum_v<T>) {
        WriteEnum(ar, value);
    } else {
        value.Store(ar);
    }
}

template <class T> void ReadValue(CArchiveS& ar, T& value, const char* storedName) {
    if constexpr (std::is_same_v<T, float>) {
        value = ReadFiniteFloat(ar, storedName); // no limit check can refuse a NaN
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        value = ar.ReadInt32();
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = ReadText(ar, CMethodLimits::s_nMaxTextBytes, storedName);
    } else if constexpr (std::is_enum_v<T>) {
        value = ReadEnum<T>(ar);
    } else {
        WithContext(ar, storedName, [&] { value.Serialize(ar); });
    }
}

template <auto Member>
constexpr CRecordField<RecordOf<Member>>
MakeField(const char* label, const char* storedName,
          std::string (*text)(const RecordOf<Member>& record)) {
    using Record = RecordOf<Member>;
    return {label,
            storedName,
            [](const Record& record, CArchiveS& ar) { WriteValue(ar, record.*Member); },
            [](Record& record, CArchiveS& ar, const char* name) {
                ReadValue(ar, record.*Member, name);
            },
            [](const Record& a, const Record& b) { return a.*Member == b.*Member; },
            text};
}

} // namespace field_table

// A field that is stored and compared but not printed as a labelled line; a
// nested record names itself in the message of a failed read by storedName.
template <auto Member> constexpr auto StoredField(const char* storedName = "") {
    return field_table::MakeField<Member>(nullptr, storedName, nullptr);
}

// A float printed with a fixed number of decimals.
template <auto Member, int Decimals> constexpr auto FixedField(const char* label) {
    static_assert(std::is_same_v<field_table::ValueOf<Member>, float>);
    return field_table::MakeField<Member>(label, "", [](const field_table::RecordOf<Member>& r) {
        return FormatFixed(r.*Member, Decimals);
    });
}

// A whole number printed as it is.
template <auto Member> constexpr auto WholeField(const char* label) {
    static_assert(std::is_same_v<field_table::ValueOf<Member>, std::int32_t>);
    return field_table::MakeField<Member>(label, "", [](const field_table::RecordOf<Member>& r) {
        return std::to_string(r.*Member);
    });
}

// A code printed by its name, Name(value).
template <auto Member, auto Name> constexpr auto NamedField(const char* label) {
    return field_table::MakeField<Member>(label, "", [](const field_table::RecordOf<Member>& r) {
        return std::string(Name(r.*Member));
    });
}

// A text printed in double quotes.
template <auto Member> constexpr auto QuotedField(const char* label, const char* storedName) {
    static_assert(std::is_same_v<field_table::ValueOf<Member>, std::string>);
    return field_table::MakeField<Member>(
        label, storedName,
        [](const field_table::RecordOf<Member>& r) { return "\"" + r.*Member + "\""; });
}

template <class Record>
void StoreFields(const Record& record, CArchiveS& ar,
                 std::span<const CRecordField<Record>> fields) {
    for (const CRecordField<Record>& field : fields) {
        field.m_pfnStore(record, ar);
    }
}

template <class Record>
void LoadFields(Record& record, CArchiveS& ar, std::span<const CRecordField<Record>> fields) {
    for (const CRecordField<Record>& field : fields) {
        field.m_pfnLoad(record, ar, field.m_szStoredName);
    }
}

// Store or load by the archive's direction; a load reads into a temporary
// and changes record only when every field was read (LoadRecord).
template <class Record>
bool SerializeFields(Record& record, CArchiveS& ar, std::span<const CRecordField<Record>> fields) {
    if (ar.IsStoring()) {
        StoreFields(record, ar, fields);
        return ar.IsOk();
    }
    return LoadRecord(record, ar,
                      [fields](Record& loaded, CArchiveS& in) { LoadFields(loaded, in, fields); });
}

template <class Record>
bool EqualFields(const Record& a, const Record& b, std::span<const CRecordField<Record>> fields) {
    for (const CRecordField<Record>& field : fields) {
        if (!field.m_pfnEqual(a, b)) {
            return false;
        }
    }
    return true;
}

// Prints heading, then each labelled field as an aligned "label:  value" line
// indented by two spaces.
template <class Record>
void PrintFields(CGenericPrint& print, const char* heading, const Record& record,
                 std::span<const CRecordField<Record>> fields) {
    print.PrintLine(heading);
    CTextTable table;
    for (const CRecordField<Record>& field : fields) {
        if (field.m_szLabel != nullptr) {
            table.AddField(field.m_szLabel, field.m_pfnText(record));
        }
    }
    table.Print(print, "  ");
}
