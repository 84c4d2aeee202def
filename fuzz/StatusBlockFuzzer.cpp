// The status block decoder: any bytes the kernel may send at a block's
// address decode without reading past the block, every text stops within
// its field, and the block is copied whole.
#include "platform/hostlibs/status/CMulDimStatusBlock.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

volatile float s_sink = 0.0f;

void Touch(float value) {
    s_sink = s_sink + value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The kernel always sends a whole block: short inputs are padded with
    // zeros, and the block lives in memory of exactly its size so that the
    // address sanitizer sees any read past it.
    std::vector<std::uint8_t> raw(CMulDimStatusBlock::s_nSize, 0);
    std::memcpy(raw.data(), data, size < raw.size() ? size : raw.size());
    const CMulDimStatusBlock block = CMulDimStatusBlock::FromAddress(raw.data());
    if (std::memcmp(block.Bytes().data(), raw.data(), raw.size()) != 0) {
        std::abort();
    }
    if (!(CMulDimStatusBlock::FromAddress(nullptr) == CMulDimStatusBlock())) {
        std::abort();
    }

    for (const std::int32_t value :
         {block.GetStepNumber(), block.GetGradientId(), block.GetErrorState(),
          block.GetReadyState(), block.GetSecDimRunning(), block.GetSecDimPumpOn(),
          block.GetStepKind()}) {
        Touch(static_cast<float>(value));
    }
    Touch(block.GetPercentA() + block.GetPercentB() + block.GetPercentC() + block.GetPercentD() +
          block.GetFlow() + block.GetPressure() + block.GetSecDimRunTime() + block.GetPercentE() +
          block.GetPercentF() + block.GetSecDimFlow() + block.GetSecDimPressure());
    for (const auto& text : {block.GetErrorInfo(), block.GetNotReadyInfo()}) {
        if (text.size() >= CMulDimStatusBlock::s_nTextSize || text.find('\0') != text.npos) {
            std::abort();
        }
    }
    // Any offset, the last whole field and past the end.
    const std::size_t offset = size > 0 ? data[0] * 4u + (size > 1 ? data[1] : 0u) : 0u;
    Touch(static_cast<float>(block.ReadUInt32(offset)));
    if (block.ReadUInt32(CMulDimStatusBlock::s_nSize - 3) != 0) {
        std::abort();
    }

    // A block built from what was read carries the same texts.
    CMulDimStatusBlock copy;
    copy.SetErrorInfo(block.GetErrorInfo());
    copy.SetNotReadyInfo(block.GetNotReadyInfo());
    if (copy.GetErrorInfo() != block.GetErrorInfo() ||
        copy.GetNotReadyInfo() != block.GetNotReadyInfo()) {
        std::abort();
    }
    return 0;
}
