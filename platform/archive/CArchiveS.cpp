/*
 * Turns values into little-endian bytes at the end of one vector, or takes them back from the
 * front by moving a read position. Each write passes CanWrite before it appends; reads go through
 * Fixed or Take, which check direction, error state and remaining bytes before the position moves.
 * The error string doubles as the state: empty means good, so a failure must leave a non-empty
 * message. The bytes carry no type tags, so a reader must ask for the same types in the same order
 * as the writer.
 */
#include "platform/archive/CArchiveS.h"

#include "platform/base/AtomicFile.h"
#include "platform/base/Utf8.h"

#include <bit>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <utility>

CArchiveS::CArchiveS() : m_bStoring(true) {}

CArchiveS::CArchiveS(std::vector<std::uint8_t> bytes)
    : m_bStoring(false), m_Buffer(std::move(bytes)) {}

CArchiveS CArchiveS::FromFile(const std::string& path, std::size_t maxBytes) {
    // The read has three outcomes: a failure with its own message, success without a value for a
    // missing file, and success with the bytes. The first two both become a loading archive over
    // no bytes, already in error.
    const base::Result<std::optional<std::string>> read = base::ReadFileBytes(path, maxBytes);
    if (!read.IsOk() || !read.Value().has_value()) {
        CArchiveS failed{std::vector<std::uint8_t>{}};
        failed.SetError(read.IsOk() ? "cannot open " + path + ": there is no such file"
                                    : read.Message());
        return failed;
    }
    const std::string& bytes = *read.Value();
    std::vector<std::uint8_t> buffer(bytes.size());
    std::memcpy(buffer.data(), bytes.data(), bytes.size());
    return CArchiveS{std::move(buffer)};
}

void CArchiveS::SetError(std::string message) {
    if (m_strError.empty()) {
        // An empty message is replaced because IsOk() tests for an empty string; storing it would
        // leave the archive looking good after a failure.
        m_strError = message.empty() ? std::string("archive error") : std::move(message);
    }
}

void CArchiveS::PrefixError(const std::string& context) {
    if (!m_strError.empty() && !context.empty()) {
        // Assigns directly because SetError would keep the old text. Callers add context from the
        // inside out: "size" and then "header" give "header: size: ...".
        m_strError = context + ": " + m_strError;
    }
}

std::size_t CArchiveS::GetPosition() const {
    return m_bStoring ? m_Buffer.size() : m_nPosition;
}

std::size_t CArchiveS::GetRemaining() const {
    // The subtraction cannot wrap, because the position advances only after a check that enough
    // bytes remain.
    return m_bStoring ? 0 : m_Buffer.size() - m_nPosition;
}

bool CArchiveS::CanWrite(const char* what) {
    if (!IsOk()) {
        return false;
    }
    if (!m_bStoring) {
        SetError(std::string("cannot write ") + what + ": the archive is open for loading");
        return false;
    }
    return true;
}

bool CArchiveS::Take(std::size_t count, const char* what, const std::uint8_t*& data) {
    if (!IsOk()) {
        return false;
    }
    if (m_bStoring) {
        SetError(std::string("cannot read ") + what + ": the archive is open for storing");
        return false;
    }
    // Compares with what remains instead of adding count to the position, since a huge count could
    // overflow that sum and pass.
    if (count > GetRemaining()) {
        char text[160];
        std::snprintf(text, sizeof text,
                      "archive truncated: %s needs %zu bytes at offset %zu, %zu left", what, count,
                      m_nPosition, GetRemaining());
        SetError(text);
        return false;
    }
    // The pointer leads into m_Buffer and nothing is copied, so callers use it at once. On failure
    // neither data nor the position changes.
    data = m_Buffer.data() + m_nPosition;
    m_nPosition += count;
    return true;
}

void CArchiveS::PutLittleEndian(std::uint64_t value, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        // The lowest byte goes first whatever the host's byte order: 0x1234 with count 2 appends
        // 0x34, then 0x12.
        m_Buffer.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

std::uint64_t CArchiveS::GetLittleEndian(std::size_t count, const char* what) {
    const std::uint8_t* data = nullptr;
    // Fixed comes here when its inline test fails, and Take then records which check it was. The
    // zero returned can also be a genuine value, so only IsOk() tells them apart.
    if (!Take(count, what, data)) {
        return 0;
    }
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        value |= std::uint64_t{data[i]} << (8 * i);
    }
    return value;
}

