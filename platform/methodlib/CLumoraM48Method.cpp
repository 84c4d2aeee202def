/*
 * Gathers the sections of a method and stores them as one checked block: magic number, format
 * version, payload length, payload and CRC-32. Store validates the method and builds the payload
 * in a separate archive before it writes to the caller's. Load goes the other way, checking
 * header, checksum, sections and limits in turn, and replaces this method only when all of them
 * pass. Both use the same field table and the same Validate, so the rules for writing and reading
 * agree.
 */
#include "platform/methodlib/CLumoraM48Method.h"

#include "platform/archive/CGenericPrint.h"
#include "platform/archive/Crc32.h"
#include "platform/methodlib/FieldTable.h"
#include "platform/methodlib/MethodLimits.h"
#include "platform/methodlib/StoredValueCheck.h"

namespace {

// One byte limit serves the solvent names and the vial reference; what only names the text in the
// error message.
bool CheckName(const std::string& text, const char* what, std::string& error) {
    return CheckText(text, CMethodLimits::s_nMaxTextBytes, what, error);
}

} // namespace

bool CLumoraM48Method::Validate(std::string& error) const {
    const CGradientTable& gradient = m_PumpGradient.GetGradientTable();
    // The table class enforces only its general limit, s_nMaxTableEntries, so the method's own
    // limit has to be checked here.
    if (gradient.GetCount() > CMethodLimits::s_nMaxGradientEntries) {
        error = "the gradient timetable holds " + std::to_string(gradient.GetCount()) +
                " entries, more than " + std::to_string(CMethodLimits::s_nMaxGradientEntries);
        return false;
    }
    const int events = m_PumpEvents.GetEventTable().GetCount();
    if (events > CMethodLimits::s_nMaxEventEntries) {
        error = "the event timetable holds " + std::to_string(events) + " entries, more than " +
                std::to_string(CMethodLimits::s_nMaxEventEntries);
        return false;
    }
    const CPumpInitCondsM48& init = m_PumpInitConds;
    // The chain stops at the first text that fails, so error describes that one.
    if (!CheckName(init.GetSolventNameA(), "the name of solvent A", error) ||
        !CheckName(init.GetSolventNameB(), "the name of solvent B", error) ||
        !CheckName(init.GetSolventNameC(), "the name of solvent C", error) ||
        !CheckName(init.GetSolventNameD(), "the name of solvent D", error) ||
        !CheckName(m_AutosamplerInject.GetVialReference(), "the vial reference", error)) {
        return false;
    }
    // CheckStoredValues runs only if the multi-dimensional part passes, so error holds the first
    // problem found.
    return m_MultiDim.Validate(error) && CheckStoredValues(*this, error);
}

bool CLumoraM48Method::Serialize(CArchiveS& ar) {
    return ar.IsStoring() ? Store(ar) : Load(ar);
}

std::span<const CRecordField<CLumoraM48Method>> CLumoraM48Method::Fields() {
    // Each section names itself in the message of a failed load.
    using R = CLumoraM48Method;
    // This order is the payload layout. Changing it, or the fields of a section, makes existing
    // payloads unreadable and calls for a new s_nFormatVersion.
    static constexpr CRecordField<R> s_Fields[] = {
        StoredField<&R::m_AutosamplerInject>("injection parameters"),
        StoredField<&R::m_AutosamplerParams>("autosampler parameters"),
        StoredField<&R::m_AutosamplerWash>("wash parameters"),
        StoredField<&R::m_PumpInitConds>("initial conditions"),
        StoredField<&R::m_PumpGradient>("gradient timetable"),
        StoredField<&R::m_PumpEvents>("event timetable"),
        StoredField<&R::m_PumpColumnSetup>("column set-up"),
        StoredField<&R::m_PumpRapidEquil>("rapid equilibration"),
        StoredField<&R::m_PumpSwitchConds>("switch initial conditions"),
        StoredField<&R::m_PumpMethodType>("method type"),
        StoredField<&R::m_MultiDim>("multi-dimensional method"),
    };
    return s_Fields;
}

