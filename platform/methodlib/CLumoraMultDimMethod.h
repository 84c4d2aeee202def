// CLumoraMultDimMethod: the multi-dimensional part of a method.
//
// It holds the method's multi-dimensional type and, for comprehensive
// methods, the first-dimension step table (entry i is step i + 1, its time
// i x 1.0), per-step places for the number of the second-dimension table run
// for the step (RP identifier, 1-based, 0 meaning "2D-1"), the salt-divert
// time before it and an information line; the second-dimension gradient
// tables, numbered 1 to the count; the transfer time and flow curve of the
// step method; the salt-divert and sampling delay times of a sampling method;
// the second-dimension pump's initial conditions; and the method's note.
//
// Every change that would break a limit of CMethodLimits is refused (false or
// -1) and changes nothing. Step places are 0-based indices 0 to
// CMethodLimits::s_nMaxSteps - 1; table numbers are 1-based.
#pragma once

#include "platform/archive/VaultObject.h"
#include "platform/methodlib/CGradientTable.h"
#include "platform/methodlib/CMDInfo.h"
#include "platform/methodlib/CSecDimPumpInitCons.h"
#include "platform/methodlib/MDMethodTypes.h"
#include "platform/methodlib/MethodLimits.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class CGenericPrint;

class CLumoraMultDimMethod : public VaultObject {
public:
    using RPIdentifiers = std::array<std::int32_t, CMethodLimits::s_nMaxSteps>;
    using SaltDivertTimes = std::array<float, CMethodLimits::s_nMaxSteps>;

    // First-dimension flow curves of a step method.
    static constexpr std::int32_t s_nFlowCurveStep = 1;
    static constexpr std::int32_t s_nFlowCurveLinear = 6;

    // Type 0; one step (a default CGradient at time 0.0); one
    // second-dimension table holding a default CGradient at time 0.0; every
    // RP identifier 1; every salt-divert time, the transfer time and the two
    // sampling times 0.0; flow curve "Step"; empty information lines and note.
    CLumoraMultDimMethod();
    explicit CLumoraMultDimMethod(LumoraM41MDMethodTypes::MD_METHOD_TYPE type);

    const char* GetClassName() const override { return "CLumoraMultDimMethod"; }
    // A load refuses a stored part that breaks a limit (see Validate).
    bool Serialize(CArchiveS& ar) override;
    void Store(CArchiveS& ar) const;
    void Print(CGenericPrint& print) const;

    // Checks every limit; on failure error says which.
    bool Validate(std::string& error) const;

    LumoraM41MDMethodTypes::MD_METHOD_TYPE GetMDMethodType() const { return m_eMethodType; }
    void SetMDMethodType(LumoraM41MDMethodTypes::MD_METHOD_TYPE type) { m_eMethodType = type; }

    // The first-dimension step table.
    const CGradientTable& GetFirstDimGradient() const { return m_FirstDimGradient; }
    // False when the table has more than CMethodLimits::s_nMaxSteps steps.
    bool SetFirstDimGradient(const CGradientTable& table);
    float GetTransferTime() const { return m_fTransferTime; }
    void SetTransferTime(float time) { m_fTransferTime = time; }
    std::int32_t GetFirstDimFlowCurve() const { return m_nFirstDimFlowCurve; }
    void SetFirstDimFlowCurve(std::int32_t curve) { m_nFirstDimFlowCurve = curve; }

