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
    std::string untouched;
    std::string error;
    if (!records::StoredMethodBytes(method, untouched, error)) {
        std::abort();
    }
    if (!records::MethodFromJsonText(text, {}, method, error)) {
        std::string after;
        if (error.empty() || !records::StoredMethodBytes(method, after, error) ||
            after != untouched) {
            std::abort(); // a refusal names its reason and changes nothing
        }
        return 0;
    }
    std::string stored;
    if (!records::StoredMethodBytes(method, stored, error)) {
        std::abort(); // a method that was read is a method that stores
    }
    const std::string written = records::MethodToJsonText(method);
    CLumoraM48Method again;
    std::string storedAgain;
    if (!records::MethodFromJsonText(written, {}, again, error) ||
        !records::StoredMethodBytes(again, storedAgain, error) || storedAgain != stored ||
        records::MethodToJsonText(again) != written) {
        std::abort();
    }
    return 0;
}
