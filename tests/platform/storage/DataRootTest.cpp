/*
 * Sets three environment variables for each table row and checks which one decides the data
 * directory.
 */
#include "platform/storage/DataRoot.h"

#include "tests/support/ScopedEnv.h"

#include <gtest/gtest.h>

namespace {

using testsupport::ScopedEnv;

TEST(DataRootTest, FollowsTheEnvironmentInOrder) {
    struct Case {
        const char* root;
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // Empty counts as absent, so the second row falls through to the XDG path. A relative XDG path
    // is skipped in favour of HOME, and with nothing usable the result is relative to the working
    // directory.
    const Case cases[] = {
        {"/srv/lumora", "/xdg", "/home/u", "/srv/lumora"},
        {"", "/xdg", "/home/u", "/xdg/lumora"},
        {nullptr, "relative/xdg", "/home/u", "/home/u/.local/share/lumora"},
        {nullptr, nullptr, "/home/u", "/home/u/.local/share/lumora"},
        {nullptr, "", "", "./lumora-data"},
    };
    for (const Case& c : cases) {
        const ScopedEnv root("LUMORA_ROOT", c.root);
        const ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        const ScopedEnv home("HOME", c.home);
        EXPECT_EQ(storage::DataRoot(), std::filesystem::path(c.expected)) << c.expected;
    }
}

} // namespace