    // Number of second-dimension tables, 1 to CMethodLimits::s_nMaxSecDimTables.
    int GetNumSecDimGradients() const { return static_cast<int>(m_SecDimGradients.size()); }
    // Appends a table holding a default CGradient at time 0.0 (or the given
    // table); returns its number, or -1 when the method holds the maximum or
    // the table has too many entries.
    int AddSecDimGradient();
    int AddSecDimGradient(const CGradientTable& table);
    // Removes table number; later tables move down one number. RP identifiers
    // that named the removed table become 1, those above it follow their
    // table down. Returns the number of tables left, or -1 when there is no
    // such table or it is the only one.
    int DeleteSecDimGradient(int number);
    // Copies table number into table; false (table untouched) when there is
    // no such table.
    bool GetSecDimGradient(int number, CGradientTable& table) const;
    // Table number itself, without a copy; null when there is no such table.
    const CGradientTable* FindSecDimGradient(int number) const {
        return IsTableNumber(number) ? &m_SecDimGradients[static_cast<std::size_t>(number - 1)]
                                     : nullptr;
    }
    // Replaces table number; false when there is no such table or the table
    // has more than CMethodLimits::s_nMaxSecDimEntries entries.
    bool SetSecDimGradient(const CGradientTable& table, int number);

    // RP identifier of step index; 0 for an index outside the places.
    std::int32_t GetRPIdentifier(int step) const;
    // False for an index outside the places or an identifier outside 0 to
    // the number of tables.
    bool SetRPIdentifier(int step, std::int32_t identifier);
    // Copies all places into the caller's array.
    void GetRevPhaseIndex(RPIdentifiers& identifiers) const { identifiers = m_RPIdentifiers; }

    // Salt-divert time (minutes) of step index; 0.0 for an index outside the
    // places.
    float GetSaltDivertTime(int step) const;
    // False for an index outside the places or a time that is not finite.
    bool SetSaltDivertTime(int step, float time);
    // Copies all places into the caller's array.
    void GetDivertValveDelay(SaltDivertTimes& times) const { times = m_SaltDivertTimes; }

    const CSecDimPumpInitCons& GetSecDimPumpInitCons() const { return m_SecDimInitCons; }
    void SetSecDimPumpInitCons(const CSecDimPumpInitCons& conditions) {
        m_SecDimInitCons = conditions;
    }

    CMDInfo& GetMDInfo() { return m_Info; }
    const CMDInfo& GetMDInfo() const { return m_Info; }
    void SetMDInfo(const CMDInfo& info) { m_Info = info; }

    // Salt-divert time and sampling delay time of a sampling method, minutes.
    float GetSamplingSaltDivertTime() const { return m_fSamplingSaltDivertTime; }
    void SetSamplingSaltDivertTime(float time) { m_fSamplingSaltDivertTime = time; }
    float GetSamplingDelayTime() const { return m_fSamplingDelayTime; }
    void SetSamplingDelayTime(float time) { m_fSamplingDelayTime = time; }

    // The note: UTF-8 text of at most CMethodLimits::s_nMaxNoteLength
    // characters; each soft line break (CR CR LF, where the editor wrapped the
    // text) is not counted.
    const std::string& GetNote() const { return m_strNote; }
    // False (note unchanged) for text that is not UTF-8 or too long.
    bool SetNote(const std::string& note);
    // Characters of a note, not counting soft line breaks.
    static std::size_t NoteLength(const std::string& note);

    bool operator==(const CLumoraMultDimMethod& other) const;
    bool operator!=(const CLumoraMultDimMethod& other) const { return !(*this == other); }

private:
    static bool IsPlace(int step) { return step >= 0 && step < CMethodLimits::s_nMaxSteps; }
    bool IsTableNumber(int number) const {
        return number >= 1 && number <= GetNumSecDimGradients();
    }
    void LoadFields(CArchiveS& in);

    LumoraM41MDMethodTypes::MD_METHOD_TYPE m_eMethodType =
        LumoraM41MDMethodTypes::MD_SINGLE_OR_CUSTOM;
    CGradientTable m_FirstDimGradient;
    float m_fTransferTime = 0.0f;
    std::int32_t m_nFirstDimFlowCurve = s_nFlowCurveStep;
    std::vector<CGradientTable> m_SecDimGradients;
    RPIdentifiers m_RPIdentifiers{};
    SaltDivertTimes m_SaltDivertTimes{};
    CSecDimPumpInitCons m_SecDimInitCons;
    CMDInfo m_Info;
    float m_fSamplingSaltDivertTime = 0.0f;
    float m_fSamplingDelayTime = 0.0f;
    std::string m_strNote;
};
