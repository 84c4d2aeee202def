#include "fuzz/FuzzScratch.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace fuzzsupport {

namespace {

// Memory-backed when the machine has it: the targets check what the
// writers do, not the disk, and an fsync there costs nothing.
std::filesystem::path ScratchParent() {
    std::error_code error;
    const std::filesystem::path shm = "/dev/shm";
    if (std::filesystem::is_directory(shm, error) && ::access(shm.c_str(), W_OK) == 0) {
        return shm;
    }
    return std::filesystem::temp_directory_path();
}

} // namespace

const std::filesystem::path& ScratchDataRoot() {
    // Never destroyed: the clean-up at exit runs after static destructors.
    static const auto* const root = [] {
        const auto* path = new std::filesystem::path(ScratchParent() /
                                                     ("lumora-fuzz-" + std::to_string(::getpid())));
        std::filesystem::remove_all(*path);
        std::filesystem::create_directories(*path);
        ::setenv("LUMORA_ROOT", path->c_str(), 1);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(ScratchDataRoot(), ignored);
        });
        return path;
    }();
    return *root;
}

const std::filesystem::path& EmptyScratchDataRoot() {
    const std::filesystem::path& root = ScratchDataRoot();
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(root, error)) {
        std::filesystem::remove_all(entry.path(), error);
    }
    return root;
}

} // namespace fuzzsupport