bool CLumoraM48Method::Store(CArchiveS& ar) const {
    if (!ar.IsOk()) {
        return false;
    }
    if (!ar.IsStoring()) {
        ar.SetError("cannot store the method: the archive is open for loading");
        return false;
    }
    std::string error;
    // Load applies the same check, so a method refused here could not have been read back either.
    if (!Validate(error)) {
        ar.SetError("cannot store the method: " + error);
        return false;
    }
    // A separate archive gives the length and checksum before anything reaches ar, so a failing
    // section leaves no partial method there.
    CArchiveS payload;
    StoreFields(*this, payload, Fields());
    if (!payload.IsOk()) {
        ar.SetError("cannot store the method: " + payload.GetError());
        return false;
    }
    const std::vector<std::uint8_t>& bytes = payload.GetBuffer();
    if (bytes.size() > s_nMaxPayloadBytes) {
        ar.SetError("cannot store the method: it needs " + std::to_string(bytes.size()) +
                    " bytes, more than the " + std::to_string(s_nMaxPayloadBytes) + " allowed");
        return false;
    }
    // Load reads these values in exactly this order. The checksum covers the payload alone, not
    // the three header values.
    ar.WriteUInt32(s_nMagic);
    ar.WriteUInt32(s_nFormatVersion);
    ar.WriteUInt32(static_cast<std::uint32_t>(bytes.size()));
    ar.WriteBytes(bytes);
    ar.WriteUInt32(Crc32(bytes));
    return ar.IsOk();
}

bool CLumoraM48Method::Load(CArchiveS& ar) {
    if (!ar.IsOk()) {
        return false;
    }
    if (!ar.IsLoading()) {
        ar.SetError("cannot load the method: the archive is open for storing");
        return false;
    }
    // The magic number is checked before more is read, so short foreign data is reported as not
    // being a method and not as a truncated header.
    const std::uint32_t magic = ar.ReadUInt32();
    if (!ar.IsOk()) {
        ar.PrefixError("method header");
        return false;
    }
    if (magic != s_nMagic) {
        ar.SetError("not a stored method: bad magic number");
        return false;
    }
    const std::uint32_t version = ar.ReadUInt32();
    const std::uint32_t length = ar.ReadUInt32();
    if (!ar.IsOk()) {
        ar.PrefixError("method header");
        return false;
    }
    // A differing version is refused, older or newer, since there is no conversion.
    if (version != s_nFormatVersion) {
        ar.SetError("stored method has format version " + std::to_string(version) +
                    "; this library reads version " + std::to_string(s_nFormatVersion));
        return false;
    }
    // The length comes from the data, so it is limited before ReadBytes is asked for that many
    // bytes.
    if (length > s_nMaxPayloadBytes) {
        ar.SetError("stored method claims " + std::to_string(length) + " bytes, more than the " +
                    std::to_string(s_nMaxPayloadBytes) + " allowed");
        return false;
    }
    std::vector<std::uint8_t> bytes = ar.ReadBytes(length);
    const std::uint32_t checksum = ar.ReadUInt32();
    if (!ar.IsOk()) {
        ar.PrefixError("stored method");
        return false;
    }
    // The checksum is compared before the sections are parsed, so accidental damage is reported as
    // such and not as an odd field error. It must also come before bytes is moved from.
    if (checksum != Crc32(bytes)) {
        ar.SetError("stored method is corrupt: checksum mismatch");
        return false;
    }

    // The sections are read from their own archive, which confines them to the payload, and into a
    // temporary method, which keeps this one intact on failure.
    CArchiveS payload(std::move(bytes));
    CLumoraM48Method loaded;
    LoadFields(loaded, payload, Fields());
    // Leftover bytes mean that the payload does not have the layout in Fields(), even if each
    // section was read without error.
    if (payload.IsOk() && !payload.IsAtEnd()) {
        payload.SetError(std::to_string(payload.GetRemaining()) +
                         " unexpected bytes after the last section");
    }
    std::string error;
    // A matching checksum shows only that the bytes are unchanged, not that the values are within
    // limits.
    if (payload.IsOk() && !loaded.Validate(error)) {
        payload.SetError(error);
    }
    // Parsing, leftover and validation errors all meet here and are passed on to the caller's
    // archive. Only past this point is the current method replaced.
    if (!payload.IsOk()) {
        ar.SetError("stored method refused: " + payload.GetError());
        return false;
    }
    *this = std::move(loaded);
    return true;
}

// In a reader's order, not the stored one: the run type, the pump, the
// autosampler, then the multi-dimensional part.
void CLumoraM48Method::Print(CGenericPrint& print) const {
    print.PrintLine("Lumora M48 Method");
    m_PumpMethodType.Print(print);
    m_PumpInitConds.Print(print);
    m_PumpGradient.Print(print);
    m_PumpEvents.Print(print);
    m_PumpColumnSetup.Print(print);
    m_PumpRapidEquil.Print(print);
    m_PumpSwitchConds.Print(print);
    m_AutosamplerInject.Print(print);
    m_AutosamplerParams.Print(print);
    m_AutosamplerWash.Print(print);
    m_MultiDim.Print(print);
}

bool CLumoraM48Method::operator==(const CLumoraM48Method& other) const {
    // Compares section by section through the stored table, so a section added there is compared
    // as well.
    return EqualFields(*this, other, Fields());
}
