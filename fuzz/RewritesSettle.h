// What both key-value document parsers must do with any text they accept:
// written back and parsed again, the text settles. Each rewrite may take
// away at most one stray CR a line, so after at most `maxRounds` rewrites
// the bytes stay the same; otherwise the run aborts (a finding).
#pragma once

#include <cstddef>
#include <cstdlib>
#include <string>
#include <utility>

template <class Document>
void CheckRewritesSettle(std::string text, const char* name, std::size_t maxRounds) {
    for (std::size_t round = 0;; ++round) {
        auto again = Document::Parse(text, name);
        if (!again.IsOk()) {
            std::abort();
        }
        std::string next = again.Value().Serialize();
        if (next == text) {
            return;
        }
        if (round > maxRounds) {
            std::abort();
        }
        text = std::move(next);
    }
}
