/*
 * Turns FIELD=VALUE words into setter calls on a status record or a status block. Each record type
 * has a table from field name to value kind and setter, and both go through one template that
 * checks and applies the words. The result is empty on success; otherwise it is the reason for the
 * first bad word, and the caller's record is unchanged.
 */
#include "host/app/KernelStatusFields.h"

#include "platform/text/NumberText.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

namespace hostapp {
namespace {

// How one field takes its value: an integer, a number or a text.
template <class Record> struct FieldSetter {
    // Tells Apply which parse check a value must pass before set is called.
    enum class Kind { Integer, Number, Text } kind;
    std::function<void(Record&, const std::string&)> set;
};

// The setter dereferences the parse result without testing it, so it relies on Apply having
// checked the same text by kind; Number does likewise.
template <class Record> FieldSetter<Record> Integer(void (Record::*setter)(std::int32_t)) {
    return {FieldSetter<Record>::Kind::Integer,
            [setter](Record& r, const std::string& v) { (r.*setter)(*text::ParseInt(v)); }};
}

template <class Record> FieldSetter<Record> Number(void (Record::*setter)(float)) {
    return {FieldSetter<Record>::Kind::Number,
            [setter](Record& r, const std::string& v) { (r.*setter)(*text::ParseFloat(v)); }};
}

template <class Record> FieldSetter<Record> Text(void (Record::*setter)(const std::string&)) {
    return {FieldSetter<Record>::Kind::Text,
            [setter](Record& r, const std::string& v) { (r.*setter)(v); }};
}

// Maps iterate in key order, so the list in the error text is sorted rather than in table order:
// the status names begin a, b, c, coltemp1.
std::string Names(const auto& fields) {
    std::string names;
    for (const auto& [name, setter] : fields) {
        names += (names.empty() ? "" : ", ") + name;
    }
    return names;
}

template <class Record>
std::string Apply(const std::vector<std::string>& words, Record& record,
                  const std::map<std::string, FieldSetter<Record>>& fields) {
    // Setters work on a copy, so "flow=1.5 bogus=1" fails on the second word without leaving the
    // new flow in the caller's record.
    Record changed = record;
    for (const std::string& word : words) {
        // Only the first equals sign splits the word: "statusinfo=a=b" gives the text "a=b", and
        // "statusinfo=" gives an empty text.
        const auto equals = word.find('=');
        if (equals == std::string::npos) {
            return "\"" + word + "\" is no FIELD=VALUE";
        }
        const std::string name = word.substr(0, equals);
        const std::string value = word.substr(equals + 1);
        const auto field = fields.find(name);
        if (field == fields.end()) {
            return "unknown field \"" + name + "\" (" + Names(fields) + ")";
        }
        const auto kind = field->second.kind;
        if (kind == FieldSetter<Record>::Kind::Integer && !text::ParseInt(value)) {
            return "the field " + name + " takes a whole number, not \"" + value + "\"";
        }
        if (kind == FieldSetter<Record>::Kind::Number && !text::ParseFloat(value)) {
            return "the field " + name + " takes a number, not \"" + value + "\"";
        }
        // Words apply in the order given, so for "flow=1 flow=2" the setter is called with 1 and
        // then with 2.
        field->second.set(changed, value);
    }
    record = changed;
    return {};
}

} // namespace

std::string ApplyStatusFields(const std::vector<std::string>& words, CInletSystemStatus& status) {
    using S = CInletSystemStatus;
    // Built once, on the first call. A new field needs just a row here, with the helper that
    // matches its setter's parameter type, since the helper also fixes the kind that is checked.
    static const std::map<std::string, FieldSetter<S>> fields = {
        {"running", Integer(&S::SetRunning)},
        {"ready", Integer(&S::SetReadyState)},
        {"error", Integer(&S::SetErrorState)},
        {"runtime", Number(&S::SetRunTime)},
        {"injector", Integer(&S::SetInjectorCycle)},
        {"sampletemp", Number(&S::SetSampleTemperature)},
        {"flow", Number(&S::SetFlow)},
        {"a", Number(&S::SetPercentA)},
        {"b", Number(&S::SetPercentB)},
        {"c", Number(&S::SetPercentC)},
        {"d", Number(&S::SetPercentD)},
        {"pressure", Number(&S::SetPressure)},
        {"pumpon", Integer(&S::SetPumpOn)},
        {"scan", Integer(&S::SetScan)},
        {"coltemp1", Number(&S::SetColumnTemperature1)},
        {"coltemp2", Number(&S::SetColumnTemperature2)},
        {"statusinfo", Text(&S::SetStatusInfo)},
        {"notready", Text(&S::SetNotReadyInfo)},
        {"errorinfo", Text(&S::SetErrorInfo)},
    };
    return Apply(words, status, fields);
}

std::string ApplyBlockFields(const std::vector<std::string>& words, CMulDimStatusBlock& block) {
    using B = CMulDimStatusBlock;
    // Names shared with the status table, such as flow, bind to the block's own setters here. The
    // sets differ: "runtime" is refused for a block, while "runtime2d" is accepted.
    static const std::map<std::string, FieldSetter<B>> fields = {
        {"step", Integer(&B::SetStepNumber)},
        {"id", Integer(&B::SetGradientId)},
        {"a", Number(&B::SetPercentA)},
        {"b", Number(&B::SetPercentB)},
        {"c", Number(&B::SetPercentC)},
        {"d", Number(&B::SetPercentD)},
        {"flow", Number(&B::SetFlow)},
        {"pressure", Number(&B::SetPressure)},
        {"error", Integer(&B::SetErrorState)},
        {"ready", Integer(&B::SetReadyState)},
        {"running2d", Integer(&B::SetSecDimRunning)},
        {"pumpon2d", Integer(&B::SetSecDimPumpOn)},
        {"errorinfo", Text(&B::SetErrorInfo)},
        {"notready", Text(&B::SetNotReadyInfo)},
        {"runtime2d", Number(&B::SetSecDimRunTime)},
        {"e", Number(&B::SetPercentE)},
        {"f", Number(&B::SetPercentF)},
        {"flow2d", Number(&B::SetSecDimFlow)},
        {"pressure2d", Number(&B::SetSecDimPressure)},
        {"kind", Integer(&B::SetStepKind)},
    };
    return Apply(words, block, fields);
}

} // namespace hostapp
