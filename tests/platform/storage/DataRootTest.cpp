#include "platform/storage/DataRoot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Sets or clears one environment variable for the life of the object.
class EnvVar {
public:
    EnvVar(const char* name, const char* value) : m_name(name) {
        if (const char* old = std::getenv(name)) {
            m_old = old;
        }
        if (value != nullptr) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    EnvVar(const EnvVar&) = delete;
    EnvVar& operator=(const EnvVar&) = delete;
    ~EnvVar() {
        if (m_old) {
            ::setenv(m_name, m_old->c_str(), 1);
        } else {
            ::unsetenv(m_name);
        }
    }

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

TEST(DataRootTest, FollowsTheEnvironmentInOrder) {
    struct Case {
        const char* root;
        const char* xdg;
        const char* home;
        const char* expected;
    };
    const Case cases[] = {
        {"/srv/lumora", "/xdg", "/home/u", "/srv/lumora"},
        {"", "/xdg", "/home/u", "/xdg/lumora"},
        {nullptr, "relative/xdg", "/home/u", "/home/u/.local/share/lumora"},
        {nullptr, nullptr, "/home/u", "/home/u/.local/share/lumora"},
        {nullptr, "", "", "./lumora-data"},
    };
    for (const Case& c : cases) {
        const EnvVar root("LUMORA_ROOT", c.root);
        const EnvVar xdg("XDG_DATA_HOME", c.xdg);
        const EnvVar home("HOME", c.home);
        EXPECT_EQ(storage::DataRoot(), std::filesystem::path(c.expected)) << c.expected;
    }
}

} // namespace
