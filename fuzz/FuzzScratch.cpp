#include "fuzz/FuzzScratch.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace fuzzsupport {

const std::filesystem::path& ScratchDataRoot() {
    static const std::filesystem::path root = [] {
        const auto path =
            std::filesystem::temp_directory_path() / ("lumora-fuzz-" + std::to_string(::getpid()));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
        ::setenv("LUMORA_ROOT", path.c_str(), 1);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(std::filesystem::temp_directory_path() /
                                            ("lumora-fuzz-" + std::to_string(::getpid())),
                                        ignored);
        });
        return path;
    }();
    return root;
}

} // namespace fuzzsupport
