// The text forms of host/records: the bytes as a method's JSON and as an
// audit trail. A refused method says why; a method that
// is read writes a text that reads back to the same stored bytes and the
// same text. A trail's check names its problem when it finds the trail
// broken.
#include "host/records/AuditTrail.h"
#include "host/records/MethodFile.h"
#include "host/records/MethodJson.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    const records::TrailCheck trail = records::CheckAuditTrail(text);
    if (trail.m_bIntact != trail.m_strProblem.empty()) {
        std::abort(); // a broken trail says why, an intact one says nothing
    }

    const base::Result<CLumoraM48Method> read = records::MethodFromJsonText(text, {});
    if (!read.IsOk()) {
        if (read.Message().empty()) {
            std::abort(); // a refusal names its reason
        }
        return 0;
    }
    const base::Result<std::string> stored = records::StoredMethodBytes(read.Value());
    if (!stored.IsOk()) {
        std::abort(); // a method that was read is a method that stores
    }
    const std::string written = records::MethodToJsonText(read.Value());
    const base::Result<CLumoraM48Method> again = records::MethodFromJsonText(written, {});
    if (!again.IsOk()) {
        std::abort();
    }
    const base::Result<std::string> storedAgain = records::StoredMethodBytes(again.Value());
    if (!storedAgain.IsOk() || storedAgain.Value() != stored.Value() ||
        records::MethodToJsonText(again.Value()) != written) {
        std::abort();
    }
    return 0;
}
