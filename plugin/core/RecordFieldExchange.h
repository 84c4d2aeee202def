// The field exchange of one field of a page's working record through its
// accessor pair: the value is read from the record, moved between the value
// and the control (and checked, when saving), then put back into the record.
// A failed read or check ends the exchange before the setter runs, so the
// field keeps its value.
#pragma once

#include "platform/afx/DataExchange.h"
#include "platform/hostlibs/inletutil/FloatExchange.h"

#include <cstdint>

// The float field shows with as many digits as it needs (as afx::DDX_Text
// has it), not with a fixed number of decimals.
inline constexpr int kFieldAnyDecimals = -1;

// An integer field in the edit `id`, within [min, max] when saving.
template <class Record>
void DDX_IntField(afx::CDataExchange* pDX, int id, Record& record,
                  std::int32_t (Record::*get)() const, void (Record::*set)(std::int32_t), int min,
                  int max) {
    int value = (record.*get)();
    afx::DDX_Text(pDX, id, value);
    afx::DDV_MinMaxInt(pDX, value, min, max);
    (record.*set)(value);
}

// A float field in the edit `id`, shown with `decimals` decimals and read
// rounded to them (kFieldAnyDecimals: as many as it has), within [min, max]
// when saving.
template <class Record>
void DDX_FloatField(afx::CDataExchange* pDX, int id, Record& record, float (Record::*get)() const,
                    void (Record::*set)(float), int decimals, float min, float max) {
    float value = (record.*get)();
    if (decimals == kFieldAnyDecimals) {
        afx::DDX_Text(pDX, id, value);
    } else {
        DDX_EditFloat(pDX, id, value, decimals);
    }
    DDV_MinMaxFloat(pDX, value, min, max);
    (record.*set)(value);
}

// A flag field (0 or 1) in the check box `id`.
template <class Record>
void DDX_CheckField(afx::CDataExchange* pDX, int id, Record& record,
                    std::int32_t (Record::*get)() const, void (Record::*set)(std::int32_t)) {
    int value = (record.*get)();
    afx::DDX_Check(pDX, id, value);
    (record.*set)(value);
}
