// Registry file parsing: a document that parses writes back bytes that
// parse to the same document, and values set in it read back, also after
// writing and parsing again.
#include "fuzz/RewritesSettle.h"
#include "platform/storage/RegistryDocument.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    auto parsed = storage::RegistryDocument::Parse(bytes, "fuzz.reg");
    if (!parsed.IsOk()) {
        if (parsed.Message().empty()) {
            std::abort(); // a refusal says why
        }
        return 0;
    }
    storage::RegistryDocument& document = parsed.Value();
    // What is written parses again. (A comment line ending in stray CRs
    // loses one of them at each rewrite; values cannot hold a raw CR.)
    const std::string written = document.Serialize();
    auto reparsed = storage::RegistryDocument::Parse(written, "fuzz.reg");
    if (!reparsed.IsOk()) {
        std::abort();
    }
    CheckRewritesSettle<storage::RegistryDocument>(reparsed.Value().Serialize(), "fuzz.reg", size);

    // A value set reads back, and the document stays readable.
    const std::string keyPath = "Fuzz\\Key";
    document.Set(keyPath, "Text",
                 storage::RegistryValue(std::string("a \"b\" \\c\n\t\x01 \xc3\xa9")));
    document.Set(keyPath, "Number", storage::RegistryValue(static_cast<std::int32_t>(size)));
    const auto text = document.Find(keyPath, "Text");
    const auto number = document.Find(keyPath, "Number");
    if (!text || !number) {
        std::abort();
    }
    auto changed = storage::RegistryDocument::Parse(document.Serialize(), "fuzz.reg");
    if (!changed.IsOk() || changed.Value().Find(keyPath, "Text") != text ||
        changed.Value().Find(keyPath, "Number") != number) {
        std::abort();
    }
    return 0;
}
