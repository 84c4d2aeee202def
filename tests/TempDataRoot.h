// A fresh data root for one test: LUMORA_ROOT points at an empty temporary
// directory that goes with the test.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace testsupport {

// Ties a directory's life to the object: the constructor builds a path from the process id and the
// running test's name and exports it, the destructor unsets the variable and deletes the tree.
// Construct it inside a test, since current_test_info() is null outside one.
class TempDataRoot {
public:
    TempDataRoot() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "." + info->name();
        // A parameterized name such as Modes/PageLayoutTest has a slash, which would split the
        // directory name into two levels.
        for (char& c : name) {
            if (c == '/') {
                c = '_';
            }
        }
        m_path = std::filesystem::temp_directory_path() /
                 ("lumora-test-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path);
        setenv("LUMORA_ROOT", m_path.c_str(), 1);
    }
    ~TempDataRoot() {
        unsetenv("LUMORA_ROOT");
        // With an error_code, a failed removal does not throw out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    TempDataRoot(const TempDataRoot&) = delete;
    TempDataRoot& operator=(const TempDataRoot&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::string File(const std::string& name) const { return (m_path / name).string(); }

private:
    std::filesystem::path m_path;
};

} // namespace testsupport