void CArchiveS::WriteInt32(std::int32_t value) {
    if (CanWrite("an int32")) {
        // Going through the unsigned type of the same width keeps the bit pattern: -1 becomes FF
        // FF FF FF.
        PutLittleEndian(static_cast<std::uint32_t>(value), 4);
    }
}

void CArchiveS::WriteUInt32(std::uint32_t value) {
    if (CanWrite("a uint32")) {
        PutLittleEndian(value, 4);
    }
}

void CArchiveS::WriteInt16(std::int16_t value) {
    if (CanWrite("an int16")) {
        PutLittleEndian(static_cast<std::uint16_t>(value), 2);
    }
}

void CArchiveS::WriteFloat(float value) {
    if (CanWrite("a float")) {
        PutLittleEndian(std::bit_cast<std::uint32_t>(value), 4);
    }
}

void CArchiveS::WriteDouble(double value) {
    if (CanWrite("a double")) {
        PutLittleEndian(std::bit_cast<std::uint64_t>(value), 8);
    }
}

void CArchiveS::WriteBool(bool value) {
    if (CanWrite("a bool")) {
        m_Buffer.push_back(value ? 1 : 0);
    }
}

void CArchiveS::WriteString(std::string_view text) {
    if (!CanWrite("a string")) {
        return;
    }
    // The length prefix has 32 bits, so a longer text would be stored with a cut-off count. Both
    // checks come before the first append, so a refused string adds no bytes.
    if (text.size() > std::numeric_limits<std::uint32_t>::max()) {
        SetError("cannot write a string longer than 4 GiB");
        return;
    }
    if (!base::IsValidUtf8(text)) {
        SetError("cannot write a string that is not valid UTF-8");
        return;
    }
    PutLittleEndian(text.size(), 4);
    m_Buffer.insert(m_Buffer.end(), text.begin(), text.end());
}

void CArchiveS::WriteBytes(std::span<const std::uint8_t> bytes) {
    if (CanWrite("bytes")) {
        // No count is stored; the reader must know how many bytes to pass to ReadBytes.
        m_Buffer.insert(m_Buffer.end(), bytes.begin(), bytes.end());
    }
}

bool CArchiveS::ReadBool() {
    // Taken before the read moves the position, so that the message points at the offending byte.
    const std::size_t offset = m_nPosition;
    const std::uint64_t value = Fixed(1, "a bool");
    if (value > 1) {
        char text[96];
        std::snprintf(text, sizeof text, "invalid bool value %u at offset %zu",
                      static_cast<unsigned>(value), offset);
        SetError(text);
        return false;
    }
    return value == 1;
}

std::string CArchiveS::ReadString(std::size_t maxBytes) {
    const std::size_t offset = m_nPosition;
    const std::uint64_t length = Fixed(4, "a string length");
    // A failed length read yields 0, which would otherwise pass for an empty string.
    if (!IsOk()) {
        return {};
    }
    if (length > maxBytes) {
        char text[128];
        std::snprintf(text, sizeof text,
                      "string at offset %zu is %llu bytes long, more than the %zu allowed", offset,
                      static_cast<unsigned long long>(length), maxBytes);
        SetError(text);
        return {};
    }
    const std::uint8_t* data = nullptr;
    // A length within maxBytes may still exceed the bytes left. Take finds that out before the
    // string is allocated; the four length bytes stay consumed.
    if (!Take(static_cast<std::size_t>(length), "a string", data)) {
        return {};
    }
    std::string result(reinterpret_cast<const char*>(data), static_cast<std::size_t>(length));
    if (!base::IsValidUtf8(result)) {
        char text[96];
        std::snprintf(text, sizeof text, "string at offset %zu is not valid UTF-8", offset);
        SetError(text);
        return {};
    }
    return result;
}

std::vector<std::uint8_t> CArchiveS::ReadBytes(std::size_t count) {
    const std::uint8_t* data = nullptr;
    if (!Take(count, "a byte block", data)) {
        return {};
    }
    return std::vector<std::uint8_t>(data, data + count);
}
