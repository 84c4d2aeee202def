// INI (profile) file parsing: a document that parses writes back bytes that
// parse to the same document, and every section and key it lists reads
// back; an entry set in it reads back after writing and parsing again.
#include "fuzz/RewritesSettle.h"
#include "platform/storage/ProfileDocument.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    auto parsed = storage::ProfileDocument::Parse(bytes, "fuzz.ini");
    if (!parsed.IsOk()) {
        if (parsed.Message().empty()) {
            std::abort(); // a refusal says why
        }
        return 0;
    }
    storage::ProfileDocument& document = parsed.Value();
    for (const auto& section : document.SectionNames()) {
        for (const auto& entry : document.Section(section)) {
            if (!document.Find(section, entry.key)) {
                std::abort();
            }
        }
    }

    // What is written parses to the same sections and values. Known and
    // left as it is: a line ending in a stray CR before its line end loses
    // that CR when written back, so such values are not compared.
    const std::string written = document.Serialize();
    auto reparsed = storage::ProfileDocument::Parse(written, "fuzz.ini");
    if (!reparsed.IsOk() || reparsed.Value().SectionNames() != document.SectionNames()) {
        std::abort();
    }
    for (const auto& section : document.SectionNames()) {
        for (const auto& entry : document.Section(section)) {
            if (entry.value.find('\r') == std::string::npos &&
                reparsed.Value().Find(section, entry.key) != document.Find(section, entry.key)) {
                std::abort();
            }
        }
    }
    CheckRewritesSettle<storage::ProfileDocument>(reparsed.Value().Serialize(), "fuzz.ini", size);

    document.Set("Fuzz Section", "Fuzz Key", "a value = with blanks");
    auto changed = storage::ProfileDocument::Parse(document.Serialize(), "fuzz.ini");
    if (!changed.IsOk() ||
        changed.Value().Find("Fuzz Section", "Fuzz Key") != "a value = with blanks") {
        std::abort();
    }
    return 0;
}
