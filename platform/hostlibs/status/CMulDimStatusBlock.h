// CMulDimStatusBlock: the multi-dimensional status block that the inlet
// kernel sends to the status view with its multi-dimensional status
// messages (the message's second parameter is the block's address). The
// block is 940 bytes, little-endian, and is kept here as those bytes; the
// fields the status pages show are read (and, for whoever builds a block,
// written) by their offsets, never past the block's end. All other bytes
// are carried unread.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

class CMulDimStatusBlock {
public:
    static constexpr std::size_t s_nSize = 940;
    // Each information text has this many bytes, zero-terminated.
    static constexpr std::size_t s_nTextSize = 256;

    // The offsets of the fields.
    enum Offset : std::size_t {
        kStepNumber = 0,
        kGradientId = 4,
        kPercentA = 284,
        kPercentB = 288,
        kPercentC = 292,
        kPercentD = 296,
        kFlow = 300,
        kPressure = 304,
        kErrorState = 320,
        kReadyState = 324,
        kSecDimRunning = 328,
        kSecDimPumpOn = 332,
        kErrorInfo = 336,
        kNotReadyInfo = 592,
        kSecDimRunTime = 848,
        kPercentE = 852,
        kPercentF = 856,
        kSecDimFlow = 860,
        kSecDimPressure = 864,
        kStepKind = 868,
    };

    // Step kinds.
    static constexpr std::int32_t s_nFirstDimStep = 1;
    static constexpr std::int32_t s_nSamplingStep = 2;

    // All zero.
    CMulDimStatusBlock() = default;
    explicit CMulDimStatusBlock(const std::array<std::uint8_t, s_nSize>& bytes) : m_bytes(bytes) {}
    // A copy of the 940 bytes at the address; all zero for a null address.
    static CMulDimStatusBlock FromAddress(const void* address);

    const std::array<std::uint8_t, s_nSize>& Bytes() const { return m_bytes; }
    // The block's bytes, to pass by address as the kernel does.
    const void* Data() const { return m_bytes.data(); }

    // First dimension.
    std::int32_t GetStepNumber() const { return ReadInt32(kStepNumber); }
    void SetStepNumber(std::int32_t value) { WriteInt32(kStepNumber, value); }
    std::int32_t GetGradientId() const { return ReadInt32(kGradientId); }
    void SetGradientId(std::int32_t value) { WriteInt32(kGradientId, value); }
    float GetPercentA() const { return ReadFloat(kPercentA); }
    void SetPercentA(float value) { WriteFloat(kPercentA, value); }
    float GetPercentB() const { return ReadFloat(kPercentB); }
    void SetPercentB(float value) { WriteFloat(kPercentB, value); }
    float GetPercentC() const { return ReadFloat(kPercentC); }
    void SetPercentC(float value) { WriteFloat(kPercentC, value); }
    float GetPercentD() const { return ReadFloat(kPercentD); }
    void SetPercentD(float value) { WriteFloat(kPercentD, value); }
    // mL/min and psi.
    float GetFlow() const { return ReadFloat(kFlow); }
    void SetFlow(float value) { WriteFloat(kFlow, value); }
    float GetPressure() const { return ReadFloat(kPressure); }
    void SetPressure(float value) { WriteFloat(kPressure, value); }

    // Lamp states (indexes of the lamp colour table) and flags (0 or 1).
    std::int32_t GetErrorState() const { return ReadInt32(kErrorState); }
    void SetErrorState(std::int32_t value) { WriteInt32(kErrorState, value); }
    std::int32_t GetReadyState() const { return ReadInt32(kReadyState); }
    void SetReadyState(std::int32_t value) { WriteInt32(kReadyState, value); }
    std::int32_t GetSecDimRunning() const { return ReadInt32(kSecDimRunning); }
    void SetSecDimRunning(std::int32_t value) { WriteInt32(kSecDimRunning, value); }
    std::int32_t GetSecDimPumpOn() const { return ReadInt32(kSecDimPumpOn); }
    void SetSecDimPumpOn(std::int32_t value) { WriteInt32(kSecDimPumpOn, value); }

    // The texts up to their terminating zero, at most 255 characters. A
    // text set longer than that is cut to 255 characters.
    std::string GetErrorInfo() const { return ReadText(kErrorInfo); }
    void SetErrorInfo(const std::string& text) { WriteText(kErrorInfo, text); }
    std::string GetNotReadyInfo() const { return ReadText(kNotReadyInfo); }
    void SetNotReadyInfo(const std::string& text) { WriteText(kNotReadyInfo, text); }

    // Second dimension: the run time in minutes (negative when there is
    // none), percent E and F, mL/min, psi.
    float GetSecDimRunTime() const { return ReadFloat(kSecDimRunTime); }
    void SetSecDimRunTime(float value) { WriteFloat(kSecDimRunTime, value); }
    float GetPercentE() const { return ReadFloat(kPercentE); }
    void SetPercentE(float value) { WriteFloat(kPercentE, value); }
    float GetPercentF() const { return ReadFloat(kPercentF); }
    void SetPercentF(float value) { WriteFloat(kPercentF, value); }
    float GetSecDimFlow() const { return ReadFloat(kSecDimFlow); }
    void SetSecDimFlow(float value) { WriteFloat(kSecDimFlow, value); }
    float GetSecDimPressure() const { return ReadFloat(kSecDimPressure); }
    void SetSecDimPressure(float value) { WriteFloat(kSecDimPressure, value); }

    // s_nFirstDimStep or s_nSamplingStep.
    std::int32_t GetStepKind() const { return ReadInt32(kStepKind); }
    void SetStepKind(std::int32_t value) { WriteInt32(kStepKind, value); }

    // A field of four bytes at any offset: 0 (and no write) when it would
    // reach past the block's end.
    std::uint32_t ReadUInt32(std::size_t offset) const;
    void WriteUInt32(std::size_t offset, std::uint32_t value);

    friend bool operator==(const CMulDimStatusBlock&, const CMulDimStatusBlock&) = default;

private:
    std::int32_t ReadInt32(std::size_t offset) const;
    float ReadFloat(std::size_t offset) const;
    std::string ReadText(std::size_t offset) const;
    void WriteInt32(std::size_t offset, std::int32_t value);
    void WriteFloat(std::size_t offset, float value);
    void WriteText(std::size_t offset, const std::string& text);

    std::array<std::uint8_t, s_nSize> m_bytes{};
};
