// Helpers the method records share to read and write their fields.
//
// Every Read helper reads one field and, when the stored value is not
// acceptable, puts the archive into its error state with a message that
// names the field. LoadRecord reads a whole record into a fresh temporary
// and assigns it to the target only when everything was read, so a failed
// load never changes the target.
#pragma once

#include "platform/archive/CArchiveS.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

// Fails the archive with "field: problem" unless it has failed already.
void FailField(CArchiveS& ar, const char* field, const std::string& problem);

// A float that must be finite (no NaN, no infinity).
float ReadFiniteFloat(CArchiveS& ar, const char* field);

// A count stored as uint32 that must lie in min to max.
int ReadCount(CArchiveS& ar, int min, int max, const char* field);
void WriteCount(CArchiveS& ar, int count);

// A UTF-8 text of at most maxBytes bytes.
std::string ReadText(CArchiveS& ar, std::size_t maxBytes, const char* field);

// Checks a text before it is stored: at most maxBytes bytes of UTF-8. On
// failure error says why, naming the text as what.
bool CheckText(const std::string& text, std::size_t maxBytes, const char* what, std::string& error);

// An enumeration stored as int32; every value of the underlying type is kept.
template <class Enum> Enum ReadEnum(CArchiveS& ar) {
    return static_cast<Enum>(ar.ReadInt32());
}
template <class Enum> void WriteEnum(CArchiveS& ar, Enum value) {
    ar.WriteInt32(static_cast<std::int32_t>(value));
}

// Runs read() and, when that made the archive fail, puts "context: " in front
// of the archive's message.
template <class Read> void WithContext(CArchiveS& ar, const std::string& context, Read read) {
    const bool wasOk = ar.IsOk();
    read();
    if (wasOk) {
        ar.PrefixError(context);
    }
}

// Loads a record of type T with read(T&, CArchiveS&) into a temporary and
// assigns it to target only on success.
template <class T, class ReadFields> bool LoadRecord(T& target, CArchiveS& ar, ReadFields read) {
    if (!ar.IsOk()) {
        return false;
    }
    T loaded;
    read(loaded, ar);
    if (!ar.IsOk()) {
        return false;
    }
    target = std::move(loaded);
    return true;
}
