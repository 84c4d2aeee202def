// CArchiveS: the host's binary archive over a byte buffer.
//
// An archive is opened in one direction. A storing archive appends values to
// its buffer; a loading archive reads them back from a buffer (or a file read
// whole). Every value is little-endian; floats and doubles travel as their bit
// patterns, so a value read back is bit-for-bit the value written.
//
// Nothing here throws. The first failure (a read past the end, a string longer
// than the reader allows, text that is not UTF-8, a write to a loading
// archive, a file that cannot be written) puts the archive into a sticky error
// state with a message; every later read returns a zero value and every later
// write is ignored, so a reader can read a whole record and check IsOk() once.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class CArchiveS {
public:
    // Largest file FromFile() reads (16 MiB).
    static constexpr std::size_t s_nDefaultMaxFileBytes = std::size_t{16} << 20;

    // A storing archive with an empty buffer.
    CArchiveS();
    // A loading archive over the given bytes.
    explicit CArchiveS(std::vector<std::uint8_t> bytes);

    // A loading archive over the whole file at path. A missing, unreadable or
    // larger-than-maxBytes file gives an archive in the error state.
    static CArchiveS FromFile(const std::string& path,
                              std::size_t maxBytes = s_nDefaultMaxFileBytes);

    bool IsStoring() const { return m_bStoring; }
    bool IsLoading() const { return !m_bStoring; }

    void WriteInt32(std::int32_t value);
    void WriteUInt32(std::uint32_t value);
    void WriteInt16(std::int16_t value);
    void WriteFloat(float value);
    void WriteDouble(double value);
    void WriteBool(bool value);
    // A uint32 byte count followed by the bytes. Text must be UTF-8.
    void WriteString(std::string_view text);
    void WriteBytes(std::span<const std::uint8_t> bytes);

    // The fixed-size reads take their bytes inline when all is well (a method
    // holds thousands of them); otherwise the checks of GetLittleEndian run.
    std::int32_t ReadInt32() {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(Fixed(4, "an int32")));
    }
    std::uint32_t ReadUInt32() { return static_cast<std::uint32_t>(Fixed(4, "a uint32")); }
    std::int16_t ReadInt16() {
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(Fixed(2, "an int16")));
    }
    float ReadFloat() {
        return std::bit_cast<float>(static_cast<std::uint32_t>(Fixed(4, "a float")));
    }
    double ReadDouble() { return std::bit_cast<double>(Fixed(8, "a double")); }
    // Accepts only the bytes 0 and 1.
    bool ReadBool();
    // Refuses a stored length above maxBytes before reading any of the text,
    // and refuses text that is not well-formed UTF-8.
    std::string ReadString(std::size_t maxBytes);
    std::vector<std::uint8_t> ReadBytes(std::size_t count);

    bool IsOk() const { return m_strError.empty(); }
    const std::string& GetError() const { return m_strError; }
    // Records a failure; the first message is kept.
    void SetError(std::string message);
    // Puts "context: " in front of the error message, so that a reader can
    // say which field a failed read was for. Does nothing while the archive
    // is good.
    void PrefixError(const std::string& context);

    // Read position (loading) or bytes written (storing).
    std::size_t GetPosition() const;
    std::size_t GetRemaining() const;
    bool IsAtEnd() const { return GetRemaining() == 0; }
    const std::vector<std::uint8_t>& GetBuffer() const { return m_Buffer; }

private:
    bool CanWrite(const char* what);
    bool Take(std::size_t count, const char* what, const std::uint8_t*& data);
    void PutLittleEndian(std::uint64_t value, std::size_t count);
    std::uint64_t GetLittleEndian(std::size_t count, const char* what);
    std::uint64_t Fixed(std::size_t count, const char* what) {
        if (!m_bStoring && m_strError.empty() && m_Buffer.size() - m_nPosition >= count) {
            const std::uint8_t* data = m_Buffer.data() + m_nPosition;
            m_nPosition += count;
            std::uint64_t value = 0;
            if constexpr (std::endian::native == std::endian::little) {
                std::memcpy(&value, data, count);
            } else {
                for (std::size_t i = 0; i < count; ++i) {
                    value |= std::uint64_t{data[i]} << (8 * i);
                }
            }
            return value;
        }
        return GetLittleEndian(count, what);
    }

    bool m_bStoring;
    std::vector<std::uint8_t> m_Buffer;
    std::size_t m_nPosition = 0;
    std::string m_strError;
};
