// The script lexer: any line lexes to words or an error, never both, and a
// line made of the quoted words lexes back to the same words.
#include "host/script/ScriptLexer.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string line(reinterpret_cast<const char*>(data), size);
    const hostscript::LexedLine lexed = hostscript::LexLine(line);
    if (!lexed.error.empty()) {
        if (!lexed.words.empty()) {
            std::abort();
        }
        return 0;
    }
    std::string again;
    for (const auto& word : lexed.words) {
        again += (again.empty() ? "" : " ") + hostscript::QuoteWord(word);
    }
    const hostscript::LexedLine relexed = hostscript::LexLine(again);
    if (!relexed.error.empty() || relexed.words != lexed.words) {
        std::abort();
    }
    return 0;
}
