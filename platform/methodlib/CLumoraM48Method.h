// CLumoraM48Method: a whole method of the instrument, its sections held by
// value: the three autosampler sections, the pump's initial conditions,
// gradient and event timetables, column set-up, rapid equilibration, switch
// initial conditions and run type, and the multi-dimensional part.
//
// Stored form (little-endian), written by Store and read by Load:
//   uint32  magic s_nMagic ("LM48")
//   uint32  format version s_nFormatVersion
//   uint32  payload length in bytes (at most s_nMaxPayloadBytes)
//   bytes   payload: the sections in the order above, each field in its
//           record's order
//   uint32  CRC-32 of the payload
// A load reads into a temporary method and replaces this method only when
// the header, the checksum and every limit of the payload are good; on
// failure the archive carries the reason. The method has no file of its own:
// the host's document puts the stored form into the method file.
#pragma once

#include "platform/archive/VaultObject.h"
#include "platform/methodlib/CAutosamplerInjectM48.h"
#include "platform/methodlib/CAutosamplerParamsM48.h"
#include "platform/methodlib/CAutosamplerWashM48.h"
#include "platform/methodlib/CLumoraMultDimMethod.h"
#include "platform/methodlib/CPumpColumnSetupM48.h"
#include "platform/methodlib/CPumpEvents.h"
#include "platform/methodlib/CPumpGradient.h"
#include "platform/methodlib/CPumpInitCondsM48.h"
#include "platform/methodlib/CPumpMethodType.h"
#include "platform/methodlib/CPumpRapidEquilM48.h"
#include "platform/methodlib/CPumpSwitchCondsM48.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

class CGenericPrint;
template <class Record> struct CRecordField;

class CLumoraM48Method : public VaultObject {
public:
    static constexpr std::uint32_t s_nMagic = 0x38344D4Cu; // "LM48"
    static constexpr std::uint32_t s_nFormatVersion = 1;
    static constexpr std::size_t s_nMaxPayloadBytes = std::size_t{1} << 20;

    // Every section with its defaults.
    CLumoraM48Method() = default;

    const char* GetClassName() const override { return "CLumoraM48Method"; }
    // Store or Load by the archive's direction.
    bool Serialize(CArchiveS& ar) override;
    // Writes the method; refuses (writing nothing) a method that breaks a
    // limit, with the reason in the archive.
    bool Store(CArchiveS& ar) const;
    // Reads a method; unchanged on failure, with the reason in the archive.
    bool Load(CArchiveS& ar);

    // Checks every limit of every section and that every value is one an
    // editor could have written (StoredValueCheck.h); on failure error says
    // which.
    bool Validate(std::string& error) const;

    // A readable text of every section, timetables as aligned rows.
    void Print(CGenericPrint& print) const;

    const CAutosamplerInjectM48& GetAutosamplerInject() const { return m_AutosamplerInject; }
    void SetAutosamplerInject(const CAutosamplerInjectM48& s) { m_AutosamplerInject = s; }
    const CAutosamplerParamsM48& GetAutosamplerParams() const { return m_AutosamplerParams; }
    void SetAutosamplerParams(const CAutosamplerParamsM48& s) { m_AutosamplerParams = s; }
    const CAutosamplerWashM48& GetAutosamplerWash() const { return m_AutosamplerWash; }
    void SetAutosamplerWash(const CAutosamplerWashM48& s) { m_AutosamplerWash = s; }
    const CPumpInitCondsM48& GetPumpInitConds() const { return m_PumpInitConds; }
    void SetPumpInitConds(const CPumpInitCondsM48& s) { m_PumpInitConds = s; }
    const CPumpGradient& GetPumpGradient() const { return m_PumpGradient; }
    void SetPumpGradient(const CPumpGradient& s) { m_PumpGradient = s; }
    const CPumpEvents& GetPumpEvents() const { return m_PumpEvents; }
    void SetPumpEvents(const CPumpEvents& s) { m_PumpEvents = s; }
    const CPumpColumnSetupM48& GetPumpColumnSetup() const { return m_PumpColumnSetup; }
    void SetPumpColumnSetup(const CPumpColumnSetupM48& s) { m_PumpColumnSetup = s; }
    const CPumpRapidEquilM48& GetPumpRapidEquil() const { return m_PumpRapidEquil; }
    void SetPumpRapidEquil(const CPumpRapidEquilM48& s) { m_PumpRapidEquil = s; }
    const CPumpSwitchCondsM48& GetPumpSwitchConds() const { return m_PumpSwitchConds; }
    void SetPumpSwitchConds(const CPumpSwitchCondsM48& s) { m_PumpSwitchConds = s; }
    const CPumpMethodType& GetPumpMethodType() const { return m_PumpMethodType; }
    void SetPumpMethodType(const CPumpMethodType& s) { m_PumpMethodType = s; }

    // The multi-dimensional part, held by this method (never null); the
    // caller may change it through the pointer.
    CLumoraMultDimMethod* GetMultiDimMethod() { return &m_MultiDim; }
    const CLumoraMultDimMethod* GetMultiDimMethod() const { return &m_MultiDim; }
    void SetMultiDimMethod(const CLumoraMultDimMethod& multiDim) { m_MultiDim = multiDim; }

    bool operator==(const CLumoraM48Method& other) const;
    bool operator!=(const CLumoraM48Method& other) const { return !(*this == other); }

private:
    // The sections in stored order (FieldTable.h); Print has its own order.
    static std::span<const CRecordField<CLumoraM48Method>> Fields();

    CAutosamplerInjectM48 m_AutosamplerInject;
    CAutosamplerParamsM48 m_AutosamplerParams;
    CAutosamplerWashM48 m_AutosamplerWash;
    CPumpInitCondsM48 m_PumpInitConds;
    CPumpGradient m_PumpGradient;
    CPumpEvents m_PumpEvents;
    CPumpColumnSetupM48 m_PumpColumnSetup;
    CPumpRapidEquilM48 m_PumpRapidEquil;
    CPumpSwitchCondsM48 m_PumpSwitchConds;
    CPumpMethodType m_PumpMethodType;
    CLumoraMultDimMethod m_MultiDim;
};
