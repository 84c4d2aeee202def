// Method load: the bytes as a stored method. An input whose first byte is
// odd is taken as a payload and given a good header and checksum, so that
// the fuzzer reaches the fields and their limits; an even first byte gives
// the rest of the bytes as they are. A method that loads must store again,
// and what it stores must load to the same method and the same bytes.
#include "platform/archive/CArchiveS.h"
#include "platform/archive/Crc32.h"
#include "platform/methodlib/CLumoraM48Method.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

void PutUInt32(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

std::vector<std::uint8_t> Framed(const std::uint8_t* payload, std::size_t size) {
    std::vector<std::uint8_t> bytes;
    PutUInt32(bytes, CLumoraM48Method::s_nMagic);
    PutUInt32(bytes, CLumoraM48Method::s_nFormatVersion);
    PutUInt32(bytes, static_cast<std::uint32_t>(size));
    bytes.insert(bytes.end(), payload, payload + size);
    PutUInt32(bytes, Crc32({payload, size}));
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const bool frame = (data[0] & 1) != 0;
    std::vector<std::uint8_t> bytes =
        frame ? Framed(data + 1, size - 1) : std::vector<std::uint8_t>(data + 1, data + size);

    CLumoraM48Method method;
    const CLumoraM48Method untouched;
    CArchiveS in(bytes);
    if (!method.Serialize(in)) {
        if (in.IsOk() || !(method == untouched)) {
            std::abort(); // a refusal names its reason and changes nothing
        }
        return 0;
    }

    CArchiveS out;
    if (!method.Serialize(out) || !out.IsOk()) {
        std::abort(); // a method that loaded is a method that stores
    }
    CLumoraM48Method again;
    CArchiveS back(out.GetBuffer());
    if (!again.Serialize(back) || !(again == method)) {
        std::abort();
    }
    CArchiveS twice;
    if (!again.Serialize(twice) || twice.GetBuffer() != out.GetBuffer()) {
        std::abort();
    }
    return 0;
}
