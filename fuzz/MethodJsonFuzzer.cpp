// The text forms of host/records: the bytes as a method's JSON and as an
// audit trail. A refused method changes nothing and says why; a method that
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

    CLumoraM48Method method;
    std::string error;
    const base::Result<std::string> untouched = records::StoredMethodBytes(method);
    if (!untouched.IsOk()) {
        std::abort();
    }
    if (!records::MethodFromJsonText(text, {}, method, error)) {
        const base::Result<std::string> after = records::StoredMethodBytes(method);
        if (error.empty() || !after.IsOk() || after.Value() != untouched.Value()) {
            std::abort(); // a refusal names its reason and changes nothing
        }
        return 0;
    }
    const base::Result<std::string> stored = records::StoredMethodBytes(method);
    if (!stored.IsOk()) {
        std::abort(); // a method that was read is a method that stores
    }
    const std::string written = records::MethodToJsonText(method);
    CLumoraM48Method again;
    if (!records::MethodFromJsonText(written, {}, again, error)) {
        std::abort();
    }
    const base::Result<std::string> storedAgain = records::StoredMethodBytes(again);
    if (!storedAgain.IsOk() || storedAgain.Value() != stored.Value() ||
        records::MethodToJsonText(again) != written) {
        std::abort();
    }
    return 0;
}
